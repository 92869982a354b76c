#pragma once

#include <QColor>
#include <QHash>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>

class QPainter;
class QPixmap;
class QWidget;

/// The state a skinned face is drawn in: the skinner's hover and pressed flags as the skin style sees
/// them on the control, and the control's own states.
struct THmSkinState {
    bool hover = false;
    bool pressed = false;
    bool focused = false;
    bool enabled = true;
    bool checked = false;
    bool dropped = false; ///< a combo's list is shown
    bool appFocus = true; ///< some window of the application holds the keyboard focus
};

/// A control skinner: a component owned by its control that paints the control's face from skin parts.
/// The skin style (THmSkinStyle) routes the control's painting to its skinner; the parts the attaching
/// routine loaded are kept by name, and a part the skin library did not supply draws nothing.
class THmSkinControl : public QObject {
    Q_OBJECT
public:
    explicit THmSkinControl(QWidget* control);

    /// The skinner attached to `control` (directly owned by it), or nullptr.
    static THmSkinControl* SkinnerOf(const QWidget* control);

    /// Loads the parts named (raises as the skin loader does).
    void LoadParts(const QStringList& names);
    /// A loaded part, or nullptr when the library did not supply it or it was not loaded.
    const QPixmap* Part(const QString& name) const;
    QWidget* Control() const { return FControl; }

    /// Hooks the control: gives it the skin style; once.
    virtual void AttachControl();
    /// Fills with the colour of the control's parent, else the button face.
    virtual void FillBackground(QPainter& canvas, const QRect& rect);
    /// The eight text-border pictures: corners at natural size, edges tiled between them.
    virtual void DrawBorder(QPainter& canvas, const QRect& rect);
    /// Paints the skinned face; the base paints nothing.
    virtual void DrawSkin(QPainter& canvas, const QRect& rect, const THmSkinState& state);

protected:
    QWidget* FControl;

private:
    QHash<QString, const QPixmap*> m_parts;
};

/// The push button: a rounded face of the state's pictures, the caption centred on it.
class THmSkinButton : public THmSkinControl {
    Q_OBJECT
public:
    using THmSkinControl::THmSkinControl;

    /// The state drawn: "down" pressed, else "over" hovering, else "focus" focused, else "normal".
    static QString FaceState(const THmSkinState& state);
    /// The middle picture the face is stretched from, or empty when that state's switch picture is missing.
    QString FacePart(const THmSkinState& state) const;
    /// The group the left and middle parts come from ("png.button", "png.bitbtn").
    virtual QString PartGroup() const { return QStringLiteral("png.button"); }

    void AttachControl() override;
    void DrawSkin(QPainter& canvas, const QRect& rect, const THmSkinState& state) override;
    virtual void DrawCaption(QPainter& canvas, const QRect& rect, const THmSkinState& state, const QString& caption);
    virtual void DrawFace(QPainter& canvas, const QRect& rect, const THmSkinState& state);
    virtual void DrawGlyph(QPainter& canvas, const QRect& rect, const THmSkinState& state);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplyRegion();
};

/// The bit button: the button's face with its glyph in the right part.
class THmSkinBitBtn : public THmSkinButton {
    Q_OBJECT
public:
    using THmSkinButton::THmSkinButton;

    /// The right parts: the button group's while the button has no glyph, else the bit button group's.
    QString RightGroup() const;
    QString PartGroup() const override { return QStringLiteral("png.bitbtn"); }

    void DrawCaption(QPainter& canvas, const QRect& rect, const THmSkinState& state, const QString& caption) override;
    void DrawGlyph(QPainter& canvas, const QRect& rect, const THmSkinState& state) override;

private:
    const QPixmap* NormalRight() const;
};

/// The speed button: left, middle and right parts scaled to the button's height, glyph and caption on them.
class THmSkinSpeedBtn : public THmSkinControl {
    Q_OBJECT
public:
    using THmSkinControl::THmSkinControl;

    /// The picture set of the face: "png.speedbtn.down" pressed, "png.speedbtn.over" hovering or while no
    /// window holds the keyboard focus, else "png.speedbtn.normal".
    static QString FaceSet(const THmSkinState& state);

    void DrawSkin(QPainter& canvas, const QRect& rect, const THmSkinState& state) override;
    virtual void DrawFace(QPainter& canvas, const QRect& rect, const THmSkinState& state);

protected:
    void DrawGlyphAndCaption(QPainter& canvas, const QRect& rect, const THmSkinState& state);
};

/// The tool bar's button: its own face inside a 2-pixel frame coloured by its state.
class THmSkinToolButton : public THmSkinSpeedBtn {
    Q_OBJECT
public:
    using THmSkinSpeedBtn::THmSkinSpeedBtn;

