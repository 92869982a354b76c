#include "platform/controls/PrintDBGridEh.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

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

QString TPrintDBGridEh::tableHtml(const QList<int>& band, double width, int first, int count) const {
    const QList<TColumnEh>& columns = m_grid->Columns();
    QString html = QStringLiteral("<table border=1 cellspacing=0 cellpadding=1><thead><tr>");
    for (const int i : band) {
        html +=
            QStringLiteral("<th width=%1>").arg(std::min(columns[i].Width, static_cast<int>(width) - kCellPadding)) +
            columns[i].Caption.toHtmlEscaped() + QStringLiteral("</th>");
    }
    html += QStringLiteral("</tr></thead>");
    for (int row = first; row < first + count; ++row) {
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

/// The grid's pages. The table is laid out in grid pixels on a page enlarged by 1 / scale and painted scaled onto
/// the printer's page, so that it fits the page width; columns that still do not fit go on further pages, a band
/// of columns at a time. A page holds the rows that its layout fits (the title on the first page only); each page
/// is laid out when first asked for, and only where each page starts is kept.
class TPrintDBGridEh::Pages : public mavu::host::PageSource {
public:
    explicit Pages(const TPrintDBGridEh& print) : m_print(print) {}

    void setUp(QPrinter& printer) override {
        if (m_print.Margins) {
            printer.setPageMargins(*m_print.Margins, QPageLayout::Millimeter);
        }
        const TDBGridEh& grid = *m_print.m_grid;
        m_dpi = grid.logicalDpiX();
        const QSizeF page = pageSize(printer, m_dpi);
        m_scale = PrintScale(m_print.tableSize().width(), page.width(), grid.font().pointSizeF());
        m_page = page / m_scale;
        m_bands = m_print.columnBands(m_page.width());
        m_rowHeight = grid.fontMetrics().height() + kCellPadding;
        m_laidOut.clear();
    }

    bool hasPage(QPrinter&, int page) override {
        while (static_cast<int>(m_laidOut.size()) <= page) {
            if (!layOutNext()) {
                return false;
            }
        }
        return true;
    }

    void paintPage(QPrinter& printer, QPainter& painter, int page) override {
        const PageRows& rows = m_laidOut.at(static_cast<size_t>(page));
        const std::unique_ptr<QTextDocument> document = pageDocument(page == 0, rows.band, rows.first, rows.count);
        const double factor = printer.resolution() * m_scale / m_dpi;
        painter.save();
        painter.scale(factor, factor);
        document->drawContents(&painter, QRectF(QPointF(0, 0), m_page));
        painter.restore();
    }

private:
    struct PageRows {
        qsizetype band;
        int first;
        int count;
    };

    int rowCount() const { return m_print.m_grid->Records()->rowCount(); }

    std::unique_ptr<QTextDocument> pageDocument(bool title, qsizetype band, int first, int count) const {
        auto document = std::make_unique<QTextDocument>();
        document->setDefaultFont(m_print.m_grid->font());
        document->setDocumentMargin(0);
        document->setPageSize(m_page);
        document->setHtml((title ? m_print.titleHtml() : QString()) +
                          m_print.tableHtml(m_bands[band], m_page.width(), first, count));
        return document;
    }

    /// Lays out the page after the last one laid out; false when there is none.
    bool layOutNext() {
        qsizetype band = 0;
        int first = 0;
        if (!m_laidOut.empty()) {
            const PageRows& last = m_laidOut.back();
            band = last.band;
            first = last.first + last.count;
            if (first >= rowCount()) {
                ++band;
                first = 0;
            }
        }
        if (band >= m_bands.size()) {
            return false;
        }
        m_laidOut.push_back({band, first, rowsOnPage(m_laidOut.empty(), band, first)});
        return true;
    }

    /// How many rows from `first` the page holds: at least one, as many as fit on it. The rows' height on screen
    /// gives the first guess, doubled while all its rows fit.
    int rowsOnPage(bool title, qsizetype band, int first) const {
        const int left = rowCount() - first;
        if (left <= 1) {
            return left;
        }
        int trial = std::clamp(static_cast<int>(m_page.height() / m_rowHeight) + 1, 1, left);
        while (true) {
            const int fitted = rowsOnFirstPage(*pageDocument(title, band, first, trial));
            if (fitted < trial || trial == left) {
                return std::max(fitted, 1);
            }
            trial = std::min(trial * 2, left);
        }
    }

    /// The rows under the title row of the document's grid table (its last table) that start on its first page;
    /// the layout moves a row that does not fit a page to the next one.
    int rowsOnFirstPage(QTextDocument& document) const {
        QTextTable* table = nullptr;
        for (QTextFrame* frame : document.rootFrame()->childFrames()) {
            if (auto* found = qobject_cast<QTextTable*>(frame)) {
                table = found;
            }
        }
        if (!table) {
            return 0;
        }
        const QAbstractTextDocumentLayout& layout = *document.documentLayout();
        int fitted = 0;
        for (int row = table->format().headerRowCount(); row < table->rows(); ++row) {
            const QTextBlock block = table->cellAt(row, 0).firstCursorPosition().block();
            if (layout.blockBoundingRect(block).top() >= m_page.height()) {
                break;
            }
            ++fitted;
        }
        return fitted;
    }

    const TPrintDBGridEh& m_print;
    int m_dpi = 96;
    double m_scale = 1;
    QSizeF m_page;
    QList<QList<int>> m_bands;
    int m_rowHeight = 1;
    std::vector<PageRows> m_laidOut;
};

void TPrintDBGridEh::Preview() {
    const QPrinter portrait;
    const bool landscape = Landscape || PrintLandscape(tableSize(), pageSize(portrait, m_grid->logicalDpiX()));
    Pages pages(*this);
    mavu::host::UiDriver::instance().previewPages(m_grid, Title, pages,
                                                  landscape ? mavu::host::PageOrientation::Landscape
                                                            : mavu::host::PageOrientation::Portrait);
}
