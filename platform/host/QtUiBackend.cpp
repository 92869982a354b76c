#include "platform/host/UiDriver.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>

namespace mavu::host {

namespace {

QMessageBox::StandardButton standardButton(int result) {
    switch (result) {
    case MbResult::Cancel:
        return QMessageBox::Cancel;
    case MbResult::Abort:
        return QMessageBox::Abort;
    case MbResult::Retry:
        return QMessageBox::Retry;
    case MbResult::Ignore:
        return QMessageBox::Ignore;
    case MbResult::Yes:
        return QMessageBox::Yes;
    case MbResult::No:
        return QMessageBox::No;
    default:
        return QMessageBox::Ok;
    }
}

QMessageBox::Icon icon(int flags) {
    switch (flags & MbFlag::IconMask) {
    case MbFlag::IconError:
        return QMessageBox::Critical;
    case MbFlag::IconQuestion:
        return QMessageBox::Question;
    case MbFlag::IconWarning:
        return QMessageBox::Warning;
    case MbFlag::IconInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

/// The driver's default backend while this library is loaded.
struct RealWindows {
    QtUiBackend backend;
    RealWindows() { UiDriver::setDefaultBackend(&backend); }
    ~RealWindows() { UiDriver::setDefaultBackend(nullptr); }
    RealWindows(const RealWindows&) = delete;
    RealWindows& operator=(const RealWindows&) = delete;
};

const RealWindows realWindows;

/// Where the statement of an SQL error begins in its text ("…\r\n出错SQL: …"); -1 when there is none.
qsizetype statementStart(const QString& text) {
    return text.indexOf(QStringLiteral("\r\n出错SQL: "));
}

} // namespace

bool UiBackend::printPreview(QWidget* parent, const QString& caption, QTextDocument& document) {
    return printPreview(parent, caption, [&document](QPrinter* printer) { document.print(printer); });
}

std::unique_ptr<QMessageBox> QtUiBackend::buildMessageBox(const QString& text, const QString& caption, int flags,
                                                          QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(caption);
    // A statement can run to pages: the box shows the error and keeps the statement in its details.
    const qsizetype statement = statementStart(text);
    box->setText(statement < 0 ? text : text.left(statement));
    if (statement >= 0) {
        box->setDetailedText(text.mid(statement + 2));
    }
    box->setIcon(icon(flags));
    for (int result : messageBoxButtons(flags))
        box->addButton(standardButton(result));
    box->setDefaultButton(standardButton(messageBoxDefault(flags)));
    if (flags & MbFlag::TopMost)
        box->setWindowFlag(Qt::WindowStaysOnTopHint);
    return box;
}

int QtUiBackend::resultOf(QMessageBox::StandardButton button) {
    switch (button) {
    case QMessageBox::Ok:
        return MbResult::Ok;
    case QMessageBox::Abort:
        return MbResult::Abort;
    case QMessageBox::Retry:
        return MbResult::Retry;
    case QMessageBox::Ignore:
        return MbResult::Ignore;
    case QMessageBox::Yes:
        return MbResult::Yes;
    case QMessageBox::No:
        return MbResult::No;
    default:
        return MbResult::Cancel;
    }
}

int QtUiBackend::messageBox(const QString& text, const QString& caption, int flags) {
    const std::unique_ptr<QMessageBox> box = buildMessageBox(text, caption, flags, QApplication::activeWindow());
    return resultOf(static_cast<QMessageBox::StandardButton>(box->exec()));
}

int QtUiBackend::execDialog(QDialog& dialog) {
    return dialog.exec();
}

QString QtUiBackend::openFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter) {
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString QtUiBackend::saveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter) {
    return QFileDialog::getSaveFileName(parent, caption, dir, filter, nullptr, QFileDialog::DontConfirmOverwrite);
}

QString QtUiBackend::existingDirectory(QWidget* parent, const QString& caption, const QString& dir) {
    return QFileDialog::getExistingDirectory(parent, caption, dir);
}

bool QtUiBackend::printPreview(QWidget* parent, const QString& caption, const PaintPages& paint,
                               PageOrientation orientation) {
    QPrinter printer;
    printer.setPageOrientation(pageLayoutOrientation(orientation));
    QPrintPreviewDialog preview(&printer, parent);
    if (!caption.isEmpty())
        preview.setWindowTitle(caption);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, paint);
    return preview.exec() == QDialog::Accepted;
}

} // namespace mavu::host
