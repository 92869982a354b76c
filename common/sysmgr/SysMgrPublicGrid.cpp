// The login operator's font choice for a grid.
#include "common/sysmgr/SysMgrPublic.h"

#include <memory>

#include <QHeaderView>
#include <QTableView>

#include "common/comm/SharedHelpers.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/QMQuery.h"

using mavu::common::loginOperator;

namespace {

// Changes just the point size in copies of the current fonts, so family and style stay. The header
// is a widget with its own font and is set separately. The width change is relative to each
// column's present width: 80 pixels become 90 with 10 and 70 with -10.
void applyGridFont(QTableView* grid, int pointSize, int widthChange) {
    QFont font = grid->font();
    font.setPointSize(pointSize);
    grid->setFont(font);
    QHeaderView* header = grid->horizontalHeader();
    QFont headerFont = header->font();
    headerFont.setPointSize(pointSize);
    header->setFont(headerFont);
    for (int column = 0; column < header->count(); ++column) {
        grid->setColumnWidth(column, grid->columnWidth(column) + widthChange);
    }
}

} // namespace

void SaveGridFontSize(bool large, const QString& key, QTableView* grid) {
    const QString value = large ? QStringLiteral("2") : QStringLiteral("1");
    const QString operatorNo = QString::number(loginOperator());
    const QString keyConditions =
        QStringLiteral(" and vc_key_no1=") + QuotedStr(key) + QStringLiteral(" and vc_key_no2='FONT' ");
    // The lookup and the update share this condition, so the row tested is the row changed.
    const QString where = QStringLiteral(" where l_role_id='-1' and l_operator_no=") + operatorNo + keyConditions;
    // This lookup stands outside the try block: an exception from it leaves the function before
    // any font changes.
    const bool exists = !ExecuteSQLQuery(QStringLiteral("Select * From TOPCONFIGURE") + where)->IsEmpty();
    try {
        if (exists) {
            ExecuteSQLCmd(QStringLiteral("Update TOPCONFIGURE Set vc_key_value='") + value + QStringLiteral("'") +
                          where);
        } else {
            // Writes the same role -1, operator, key and 'FONT' that the condition above compares,
            // so the next call finds this row and updates it.
            ExecuteSQLCmd(QStringLiteral("Insert Into TOPCONFIGURE (l_role_id,l_operator_no,vc_key_no1,vc_key_no2,"
                                         "vc_key_value,c_key_status)") +
                          QStringLiteral(" Values(-1,") + operatorNo + QStringLiteral(",") + QuotedStr(key) +
                          QStringLiteral(",'FONT','") + value + QStringLiteral("','2')"));
        }
    } catch (const MavuError&) {
        // The choice still applies to this session.
    }
    applyGridFont(grid, large ? 11 : 9, large ? 10 : -10);
}
