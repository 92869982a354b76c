/*
 * Shows a saved word-processing file in a preview window, from which it can be printed or copied
 * elsewhere. The constructor builds and connects the controls, then has FormCreate read the file
 * once into m_document. The preview widget and the print button both draw that rich text through
 * paint, so a change in the layout shows in both. Saving elsewhere copies the file at m_path
 * instead and is untouched by the layout.
 */
#include "holdings/cash/bills/OutOlePrint.h"

#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "framework/templates/HandlerErrors.h"
#include "holdings/dialogs/NamedControl.h"
#include "platform/base/MavuError.h"
#include "platform/host/UiBackend.h"
#include "platform/office/DocxDocument.h"

namespace {

void logTime(const char* step) {
    WriteHostLog(5, QString::fromUtf8(step).arg(QTime::currentTime().toString(QStringLiteral("mmss.zzz"))));
}

/// The document's paragraphs and tables as a rich text to lay out on pages.
std::unique_ptr<QTextDocument> layOut(const QList<mavu::office::TDocxBlock>& blocks) {
    auto document = std::make_unique<QTextDocument>();
    QTextCursor cursor(document.get());
    bool first = true;
    for (const mavu::office::TDocxBlock& block : blocks) {
        // A new QTextDocument already holds one empty paragraph, which the first block uses;
        // inserting before it too would put a blank line at the top.
        if (!first) {
            cursor.insertBlock();
        }
        first = false;
        if (block.table) {
            // The first row sets the width of the table. With three cells there, a fourth cell in
            // a later row is dropped, and a row of two leaves its last cell empty.
            const int columns = block.rows.isEmpty() ? 0 : int(block.rows.first().size());
            if (columns == 0) {
                continue;
            }
            QTextTableFormat format;
            format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            format.setCellPadding(3);
            format.setCellSpacing(0);
            format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
            QTextTable* table = cursor.insertTable(int(block.rows.size()), columns, format);
            for (int row = 0; row < block.rows.size(); ++row) {
                for (int column = 0; column < columns && column < block.rows.at(row).size(); ++column) {
                    table->cellAt(row, column).firstCursorPosition().insertText(block.rows.at(row).at(column));
                }
            }
            // insertTable leaves the cursor in the first cell; without this move the next
            // paragraph would land inside the table.
            cursor.movePosition(QTextCursor::End);
            continue;
        }
        // insertBlock carries over the formats of the paragraph before it, so alignment and weight
        // are set anew for each one; otherwise a centred bold title would pass its look on to the
        // text below.
        QTextBlockFormat paragraph;
        paragraph.setAlignment(block.centered ? Qt::AlignHCenter : Qt::AlignLeft);
        cursor.setBlockFormat(paragraph);
        QTextCharFormat characters;
        characters.setFontWeight(block.bold ? QFont::Bold : QFont::Normal);
        cursor.insertText(block.text, characters);
    }
    return document;
}

} // namespace

// The same string is added to the list and compared with the selection, so it must differ from the
// names of the installed printers.
QString TfmOutOlePrint::PdfPrinterName() {
    return QStringLiteral("PDF文件");
}

TfmOutOlePrint::TfmOutOlePrint(QWidget* owner, const QString& documentPath, const QString& caption)
    : TQMForm(owner), m_path(documentPath), m_caption(caption), m_printer(std::make_unique<QPrinter>()) {
    setObjectName(QStringLiteral("fmOutOlePrint"));
    cbbPrinters = Named(new QComboBox(this), "cbbPrinters");
    cbbSize = Named(new QComboBox(this), "cbbSize");
    cbbSize->addItems({QStringLiteral("25%"), QStringLiteral("50%"), QStringLiteral("75%"), QStringLiteral("100%")});
    btnPrint = Named(new QPushButton(QStringLiteral("打印"), this), "btnPrint");
    btnSaveAs = Named(new QPushButton(QStringLiteral("另存为..."), this), "btnSaveAs");
    btnEdit = Named(new QPushButton(QStringLiteral("编辑"), this), "btnEdit");
    btnEdit->hide();
    btn1 = Named(new QPushButton(this), "btn1");
    btn1->hide();
    btnClose = Named(new QPushButton(QStringLiteral("关闭"), this), "btnClose");
    preview = Named(new QPrintPreviewWidget(m_printer.get(), this), "preview");
    auto* tools = new QHBoxLayout;
    tools->addWidget(cbbPrinters, 1);
    tools->addWidget(cbbSize);
    tools->addWidget(btnPrint);
    tools->addWidget(btnSaveAs);
    tools->addWidget(btnEdit);
    tools->addWidget(btn1);
    tools->addStretch(1);
    tools->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addWidget(preview, 1);
    resize(820, 900);
    // The preview asks for its pages through this signal and passes the printer to draw on;
    // without the connection it would stay empty.
    connect(preview, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) { paint(printer); });
    connect(btnPrint, &QPushButton::clicked, this, reported([this] { btnPrintClick(); }));
    connect(btnSaveAs, &QPushButton::clicked, this, reported([this] { btnSaveAsClick(); }));
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    // activated fires for a choice by the user but not for setCurrentIndex, which is why FormShow
    // calls cbbSizeChange itself.
    connect(cbbPrinters, &QComboBox::activated, this, [this] { cbbPrintersChange(); });
    connect(cbbSize, &QComboBox::activated, this, [this] { cbbSizeChange(); });
    FormCreate();
}

