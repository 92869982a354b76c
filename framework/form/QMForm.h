#pragma once

#include <QElapsedTimer>
#include <QFlags>
#include <QPoint>
#include <QPointer>
#include <QStringList>

#include "framework/form/ZoomForm.h"

class QLabel;
class QPainter;
class QPixmap;
class QTimer;
class TQmTitleButton;

/// The border styles of a form.
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
/// The icons of a form's caption bar.
enum TBorderIcon { biSystemMenu = 0x1, biMinimize = 0x2, biMaximize = 0x4, biHelp = 0x8 };
Q_DECLARE_FLAGS(TBorderIcons, TBorderIcon)
Q_DECLARE_OPERATORS_FOR_FLAGS(TBorderIcons)
/// Where a form first shows: where it was placed, centred on the screen, or centred on the host's main window
/// (on the screen when there is none).
enum TFormPosition { poDesigned, poScreenCenter, poMainFormCenter };
/// What closing a form does: nothing, hide it, free it or minimize it.
enum TCloseAction { caNone, caHide, caFree, caMinimize };

/// The base of every window and dialog of the module. It replaces the caption words ("@JJ@" fund, "@JG@"
/// company, "@ZH@" combi) in its texts each time it is shown; paints its own frame, caption band and caption
/// buttons from skin pictures when the host's skins are on (frameless, controls skinned); binds to the host
/// (modal dialogs disable the new host's windows, the host's zoom and size messages, visibility in the classic
/// host's application frame); scales itself by the host's zoom when first shown; and, inside the new host
/// without skins, shows its controls' hints itself.
class TQMForm : public TZoomForm {
    Q_OBJECT
public:
    /// Raises when skins are on and the caption-button pictures cannot be loaded: the form is not created.
    explicit TQMForm(QWidget* owner = nullptr);

    QString FundWord() const { return m_fundWord; }
    QString CompanyWord() const { return m_companyWord; }
    QString CombiWord() const { return m_combiWord; }
    /// Height of the skinned caption band: 30, or 0 for bsNone.
    int CaptionHeight() const { return m_captionHeight; }
    /// Width of the skinned border: 1.
    int SkinBorderWidth() const;
    /// The host's skin flag when the form was created.
    bool Skinned() const { return m_skinned; }
    /// Names of the controls whose hints the form shows itself.
    const QStringList& HintControlNames() const { return m_hintControlNames; }

    TFormBorderStyle BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(TFormBorderStyle style);
    TBorderIcons BorderIcons() const { return m_borderIcons; }
    void SetBorderIcons(TBorderIcons icons);
    TFormPosition Position() const { return m_position; }
    void SetPosition(TFormPosition position) { m_position = position; }

    /// The caption buttons of a skinned form (nullptr without skins); the menu button stays hidden.
    TQmTitleButton* MinimizeButton() const { return m_minimizeButton; }
    TQmTitleButton* MaximizeButton() const { return m_maximizeButton; }
    TQmTitleButton* CloseButton() const { return m_closeButton; }
    TQmTitleButton* MenuButton() const { return m_menuButton; }

    /// `text` with every "@JJ@" replaced by the fund word (empty before the first show).
    QString ReplaceFundWord(const QString& text) const;
    /// `text` with the caption words replaced; image schema 9 also renames the asset-unit words.
    QString ReplaceCaptionWords(const QString& text) const;
    /// [ImageSchema] SchemaNo of the host's ini file, 1 when missing; read once per installation.
    static int GetImageSchema();

    /// Whether the form counts as showing, and whether it can take the focus, as the classic host's
    /// application frame sees it: a form docked on another form's page is only when the host shows that one.
    bool IsShowingInHost() const;
    bool CanFocus() const;
    void SetFormVisible(bool value);

    /// Shows the form modally through the UI driver and returns its result. In the new host the host's
    /// visible, enabled windows are disabled meanwhile and enabled again afterwards, also when the dialog
    /// raises. The first modal show of a skinned form makes it taller by the caption band.
    int ShowModal();

    /// Completes the construction before the first show (the host's zoom and the skins).
    void setVisible(bool visible) override;

    /// One tick of the own hints: the cursor position and the time in milliseconds. A hint shows once the
    /// cursor has rested on a hint control for 1000 ms; moving onto another control hides it.
    void HintTimerTick(const QPoint& cursor, qint64 now);

protected:
    /// The handlers of showing and closing; derived forms override them and call these first.
    virtual void FormShow() {}
    virtual void FormClose(TCloseAction& action) { Q_UNUSED(action) }

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    /// Width of the skinned border, the same for every form.
    static constexpr int kSkinBorderWidth = 1;

    /// Two picture sets of the maximize button: restored (maximize) and maximized (restore).
    struct ButtonPictures {
        const QPixmap* normal = nullptr;
        const QPixmap* down = nullptr;
        const QPixmap* hover = nullptr;
    };

    static void LoadSkinFlag();
    static ButtonPictures LoadButtonPictures(const QString& prefix);
    void CompleteConstruction();
    /// Moves the form to where its position asks, once its size is final.
    void PlaceForm();
    void ApplySkin();
    void ApplyBorder();
    TQmTitleButton* CreateTitleButton(const ButtonPictures& pictures, int rightMargin);
    void CreateTitleButtons();
    void UpdateTitleButtons();
    void SetMaximizePictures();
    QList<TQmTitleButton*> TitleButtons() const;
    /// The caption band's hit test passed through the buttons (minimize, maximize, close, menu).
    int CaptionHitTest(const QPoint& position, const QPoint& screenPoint);

    void ReadCaptionWords();
    void ReplaceOwnedWords(QObject* owner);
    void ReplaceFrameWords(QWidget* frame);
    void ReplaceComponentWords(const QString& className, QObject* component);
    void ReplaceProperty(QObject* component, const char* name);

    bool HasAppFrame() const;
    bool HostAnswer(bool answer) const;
    void DisableHostWindows();
    static void EnableHostWindows(qsizetype from);

    void DisableShowHints(QWidget* control);
    bool IsHintControl(const QString& name) const;

    void PaintSkinFrame(QPainter& painter);
    void DrawBorderParts(QPainter& canvas);
    void DrawCaptionIcon(QPainter& canvas);
    void DrawCaptionText(QPainter& canvas);
    void DrawTitleButtons(QPainter& canvas);

    QString m_fundWord;
    QString m_companyWord;
    QString m_combiWord;
    TQmTitleButton* m_minimizeButton = nullptr;
    TQmTitleButton* m_maximizeButton = nullptr;
    TQmTitleButton* m_closeButton = nullptr;
    TQmTitleButton* m_menuButton = nullptr;
    ButtonPictures m_maximizePictures;
    ButtonPictures m_restorePictures;
    int m_captionHeight = 0;
    bool m_skinned = false;
    TFormBorderStyle m_borderStyle = bsSizeable;
    TBorderIcons m_borderIcons = biSystemMenu | biMinimize | biMaximize;
    bool m_constructed = false;
    TFormPosition m_position = poDesigned;
    QTimer* m_hintTimer = nullptr;
    /// The form's own hint window ("HintWindow"), a tool-tip window it owns.
    QLabel* m_hintWindow = nullptr;
    QElapsedTimer m_hintClock;
    QPointer<QWidget> m_hintControl;
    qint64 m_hintRestStart = 0;
    QPoint m_lastCursor;
    bool m_firstModal = true;
    QStringList m_hintControlNames;
};

/// A typed combo box that only lists items (csDropDownList or owner-drawn) becomes csOwnerDrawVariable.
void SetComboOwnerDraw(QWidget* control);
