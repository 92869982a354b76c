/*
 * Shows the pages of a PageSource one at a time in a dialog and prints them on request, with
 * paintPage serving both screen and printer. previewPages prepares the printer, runs the dialog
 * and reports whether the user printed. The dialog draws each page through PageImage at the
 * printer's own resolution, and print() sends the pages through PrintPages. The source is set up
 * before any page is asked for, and again once the print dialog is accepted.
 */
#include "platform/host/PagePreview.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "platform/host/UiDriver.h"

namespace mavu::host {

namespace {

constexpr double kInchesPerMetre = 1 / 0.0254;

} // namespace

void PrintPages(PageSource& pages, QPrinter& printer) {
    QPainter painter;
    // Painting begins only once page 0 is known to exist, so a source without pages starts no
    // print job. newPage() comes between pages, not after the last, and the painter's destructor
    // ends the job.
    for (int page = 0; pages.hasPage(printer, page); ++page) {
        if (page == 0) {
            painter.begin(&printer);
        } else {
            printer.newPage();
        }
        pages.paintPage(printer, painter, page);
    }
}

QImage PageImage(PageSource& pages, QPrinter& printer, int page) {
    if (!pages.hasPage(printer, page)) {
        return {};
    }
    QImage image(printer.pageRect(QPrinter::DevicePixel).size().toSize(), QImage::Format_RGB32);
    // Matches the image's density to the printer's, so that text sized in points takes the same
    // share of the page as in print; 96 dpi gives 3780 dots per metre.
    const int dotsPerMetre = qRound(printer.resolution() * kInchesPerMetre);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    QPainter painter(&image);
    pages.paintPage(printer, painter, page);
    return image;
}

PagePreviewDialog::PagePreviewDialog(PageSource& pages, QPrinter& printer, QWidget* parent)
    : QDialog(parent), m_pages(pages), m_printer(printer), m_picture(new QLabel), m_number(new QLabel),
      m_previous(new QPushButton(QStringLiteral("上一页"))), m_next(new QPushButton(QStringLiteral("下一页"))) {
    setObjectName(QStringLiteral("PagePreview"));
    auto* scroll = new QScrollArea;
    scroll->setAlignment(Qt::AlignCenter);
    scroll->setBackgroundRole(QPalette::Dark);
    scroll->setWidget(m_picture);
    auto* print = new QPushButton(QStringLiteral("打印"));
    auto* close = new QPushButton(QStringLiteral("关闭"));
    auto* buttons = new QHBoxLayout;
    for (QWidget* widget : {static_cast<QWidget*>(m_previous), static_cast<QWidget*>(m_next),
                            static_cast<QWidget*>(m_number), static_cast<QWidget*>(print)}) {
        buttons->addWidget(widget);
    }
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(scroll);
    connect(m_previous, &QPushButton::clicked, this, [this] { showPage(m_page - 1); });
    connect(m_next, &QPushButton::clicked, this, [this] { showPage(m_page + 1); });
    connect(print, &QPushButton::clicked, this, &PagePreviewDialog::print);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    showPage(0);
}

void PagePreviewDialog::showPage(int page) {
    if (page < 0) {
        return;
    }
    const QImage image = PageImage(m_pages, m_printer, page);
    if (image.isNull()) {
        // m_page is negative only until a first page has been shown; after that, a missing page
        // leaves the current one in place.
        if (m_page < 0) {
            m_number->setText(QStringLiteral("没有可打印的页"));
            m_next->setEnabled(false);
            m_previous->setEnabled(false);
        }
        return;
    }
    // Only the first page shown sets the window size. A page of 794 by 1123 pixels opens it at 842
    // by 1000.
    if (m_page < 0) {
        // The window opens as large as the page, within a screen of 1280 by 1000.
        resize(std::min(image.width() + 48, 1280), std::min(image.height() + 96, 1000));
    }
    m_page = page;
    m_picture->setPixmap(QPixmap::fromImage(image));
    m_picture->adjustSize();
    m_number->setText(QStringLiteral("第 %1 页").arg(page + 1));
    m_previous->setEnabled(page > 0);
    m_next->setEnabled(m_pages.hasPage(m_printer, page + 1));
}

void PagePreviewDialog::print() {
    QPrintDialog dialog(&m_printer, this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    // The print dialog works on the same printer object and may have changed its settings, so the
    // source is set up again before its pages are counted and painted.
    m_pages.setUp(m_printer);
    PrintPages(m_pages, m_printer);
    m_printed = true;
    accept();
}

bool QtUiBackend::previewPages(QWidget* parent, const QString& caption, PageSource& pages,
                               PageOrientation orientation) {
    QPrinter printer;
    printer.setPageOrientation(pageLayoutOrientation(orientation));
    // Must come before the dialog is built, as its constructor already draws page 0.
    pages.setUp(printer);
    PagePreviewDialog preview(pages, printer, parent);
    if (!caption.isEmpty()) {
        preview.setWindowTitle(caption);
    }
    preview.exec();
    return preview.printed();
}

} // namespace mavu::host
