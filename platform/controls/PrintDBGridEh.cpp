#include "platform/controls/PrintDBGridEh.h"

#include <algorithm>

#include <QPrinter>
#include <QTextDocument>

#include "platform/controls/DBGridEh.h"
#include "platform/controls/GridPrintPlan.h"
#include "platform/host/UiDriver.h"

namespace {

/// The space a printed cell gives its text besides the column's width, in grid pixels.
constexpr int kCellPadding = 4;

bool printed(const TColumnEh& column) {
    return column.Printed && column.Visible;
}

/// The printable area of the printer's page in grid pixels (`dpi` of them to the inch).
QSizeF pageSize(const QPrinter& printer, int dpi) {
    return printer.pageRect(QPrinter::Inch).size() * dpi;
}

} // namespace

TPrintDBGridEh::TPrintDBGridEh(TDBGridEh* grid, QObject* parent) : QObject(parent), m_grid(grid) {}

QSizeF TPrintDBGridEh::tableSize() const {
    double width = 0;
    for (const TColumnEh& column : m_grid->Columns()) {
        if (printed(column)) {
            width += column.Width + kCellPadding;
        }
    }
    const int rowHeight = m_grid->fontMetrics().height() + kCellPadding;
    return {width, static_cast<double>((m_grid->Records()->rowCount() + 1) * rowHeight)};
}

QList<QList<int>> TPrintDBGridEh::columnBands(double width) const {
    QList<QList<int>> bands;
    double used = 0;
    const QList<TColumnEh>& columns = m_grid->Columns();
    for (int i = 0; i < columns.size(); ++i) {
        if (!printed(columns[i])) {
            continue;
        }
        const double columnWidth = columns[i].Width + kCellPadding;
        if (bands.isEmpty() || used + columnWidth > width) {
            bands.append(QList<int>());
            used = 0;
        }
        bands.last().append(i);
        used += columnWidth;
    }
    return bands;
}

QString TPrintDBGridEh::tableHtml(const QList<int>& band, double width, bool pageAfter) const {
    const QList<TColumnEh>& columns = m_grid->Columns();
    QString html = QStringLiteral("<table border=1 cellspacing=0 cellpadding=1%1><thead><tr>")
                       .arg(pageAfter ? QStringLiteral(" style=\"page-break-after: always\"") : QString());
    for (const int i : band) {
        html +=
            QStringLiteral("<th width=%1>").arg(std::min(columns[i].Width, static_cast<int>(width) - kCellPadding)) +
            columns[i].Caption.toHtmlEscaped() + QStringLiteral("</th>");
    }
    html += QStringLiteral("</tr></thead>");
    for (int row = 0; row < m_grid->Records()->rowCount(); ++row) {
        html += QStringLiteral("<tr>");
        for (const int i : band) {
            html += QStringLiteral("<td>") + m_grid->Records()->displayText(row, i).toHtmlEscaped() +
                    QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

QString TPrintDBGridEh::titleHtml() const {
    return QStringLiteral("<div style=\"font-family:'%1';font-size:%2pt;color:%3\" align=center>")
               .arg(TitleFont.family())
               .arg(TitleFont.pointSize())
               .arg(TitleColor.name()) +
           Title.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")) +
           QStringLiteral("</div><table width=100%><tr><td>%1</td><td align=center>%2</td><td "
                          "align=right>%3</td></tr></table>")
               .arg(LeftSubtitle.toHtmlEscaped(), CenterSubtitle.toHtmlEscaped(), RightSubtitle.toHtmlEscaped());
}

void TPrintDBGridEh::paint(QPrinter* printer) const {
    // The document is laid out in grid pixels on a page enlarged by 1 / scale; printing maps that page onto
    // the printer's, which scales the table down to the page width. Columns that still do not fit go on
    // further pages, a band of columns at a time.
    if (Margins) {
        printer->setPageMargins(*Margins, QPageLayout::Millimeter);
    }
    const int dpi = m_grid->logicalDpiX();
    const QSizeF table = tableSize();
    const QSizeF page = pageSize(*printer, dpi);
    const double scale = PrintScale(table.width(), page.width(), m_grid->font().pointSizeF());
    QTextDocument document;
    document.setDefaultFont(m_grid->font());
    document.setDocumentMargin(0);
    document.setPageSize(page / scale);
    QString html = titleHtml();
    const double width = page.width() / scale;
    const QList<QList<int>> bands = columnBands(width);
    for (qsizetype band = 0; band < bands.size(); ++band) {
        html += tableHtml(bands[band], width, band + 1 < bands.size());
    }
    document.setHtml(html);
    document.print(printer);
}

void TPrintDBGridEh::Preview() {
    const QPrinter portrait;
    const bool landscape = Landscape || PrintLandscape(tableSize(), pageSize(portrait, m_grid->logicalDpiX()));
    mavu::host::UiDriver::instance().printPreview(
        m_grid, Title, [this](QPrinter* printer) { paint(printer); },
        landscape ? mavu::host::PageOrientation::Landscape : mavu::host::PageOrientation::Portrait);
}
