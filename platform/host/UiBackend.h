#pragma once

#include <functional>
#include <vector>

#include <QString>

class QDialog;
class QPainter;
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

/// The orientation a print preview's pages start in.
enum class PageOrientation { Portrait, Landscape };

/// The pages of a preview, laid out one at a time as they are shown or printed.
class PageSource {
public:
    virtual ~PageSource() = default;
    /// Sets the printer up for the pages (its margins) and forgets the pages laid out for another printer.
    virtual void setUp(QPrinter& printer) = 0;
    /// Lays the pages out as far as page `page` (from 0); false when there are fewer pages.
    virtual bool hasPage(QPrinter& printer, int page) = 0;
    /// Paints page `page`, which hasPage has laid out, with the painter open on a device of the printer's page
    /// rectangle and resolution (the printer itself, or a picture of the page).
    virtual void paintPage(QPrinter& printer, QPainter& painter, int page) = 0;
};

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
                              PageOrientation orientation) = 0;
    /// The same on portrait pages.
    bool printPreview(QWidget* parent, const QString& caption, const PaintPages& paint);
    /// A print preview of a document.
    bool printPreview(QWidget* parent, const QString& caption, QTextDocument& document);
    /// A print preview that lays out only the pages looked at, on pages of that orientation at first; true when
    /// the operator printed them.
    virtual bool previewPages(QWidget* parent, const QString& caption, PageSource& pages,
                              PageOrientation orientation) = 0;
};

/// The installed backend.
class UiDriver {
public:
    /// The backend installed with setBackend, else the process's real windows (the QtUiBackend of the
    /// platform's widget library, which sets itself as the default when it loads). Raises std::logic_error in a
    /// process with neither.
    static UiBackend& instance();
    static void setBackend(UiBackend* backend); ///< not owned; nullptr: back to the real windows
    static UiBackend* installed();              ///< the backend set with setBackend, or nullptr
    /// The real windows: set by the widget library as it loads, nullptr as it unloads.
    static void setDefaultBackend(UiBackend* backend);
};

} // namespace mavu::host
