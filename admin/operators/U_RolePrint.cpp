/*
 * Turns the rows of one select into a paged, tabular report. Open() must run first: it copies the
 * field names and all rows as trimmed text, so painting needs no database. Paint() then lays out
 * title, heads, group bands, rows and page footers by a running height, and both Preview() and
 * Print() draw through it, so screen and paper share one layout. TFrmRolePrint only presets the
 * title, the role band and four columns.
 */
#include "admin/operators/U_RolePrint.h"

#include <memory>

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/UiDriver.h"

namespace {

constexpr int kMargin = 40;

/// The painter's state while the pages are drawn.
struct TPageCursor {
    QPainter& Painter;
    QPrinter* Printer;
    QRect Page;
    // Top of the next line to draw; Line is the height of one.
    int Y = 0;
    int Number = 1;
    int Line = 0;
};

void footer(TPageCursor& c) {
    c.Painter.drawText(QRect(c.Page.left(), c.Page.bottom() - c.Line, c.Page.width(), c.Line), Qt::AlignCenter,
                       QStringLiteral("第") + QString::number(c.Number) + QStringLiteral("页"));
}

} // namespace

void TReportForm::Open() {
    m_rows.clear();
    m_fields.clear();
    const std::unique_ptr<TQMQuery> query = ExecuteSQLQuery(SQL);
    // Names are kept in upper case, and Paint() upper-cases what it looks up, so column fields
    // match in any case.
    for (int i = 0; i < query->FieldCount(); ++i)
        m_fields.append(query->Fields(i)->FieldName().toUpper());
    for (; !query->Eof(); query->Next()) {
        QStringList row;
        for (int i = 0; i < query->FieldCount(); ++i)
            row.append(query->Fields(i)->AsString().trimmed());
        m_rows.push_back(row);
    }
}

void TReportForm::Paint(QPrinter* printer) const {
    QPainter painter(printer);
    TPageCursor c{painter, printer, painter.viewport().adjusted(kMargin, kMargin, -kMargin, -kMargin)};
    c.Line = painter.fontMetrics().height() + 6;
    // A field the select does not return prints as blank instead of failing.
    const auto value = [this](const QStringList& row, const QString& field) {
        const qsizetype at = m_fields.indexOf(field.toUpper());
        return at < 0 ? QString() : row.value(at);
    };
    int total = 0;
    for (const TReportColumn& column : Columns)
        total += column.Width;
    // Left is given at 96 per inch and scaled to the printer: at 1200 dpi the factor is 12.5, so a
    // Left of 96 becomes 1200 device pixels, one inch.
    const double pixel = printer->resolution() / 96.0;
    const auto cells = [&](const QStringList& texts) {
        int x = c.Page.left();
        for (std::size_t i = 0; i < Columns.size(); ++i) {
            if (Columns[i].Left >= 0)
                x = c.Page.left() + int(Columns[i].Left * pixel);
            // Widths are shares of their sum: 3, 2, 4 and 4 on a page 1300 wide give 300, 200, 400
            // and 400. The max() avoids dividing by zero when the widths add up to 0.
            const int width = c.Page.width() * Columns[i].Width / std::max(total, 1);
            painter.drawText(QRect(x, c.Y, width, c.Line), Qt::AlignLeft | Qt::AlignVCenter, texts.value(qsizetype(i)));
            x += width;
        }
        c.Y += c.Line;
    };
    const auto heads = [&] {
        QStringList texts;
        for (const TReportColumn& column : Columns)
            texts.append(HideHeads ? QString() : column.Head);
        cells(texts);
        painter.drawLine(c.Page.left(), c.Y, c.Page.right(), c.Y);
    };
    const auto top = [&] {
        QFont big = painter.font();
        big.setPointSize(big.pointSize() + 6);
        // The larger font has to be undone by restore(), as c.Line was measured with the normal
        // one.
        painter.save();
        painter.setFont(big);
        painter.drawText(QRect(c.Page.left(), c.Page.top(), c.Page.width(), c.Line * 2), Qt::AlignCenter, Title);
        painter.restore();
        c.Y = c.Page.top() + c.Line * 2;
        heads();
    };
    top();
    QString group;
    const QStringList* previous = nullptr;
    for (const QStringList& row : m_rows) {
        // Leaves room for a band, a row and the footer: with a line of 20 and the bottom at 1000,
        // a start at 940 still fits (band to 960, row to 980, then the footer), while 941 begins a
        // new page.
        if (c.Y + c.Line * 3 > c.Page.bottom()) {
            footer(c);
            printer->newPage();
            ++c.Number;
            top();
        }
        if (!GroupKey.isEmpty() && value(row, GroupKey) != group && !value(row, GroupName).isEmpty()) {
            // A group without a name (a section's rows under its heading) starts no band of its own.
            group = value(row, GroupKey);
            painter.drawText(QRect(c.Page.left(), c.Y, c.Page.width(), c.Line), Qt::AlignLeft | Qt::AlignVCenter,
                             GroupLabel + value(row, GroupName));
            c.Y += c.Line;
        }
        // Repeats are blanked only within one group, so the first row under a new key shows its
        // values in full; without a GroupKey the whole report counts as one group.
        const bool sameGroup = previous && (GroupKey.isEmpty() || value(*previous, GroupKey) == value(row, GroupKey));
        QStringList texts;
        for (const TReportColumn& column : Columns) {
            const bool repeated = sameGroup && BlankRepeats.contains(column.Field) &&
                                  value(*previous, column.Field) == value(row, column.Field);
            texts.append(repeated ? QString() : value(row, column.Field));
        }
        cells(texts);
        previous = &row;
    }
    footer(c);
}

void TReportForm::Preview(QWidget* parent) const {
    // The callback holds `this`, so the report must live until the preview has finished painting.
    mavu::host::UiDriver::instance().printPreview(parent, Caption.isEmpty() ? Title : Caption,
                                                  [this](QPrinter* printer) { Paint(printer); });
}

bool TReportForm::Print(QWidget*) const {
    if (!PrinterInstalled())
        return false;
    QPrinter printer(QPrinterInfo::defaultPrinter());
    Paint(&printer);
    return true;
}

TFrmRolePrint::TFrmRolePrint() {
    Title = QStringLiteral("人员权限清单");
    GroupLabel = QStringLiteral("角色名称：");
    GroupKey = QStringLiteral("L_ROLE_ID");
    GroupName = QStringLiteral("VC_ROLE_NAME");
    Columns = {{QStringLiteral("系统名称"), QStringLiteral("VC_ITEM_NAME"), 3},
               {QStringLiteral("菜单编号"), QStringLiteral("VC_MENU_NO"), 2},
               {QStringLiteral("菜单名称"), QStringLiteral("VC_MENU_NAME"), 4},
               {QStringLiteral("附加权限"), QStringLiteral("VC_REMARKS"), 4}};
}

bool PrinterInstalled() {
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        return true;
    ShowInfoBox(QStringLiteral("对不起，您的机器没有安装打印机。请安装打印机后重试！"));
    return false;
}
