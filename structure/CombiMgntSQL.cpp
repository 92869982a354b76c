#include "structure/CombiMgntSQL.h"

#include "platform/base/QuotedStr.h"
#include "platform/memtable/Tabmem.h"

namespace {

/// " and instr(column, 'text') > 0": the column holds the text literally; nothing for an empty text.
QString containsCondition(const QString& column, const QString& text) {
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? QString()
                             : QStringLiteral(" and instr(") + column + QStringLiteral(", ") + QuotedStr(trimmed) +
                                   QStringLiteral(") > 0");
}

} // namespace

QString LocateCombiSQL(const QString& filter, bool accountLevel, const QString& fundName, const QString& assetName,
                       const QString& combiName) {
    const QString query = QStringLiteral("1");
    return QStringLiteral("select a.l_fund_id, b.vc_fund_name, c.l_account_id, d.vc_account_name, a.l_asset_id, "
                          "c.vc_asset_name, a.l_combi_id, a.vc_combi_name, a.vc_stocktype_right, a.vc_entrdire_right "
                          "from tcombi a, tfundinfo b, tasset c, taccount d where b.l_fund_id = a.l_fund_id "
                          "and c.l_asset_id = a.l_asset_id and d.l_account_id (+) = c.l_account_id and ") +
           FundInfo().GetRightLimitSQL(QStringLiteral("a.l_fund_id"), query) + QStringLiteral(" and ") +
           Asset().GetRightLimitSQL(QStringLiteral("a.l_asset_id"), query) + QStringLiteral(" and ") +
           Combi().GetRightLimitSQL(QStringLiteral("a.l_combi_id"), query) +
           (filter == u"1" ? QStringLiteral(" and a.c_combi_status = '1'") : QString()) +
           (accountLevel ? QStringLiteral(" and c.l_account_id is not null") : QString()) +
           containsCondition(QStringLiteral("b.vc_fund_name"), fundName) +
           containsCondition(QStringLiteral("c.vc_asset_name"), assetName) +
           containsCondition(QStringLiteral("a.vc_combi_name"), combiName) +
           QStringLiteral(" and b.c_fund_status <> '5' order by a.l_fund_id, c.l_account_id, a.l_asset_id, "
                          "a.l_combi_id");
}
