#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include <QMessageBox>
#include <QPageLayout>
#include <QString>
#include <QStringList>

#include "platform/host/UiBackend.h"

namespace mavu::host {

/// The printer's page orientation of a preview's.
inline QPageLayout::Orientation pageLayoutOrientation(PageOrientation orientation) {
    return orientation == PageOrientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

/// Real windows: QMessageBox, QDialog::exec, QFileDialog, QPrintPreviewDialog and the page preview.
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
                      PageOrientation orientation) override;
    /// The page-at-a-time preview window (PagePreview.h).
    bool previewPages(QWidget* parent, const QString& caption, PageSource& pages, PageOrientation orientation) override;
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
    QStringList boxTexts() const; ///< the boxes' texts, in the order shown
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
                      PageOrientation orientation) override;
    /// Lays out and paints the first page as the preview first shows it, on a PDF printer of that orientation;
    /// a preview scripted as printed then prints every page on it.
    bool previewPages(QWidget* parent, const QString& caption, PageSource& pages, PageOrientation orientation) override;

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
