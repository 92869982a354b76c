// Statements that copy a security's row into the per-date market table.
#include "common/sysmgr/SysMgrPublic.h"

#include <memory>

#include <QRegularExpression>

#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/QMQuery.h"

namespace {

/// An unquoted table name; anything else would change the statements around it.
const QRegularExpression kTableName(QStringLiteral("^[A-Za-z][A-Za-z0-9_$#]*$"));

/// The statements' texts of one source table: the column lists and the condition every where clause ends
/// with (" and " + condition, or nothing).
struct TMarketCopy {
    QString table;
    QString insertColumns;
    QString selectColumns;
    QString condition;

    // The insert and select lists pair up by position, so both must name the columns in the same
    // order. The statement ends with ";" so that further ones can follow it in the same text.
    QString copyStatement(const QString& quotedCode) const {
        return QStringLiteral(" insert into tstockmarketinfo   (") + insertColumns + QStringLiteral(")         ") +
               QStringLiteral("select ") + selectColumns + QStringLiteral(" from ") + table +
               QStringLiteral(" where ") + QStringLiteral("   vc_inter_code =    ") + quotedCode + condition +
               QStringLiteral(";");
    }
};

/// The copy of the security's row and, with parameter 60113, the renewal of its assigned code's row.
QString marketInfoStatements(const QString& interCode, const TMarketCopy& copy) {
    // The security's own copy comes first in every result; the steps below decide whether its
    // assigned code's row is renewed as well.
    QString sql = copy.copyStatement(QuotedStr(interCode));
    if (!GetSysParameter(60113, true)) {
        return sql;
    }
    // A security that is its own assigned code gives no row here, since the copy above already
    // covers it. The condition is appended to this aliased select and to the unaliased statements
    // alike, so its columns should be named without a table prefix.
    const std::unique_ptr<TQMQuery> query =
        ExecuteSQLQuery(QStringLiteral(" select a.vc_assign_code,a.l_date from ") + copy.table +
                        QStringLiteral(" a where a.vc_inter_code=") + QuotedStr(interCode) +
                        QStringLiteral(" and a.vc_inter_code<>a.vc_assign_code ") + copy.condition);
    if (query->IsEmpty()) {
        return sql;
    }
    const TField* assignCode = query->FieldByName(QStringLiteral("vc_assign_code"));
    const TField* date = query->FieldByName(QStringLiteral("l_date"));
    // Without a code there is nothing to copy, and without a date the delete below could not name
    // its row.
    if (assignCode->AsString().isEmpty() || date->IsNull()) {
        return sql;
    }
    const QString quotedAssign = QuotedStr(assignCode->AsString());
    // The delete runs before the copy, so the assigned code's row of that date is replaced instead
    // of being added a second time. The condition is used on tstockmarketinfo here, so its columns
    // must exist there as well as in the source table.
    return sql + QStringLiteral(" delete from tstockmarketinfo where vc_inter_code = ") + quotedAssign +
           QStringLiteral(" and l_date = ") + QString::number(date->AsInteger()) + copy.condition +
           QStringLiteral(";") + copy.copyStatement(quotedAssign);
}

} // namespace

QString GetStockMarketInfoSQL(const QString& interCode) {
    // The column list is read from the database at each call, so every column of tstockinfo must
    // also exist in tstockmarketinfo.
    const QString columns = QryFieldToString(
        QStringLiteral(
            "select column_name from user_tab_columns  where table_name = 'TSTOCKINFO' order by column_name "),
        0, QStringLiteral(","));
    return marketInfoStatements(interCode, {QStringLiteral("tstockinfo"), columns, columns, QString()});
}

QString GetTableMarketInfoSQL(const QString& interCode, const QString& tableName, const QString& condition) {
    // The name goes into the statements without quotes, so it is checked before the first query is
    // built with it.
    if (!kTableName.match(tableName).hasMatch()) {
        throw MavuError(QStringLiteral("[GetTableMarketInfoSQL]表名无效:") + tableName);
    }
    const QString columns = QryFieldToString(QStringLiteral("select column_name from user_tab_columns  where "
                                                            "table_name = UPPER('") +
                                                 tableName + QStringLiteral("')order by column_name "),
                                             0, QStringLiteral(","));
    // Only the select list gets the decode expression; the insert list keeps the plain column
    // name. The search text is in capitals, as the dictionary view returns unquoted names.
    QString selectColumns = columns;
    selectColumns.replace(
        QStringLiteral("VC_TRADE_CURRENCY_NO"),
        QStringLiteral(" decode ( vc_trade_currency_no , null , vc_currency_no,vc_trade_currency_no) "));
    // " and " is put in front in every case, so the condition must not be empty.
    return marketInfoStatements(interCode, {tableName, columns, selectColumns, QStringLiteral(" and ") + condition});
}
