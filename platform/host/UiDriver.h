#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include <QMessageBox>
#include <QPageLayout>
#include <QString>

class QDialog;
class QPrinter;
class QTextDocument;
class QWidget;

namespace mavu::host {

/// Windows message-box flags, as the module passes them (MB_*).
namespace MbFlag {
inline constexpr int Ok = 0x0;
inline constexpr int OkCancel = 0x1;
inline constexpr int AbortRetryIgnore = 0x2;
inline constexpr int YesNoCancel = 0x3;
inline constexpr int YesNo = 0x4;
inline constexpr int RetryCancel = 0x5;
inline constexpr int ButtonMask = 0xF;
inline constexpr int IconError = 0x10;
inline constexpr int IconQuestion = 0x20;
inline constexpr int IconWarning = 0x30;
inline constexpr int IconInformation = 0x40;
inline constexpr int IconMask = 0xF0;
inline constexpr int DefaultButton2 = 0x100;
inline constexpr int DefaultButton3 = 0x200;
inline constexpr int DefaultButtonMask = 0xF00;
inline constexpr int TopMost = 0x40000;
} // namespace MbFlag

/// Message-box results: the Windows id of the button chosen (ID*).
namespace MbResult {
inline constexpr int Ok = 1;
inline constexpr int Cancel = 2;
inline constexpr int Abort = 3;
inline constexpr int Retry = 4;
inline constexpr int Ignore = 5;
inline constexpr int Yes = 6;
inline constexpr int No = 7;
} // namespace MbResult

/// The buttons a box of these flags offers, as result ids in their order on the box. Button sets the
/// module does not use count as OK alone.
std::vector<int> messageBoxButtons(int flags);
/// The id of the default button (the first one unless MbFlag::DefaultButton2/3 picks another).
int messageBoxDefault(int flags);

/// Paints the pages of a print preview on the printer it is given (QPrintPreviewDialog::paintRequested).
using PaintPages = std::function<void(QPrinter*)>;

/// Everything modal the module shows: message boxes, dialogs, file and folder choosers, print previews.
/// The host's real backend is QtUiBackend; tests install a ScriptedUiBackend. UI thread only.
class UiBackend {
public:
    virtual ~UiBackend() = default;

    /// A message box; returns the MbResult of the button chosen.
    virtual int messageBox(const QString& text, const QString& caption, int flags) = 0;
    /// Shows a dialog modally; returns its result code (QDialog::Accepted, Rejected or the code given to done()).
    virtual int execDialog(QDialog& dialog) = 0;
    /// File and folder choosers take Qt filters ("Excel(*.xls);;All(*)"); an empty result means cancelled.
    virtual QString openFileName(QWidget* parent, const QString& caption, const QString& dir,
                                 const QString& filter) = 0;
    /// Never asks about replacing an existing file: the module asks that itself.
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                 const QString& filter) = 0;
    virtual QString existingDirectory(QWidget* parent, const QString& caption, const QString& dir) = 0;
    /// A print preview of the pages `paint` draws, on pages of that orientation at first; true when the
    /// operator printed them.
    virtual bool printPreview(QWidget* parent, const QString& caption, const PaintPages& paint,
                              QPageLayout::Orientation orientation) = 0;
    /// The same on portrait pages.
    bool printPreview(QWidget* parent, const QString& caption, const PaintPages& paint);
    /// A print preview of a document.
    bool printPreview(QWidget* parent, const QString& caption, QTextDocument& document);
};

/// The installed backend.
class UiDriver {
public:
    /// The backend installed with setBackend, else the process's QtUiBackend.
    static UiBackend& instance();
    static void setBackend(UiBackend* backend); ///< not owned; nullptr: back to QtUiBackend
    static UiBackend* installed();              ///< the backend set with setBackend, or nullptr
};

/// Real windows: QMessageBox, QDialog::exec, QFileDialog, QPrintPreviewDialog.
class QtUiBackend : public UiBackend {
public:
    using UiBackend::printPreview;

    /// The box messageBox shows: the caption, the icon, the buttons and the default button the flags say,
    /// staying on top for MbFlag::TopMost.
    static std::unique_ptr<QMessageBox> buildMessageBox(const QString& text, const QString& caption, int flags,
                                                        QWidget* parent = nullptr);
    /// The MbResult of a standard button of such a box.
    static int resultOf(QMessageBox::StandardButton button);

    int messageBox(const QString& text, const QString& caption, int flags) override;
    int execDialog(QDialog& dialog) override;
    QString openFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter) override;
    QString existingDirectory(QWidget* parent, const QString& caption, const QString& dir) override;
    bool printPreview(QWidget* parent, const QString& caption, const PaintPages& paint,
                      QPageLayout::Orientation orientation) override;
};

/// The test backend: records every call and answers from scripted queues, never entering a modal loop.
/// A box with one button (OK) answers it without taking a scripted answer, so scripted answers go to the
/// boxes that ask something. With a queue empty, a box answers its default button, a dialog is rejected, a
/// chooser is cancelled and a preview is closed without printing. Uninstalls itself from UiDriver when
/// destroyed.
class ScriptedUiBackend : public UiBackend {
public:
    using UiBackend::printPreview;
    /// Run on a dialog in place of the modal loop: fill its controls, then accept(), reject() or done().
    using DialogScript = std::function<void(QDialog&)>;

    struct Box {
        QString text;
        QString caption;
        int flags = 0;
    };
    struct Dialog {
        QString className;
        QString objectName;
        QString title;
    };
    enum class ChooserKind { OpenFile, SaveFile, Directory };
    struct Chooser {
        ChooserKind kind = ChooserKind::OpenFile;
        QString caption;
        QString dir;
        QString filter;
    };

    ~ScriptedUiBackend() override;

    void pushAnswer(int result);                ///< the next box's MbResult
    void pushDialog(DialogScript script);       ///< the next dialog's script
    void pushFileName(const QString& fileName); ///< the next chooser's answer (files and folders alike)
    void pushPreviewResult(bool printed);

    const std::vector<Box>& boxes() const { return m_boxes; }
    const std::vector<Dialog>& dialogs() const { return m_dialogs; }
    const std::vector<Chooser>& choosers() const { return m_choosers; }
    const std::vector<QString>& previews() const { return m_previews; } ///< captions

    int messageBox(const QString& text, const QString& caption, int flags) override;
    /// Shows the dialog (so its show handlers run), runs the next script and returns the dialog's result;
    /// a dialog still open after its script, or without one, is rejected.
    int execDialog(QDialog& dialog) override;
    QString openFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter) override;
    QString existingDirectory(QWidget* parent, const QString& caption, const QString& dir) override;
    /// Paints the pages on a PDF printer of that orientation in a temporary folder, so the painting code runs.
    bool printPreview(QWidget* parent, const QString& caption, const PaintPages& paint,
                      QPageLayout::Orientation orientation) override;

private:
    QString chooser(ChooserKind kind, const QString& caption, const QString& dir, const QString& filter);

    std::deque<int> m_answers;
    std::deque<DialogScript> m_scripts;
    std::deque<QString> m_fileNames;
    std::deque<bool> m_previewResults;
    std::vector<Box> m_boxes;
    std::vector<Dialog> m_dialogs;
    std::vector<Chooser> m_choosers;
    std::vector<QString> m_previews;
};

} // namespace mavu::host
