#include "platform/host/UiDriver.h"

#include <QDialog>
#include <QPointer>
#include <QPrinter>
#include <QTemporaryDir>

#include "platform/host/PagePreview.h"

namespace mavu::host {

namespace {

template <typename T> T takeFront(std::deque<T>& queue, T fallback) {
    if (queue.empty())
        return fallback;
    T front = std::move(queue.front());
    queue.pop_front();
    return front;
}

/// A PDF printer of that orientation, writing into the folder.
void setUpPdf(QPrinter& printer, PageOrientation orientation, const QTemporaryDir& folder) {
    printer.setPageOrientation(pageLayoutOrientation(orientation));
    printer.setOutputFormat(QPrinter::PdfFormat);
    if (folder.isValid())
        printer.setOutputFileName(folder.filePath("preview.pdf"));
}

} // namespace

ScriptedUiBackend::~ScriptedUiBackend() {
    if (UiDriver::installed() == this)
        UiDriver::setBackend(nullptr);
}

void ScriptedUiBackend::pushAnswer(int result) {
    m_answers.push_back(result);
}

void ScriptedUiBackend::pushDialog(DialogScript script) {
    m_scripts.push_back(std::move(script));
}

void ScriptedUiBackend::pushFileName(const QString& fileName) {
    m_fileNames.push_back(fileName);
}

void ScriptedUiBackend::pushPreviewResult(bool printed) {
    m_previewResults.push_back(printed);
}

QStringList ScriptedUiBackend::boxTexts() const {
    QStringList texts;
    for (const Box& box : m_boxes) {
        texts.append(box.text);
    }
    return texts;
}

int ScriptedUiBackend::messageBox(const QString& text, const QString& caption, int flags) {
    m_boxes.push_back({text, caption, flags});
    // A box with one button has one answer; it leaves the scripted answers to the boxes that ask something.
    if (messageBoxButtons(flags).size() == 1)
        return messageBoxDefault(flags);
    return takeFront(m_answers, messageBoxDefault(flags));
}

int ScriptedUiBackend::execDialog(QDialog& dialog) {
    const DialogScript script = takeFront(m_scripts, DialogScript{});
    QPointer<QDialog> guard(&dialog);
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    m_dialogs.push_back(
        {QString::fromLatin1(dialog.metaObject()->className()), dialog.objectName(), dialog.windowTitle()});
    if (script)
        script(dialog);
    if (!guard)
        return QDialog::Rejected;
    if (dialog.isVisible())
        dialog.reject();
    return dialog.result();
}

QString ScriptedUiBackend::chooser(ChooserKind kind, const QString& caption, const QString& dir,
                                   const QString& filter) {
    m_choosers.push_back({kind, caption, dir, filter});
    return takeFront(m_fileNames, QString());
}

QString ScriptedUiBackend::openFileName(QWidget*, const QString& caption, const QString& dir, const QString& filter) {
    return chooser(ChooserKind::OpenFile, caption, dir, filter);
}

QString ScriptedUiBackend::saveFileName(QWidget*, const QString& caption, const QString& dir, const QString& filter) {
    return chooser(ChooserKind::SaveFile, caption, dir, filter);
}

QString ScriptedUiBackend::existingDirectory(QWidget*, const QString& caption, const QString& dir) {
    return chooser(ChooserKind::Directory, caption, dir, QString());
}

bool ScriptedUiBackend::printPreview(QWidget*, const QString& caption, const PaintPages& paint,
                                     PageOrientation orientation) {
    m_previews.push_back(caption);
    QTemporaryDir folder;
    QPrinter printer;
    setUpPdf(printer, orientation, folder);
    paint(&printer);
    return takeFront(m_previewResults, false);
}

bool ScriptedUiBackend::previewPages(QWidget*, const QString& caption, PageSource& pages, PageOrientation orientation) {
    m_previews.push_back(caption);
    QTemporaryDir folder;
    QPrinter printer;
    setUpPdf(printer, orientation, folder);
    pages.setUp(printer);
    PageImage(pages, printer, 0);
    const bool printed = takeFront(m_previewResults, false);
    if (printed)
        PrintPages(pages, printer);
    return printed;
}

} // namespace mavu::host