// Defined here, where QTextDocument and QPrinter are complete types; the header only
// forward-declares them, and the unique_ptr members need the full types to delete them.
TfmOutOlePrint::~TfmOutOlePrint() = default;

void TfmOutOlePrint::FormCreate() {
    logTime("----预览窗口创建ole对象开始：%1");
    // An unreadable file leaves an empty document rather than a null pointer, because paint
    // dereferences m_document unchecked. The window still opens, blank, and the error goes to the
    // log only.
    try {
        m_document = layOut(mavu::office::TDocxDocument(m_path).Blocks());
    } catch (const std::exception& error) {
        m_document = std::make_unique<QTextDocument>();
        WriteHostLog(0, errorMessage(error));
    }
    logTime("----预览窗口创建ole对象结束：%1");
}

void TfmOutOlePrint::FormShow() {
    TQMForm::FormShow();
    setWindowTitle(m_caption);
    logTime("----预览窗口调用控件的DoVerb显示word开始：%1");
    // Cleared first, so that showing the window again does not list the printers twice.
    cbbPrinters->clear();
    cbbPrinters->addItems(QPrinterInfo::availablePrinterNames());
    cbbPrinters->addItem(PdfPrinterName());
    // findText gives -1 when there is no default printer, and the first entry is taken then. With
    // no printer installed that entry is the PDF one, so the selection is not empty.
    const int current = cbbPrinters->findText(QPrinterInfo::defaultPrinterName());
    cbbPrinters->setCurrentIndex(current >= 0 ? current : 0);
    cbbSize->setCurrentIndex(cbbSize->findText(QStringLiteral("100%")));
    cbbSizeChange();
    // Requests the pages again through paintRequested, now that the zoom is set.
    preview->updatePreview();
    logTime("----预览窗口调用控件的DoVerb显示word结束：%1");
    CenterPreview();
    logTime("----预览窗口预览框显示成功：%1");
}

// The document has no page size of its own, so Qt lays out a copy for the page of the given
// printer. Page breaks can therefore differ between the preview and another printer.
void TfmOutOlePrint::paint(QPrinter* printer) {
    m_document->print(printer);
}

void TfmOutOlePrint::cbbPrintersChange() {
    // The PDF entry is no installed printer, so m_printer keeps the one it had. This printer
    // serves the preview only; btnPrintClick makes its own.
    if (cbbPrinters->currentText() != PdfPrinterName()) {
        m_printer->setPrinterName(cbbPrinters->currentText());
    }
}

void TfmOutOlePrint::cbbSizeChange() {
    // The number before the percent sign becomes the factor: "75%" gives "75" and then 0.75.
    preview->setZoomFactor(cbbSize->currentText().section(u'%', 0, 0).toDouble() / 100.0);
}

void TfmOutOlePrint::btnPrintClick() {
    BeforePrint();
    try {
        const QString name = cbbPrinters->currentText();
        if (name.isEmpty()) {
            ShowInfoBox(QStringLiteral("请选择打印机."));
        } else {
            QPrinter printer(QPrinter::HighResolution);
            if (name == PdfPrinterName()) {
                printer.setOutputFormat(QPrinter::PdfFormat);
                const QFileInfo file(m_path);
                // Only the last suffix is replaced: "order.12.docx" prints into "order.12.pdf" in
                // the same directory.
                printer.setOutputFileName(file.absolutePath() + u'/' + file.completeBaseName() +
                                          QStringLiteral(".pdf"));
            } else {
                printer.setPrinterName(name);
            }
            paint(&printer);
            // Reached only when paint has not thrown. It is not reset, so a later attempt that
            // fails leaves Printed() true.
            m_printed = true;
        }
    } catch (const std::exception& error) {
        WriteHostLog(0, QStringLiteral("打印失败!(OutOlePrint/):") + errorMessage(error));
    }
    // Outside the try block, so the hook also runs after a caught failure and when no printer was
    // chosen.
    AfterPrint();
}

void TfmOutOlePrint::btnSaveAsClick() {
    const QFileInfo file(m_path);
    const QString target = mavu::host::UiDriver::instance().saveFileName(
        this, QStringLiteral("另存为"), file.fileName(), QStringLiteral("*.") + file.suffix());
    // An empty name means the dialog was cancelled. The document's own path must be turned away
    // here, since the code below would delete the source before copying it.
    if (target.isEmpty() || QFileInfo(target).absoluteFilePath() == file.absoluteFilePath()) {
        return;
    }
    if (QFileInfo::exists(target)) {
        if (!AskYesNo(1, QStringLiteral("需要保存的目标文件已存在，是否复盖？"))) {
            return;
        }
        // QFile::copy does not overwrite, so the old file has to go first; if it cannot be
        // removed, the copy fails and the message below is shown.
        QFile::remove(target);
    }
    if (!QFile::copy(m_path, target)) {
        ShowInfoBox(QStringLiteral("划款单保存失败：") + target);
    }
}

void TfmOutOlePrint::SetFullWidth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen) {
        // Only the width follows the screen: 1920 available pixels give 1860, and the height stays
        // as it is.
        resize(screen->availableGeometry().width() - 60, height());
    }
    layout()->setContentsMargins(10, 10, 10, 10);
}

void TfmOutOlePrint::CenterPreview() {
    preview->setCurrentPage(1);
}