    /// The frame's colour: orange pressed, dark grey hovering, else light grey.
    static QColor FrameColor(const THmSkinState& state);
    /// Only the frame: the button's own painting stays inside it.
    void DrawSkin(QPainter& canvas, const QRect& rect, const THmSkinState& state) override;
};

/// The drop button of a check combo: one check-combo picture over the whole button.
class THmSkinQmComboxBtn : public THmSkinSpeedBtn {
    Q_OBJECT
public:
    THmSkinQmComboxBtn(QWidget* control, QWidget* combo);

    /// "png.checkcombox.down" pressed, "png.checkcombox.over" hovering or while no window holds the
    /// keyboard focus, else "png.checkcombox.normal".
    static QString FacePart(const THmSkinState& state);
    void DrawSkin(QPainter& canvas, const QRect& rect, const THmSkinState& state) override;

private:
    QWidget* m_combo;
};

/// The edit with a border: the text-border pictures around the edit's own painting.
class THmSkinEdit : public THmSkinControl {
    Q_OBJECT
public:
    using THmSkinControl::THmSkinControl;
    void DrawSkin(QPainter& canvas, const QRect& rect, const THmSkinState& state) override;
};

/// The multi-select check combo: bordered as the edit; its drop button gets a THmSkinQmComboxBtn.
class THmSkinQmCheckCombox : public THmSkinEdit {
    Q_OBJECT
public:
    using THmSkinEdit::THmSkinEdit;
    void AttachControl() override;
};

/// The check box: the box picture of its check and enabled states.
class THmSkinCheckBox : public THmSkinControl {
    Q_OBJECT
public:
    using THmSkinControl::THmSkinControl;
    static QString BoxPart(const THmSkinState& state);
    void DrawSkin(QPainter& canvas, const QRect& rect, const THmSkinState& state) override;
};

/// The radio button: the box picture of its check state.
class THmSkinRadioButton : public THmSkinControl {
    Q_OBJECT
public:
    using THmSkinControl::THmSkinControl;
    static QString BoxPart(const THmSkinState& state);
    void AttachControl() override;
    void DrawSkin(QPainter& canvas, const QRect& rect, const THmSkinState& state) override;
};

/// The combo box: the text border and a drop-button picture over its own painting.
class THmSkinComboBox : public THmSkinControl {
    Q_OBJECT
public:
    using THmSkinControl::THmSkinControl;
    /// "png.combox.down" pressed or dropped down, else "png.combox.over" hovering the drop button, else
    /// "png.combox.normal".
    static QString ButtonPart(const THmSkinState& state);
    void AttachControl() override;
    void DrawSkin(QPainter& canvas, const QRect& rect, const THmSkinState& state) override;
};

/// A page of a page control: hooked, drawn as it is.
class THmSkinTabSheet : public THmSkinControl {
    Q_OBJECT
public:
    using THmSkinControl::THmSkinControl;
};

/// The page control: 20-pixel tabs of the page-control pictures over their background band.
class THmSkinPageControl : public THmSkinControl {
    Q_OBJECT
public:
    using THmSkinControl::THmSkinControl;
    static constexpr int TabHeight = 20;

    /// "png.pagecontrol.selected" for the current tab, else "png.pagecontrol.normal".
    static QString TabSet(bool selected);
    /// A page caption with a blank at each end where it has none.
    static QString PaddedCaption(const QString& caption);
    void AttachControl() override;
    void DrawTab(QPainter& canvas, const QRect& rect, bool selected);
    void DrawTabText(QPainter& canvas, const QRect& rect, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

/// The status bar: its background tiled, a split picture after each panel, light text.
class THmSkinStatusBar : public THmSkinControl {
    Q_OBJECT
public:
    using THmSkinControl::THmSkinControl;
    void AttachControl() override;
    void DrawSkin(QPainter& canvas, const QRect& rect, const THmSkinState& state) override;
    void DrawSplit(QPainter& canvas, const QRect& panel);
};

/// The tool bar: white, drawn as it is.
class THmSkinToolBar : public THmSkinControl {
    Q_OBJECT
public:
    using THmSkinControl::THmSkinControl;
    void AttachControl() override;
};

/// The panel: white instead of the button face; a panel of Tag 1001 with a bevel gets a red outline.
class THmSkinPanel : public THmSkinControl {
    Q_OBJECT
public:
    using THmSkinControl::THmSkinControl;
    static constexpr int OutlinedTag = 1001;
    void AttachControl() override;
    void DrawSkin(QPainter& canvas, const QRect& rect, const THmSkinState& state) override;
};

/// Attaches skinners to `control` and every control inside it (once, at the end of a form's construction).
/// A nested TQMForm that is not skinned stops the walk. Raises when a skin part cannot be loaded.
void SkinControls(QWidget* control);
