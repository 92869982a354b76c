#include "platform/controls/PrintDBGridEh.h"

#include <QTextDocument>

#include "platform/controls/DBGridEh.h"
#include "platform/host/UiDriver.h"

TPrintDBGridEh::TPrintDBGridEh(TDBGridEh* grid, QObject* parent) : QObject(parent), m_grid(grid) {}

void TPrintDBGridEh::Preview() {
    QString html =
        QStringLiteral("<div style=\"font-family:'%1';font-size:%2pt;color:%3\" align=center>")
            .arg(TitleFont.family())
            .arg(TitleFont.pointSize())
            .arg(TitleColor.name()) +
        Title.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")) +
        QStringLiteral("</div><table width=100%><tr><td>%1</td><td align=center>%2</td><td "
                       "align=right>%3</td></tr></table><table border=1 cellspacing=0 width=100%><tr>")
            .arg(LeftSubtitle.toHtmlEscaped(), CenterSubtitle.toHtmlEscaped(), RightSubtitle.toHtmlEscaped());
    const QList<TColumnEh>& columns = m_grid->Columns();
    for (const TColumnEh& column : columns) {
        if (column.Printed && column.Visible) {
            html += QStringLiteral("<th>") + column.Caption.toHtmlEscaped() + QStringLiteral("</th>");
        }
    }
    html += QStringLiteral("</tr>");
    for (int row = 0; row < m_grid->Records()->rowCount(); ++row) {
        html += QStringLiteral("<tr>");
        for (int i = 0; i < columns.size(); ++i) {
            if (columns[i].Printed && columns[i].Visible) {
                html += QStringLiteral("<td>") + m_grid->Records()->displayText(row, i).toHtmlEscaped() +
                        QStringLiteral("</td>");
            }
        }
        html += QStringLiteral("</tr>");
    }
    QTextDocument document;
    document.setHtml(html + QStringLiteral("</table>"));
    mavu::host::UiDriver::instance().printPreview(m_grid, Title, document);
}
