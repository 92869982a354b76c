// Statements that copy a security's row into the per-date market table.
#include "common/SysMgrPublic.h"

#include <memory>

#include "common/SysPublic.h"
#include "common/Z9Public.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/QMQuery.h"

namespace {

/// Source tables with the columns of the security table.
const QStringList kSourceTables{QStringLiteral("tstockinfo"), QStringLiteral("thisstockinfo")};

QString copyStatement(const QString& quotedCode, const QString& table, const QString& insertColumns,
                      const QString& selectColumns) {
    return QStringLiteral(" insert into tstockmarketinfo   (") + insertColumns + QStringLiteral(")         ") +
           QStringLiteral("select ") + selectColumns + QStringLiteral(" from ") + table + QStringLiteral(" where ") +
           QStringLiteral("   vc_inter_code =    ") + quotedCode + QStringLiteral(";");
}

/// The copy of the security's row and, with parameter 60113, the renewal of its assigned code's row.
QString marketInfoStatements(const QString& interCode, const QString& table, const QString& insertColumns,
                             const QString& selectColumns) {
    QString sql = copyStatement(QuotedStr(interCode), table, insertColumns, selectColumns);
    if (!GetSysParameter(60113, true)) {
        return sql;
    }
    const std::unique_ptr<TQMQuery> query =
        ExecuteSQLQuery(QStringLiteral(" select a.vc_assign_code,a.l_date from ") + table +
                        QStringLiteral(" a where a.vc_inter_code=") + QuotedStr(interCode) +
                        QStringLiteral(" and a.vc_inter_code<>a.vc_assign_code "));
    if (query->IsEmpty()) {
        return sql;
    }
    const TField* assignCode = query->FieldByName(QStringLiteral("vc_assign_code"));
    const TField* date = query->FieldByName(QStringLiteral("l_date"));
    if (assignCode->AsString().isEmpty() || date->IsNull()) {
        return sql;
    }
    const QString quotedAssign = QuotedStr(assignCode->AsString());
    return sql + QStringLiteral(" delete from tstockmarketinfo where vc_inter_code = ") + quotedAssign +
           QStringLiteral(" and l_date = ") + QString::number(date->AsInteger()) + QStringLiteral(";") +
           copyStatement(quotedAssign, table, insertColumns, selectColumns);
}

} // namespace

QString GetStockMarketInfoSQL(const QString& interCode) {
    const QString columns = QryFieldToString(
        QStringLiteral(
            "select column_name from user_tab_columns  where table_name = 'TSTOCKINFO' order by column_name "),
        0, QStringLiteral(","));
    return marketInfoStatements(interCode, QStringLiteral("tstockinfo"), columns, columns);
}

QString GetTableMarketInfoSQL(const QString& interCode, const QString& tableName) {
    const QString table = tableName.toLower();
    if (!kSourceTables.contains(table)) {
        throw MavuError(QStringLiteral("[GetTableMarketInfoSQL]不支持的来源表:") + tableName);
    }
    const QString columns = QryFieldToString(QStringLiteral("select column_name from user_tab_columns  where "
                                                            "table_name = UPPER('") +
                                                 table + QStringLiteral("')order by column_name "),
                                             0, QStringLiteral(","));
    QString selectColumns = columns;
    selectColumns.replace(
        QStringLiteral("VC_TRADE_CURRENCY_NO"),
        QStringLiteral(" decode ( vc_trade_currency_no , null , vc_currency_no,vc_trade_currency_no) "));
    return marketInfoStatements(interCode, table, columns, selectColumns);
}
