#include "structure/CombiMgntSQL.h"

#include "common/qmComm.h"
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

/// " and <prefix>l_operator_no = <login operator>" when only the operator's own groups count.
QString ownerCondition(const QString& prefix, bool ownOnly) {
    return ownOnly ? QStringLiteral(" and ") + prefix + QStringLiteral("l_operator_no = ") + GetLoginOperNo()
                   : QString();
}

} // namespace

QString StatusList(bool hideExpired, bool hideFrozen) {
    return QStringLiteral("'1'") + (hideExpired ? QString() : QStringLiteral(",'2'")) +
           (hideFrozen ? QString() : QStringLiteral(",'3'"));
}

QString GroupTreeSQL(const QString& groupType, bool ownOnly) {
    return QStringLiteral("select l_group_id, vc_group_name from taccountgroup where c_group_type = ") +
           QuotedStr(groupType) + ownerCondition(QString(), ownOnly) + QStringLiteral(" order by vc_group_name");
}

QString GroupMemberSQL(const QString& groupType, bool ownOnly) {
    return QStringLiteral("select a.l_group_id, b.l_fund_id from taccountgroup a, tgroupfundcombi b "
                          "where b.l_group_id = a.l_group_id and a.c_group_type = ") +
           QuotedStr(groupType) + ownerCondition(QStringLiteral("a."), ownOnly) +
           QStringLiteral(" order by b.l_fund_id");
}

QString AccountTreeSQL() {
    return QStringLiteral("select l_fund_id, l_account_id, vc_account_name, c_account_status from taccount "
                          "order by l_fund_id, l_account_id");
}

QString AssetTreeSQL(bool accountLevel, const QString& statuses) {
    return QStringLiteral("select a.l_fund_id, a.l_asset_id, a.vc_asset_name, a.l_account_id, a.c_asset_status "
                          "from tasset a where ") +
           Asset().GetRightLimitSQL(QStringLiteral("a.l_asset_id"), QStringLiteral("1")) +
           QStringLiteral(" and a.c_asset_status in (") + statuses + u')' +
           (accountLevel ? QStringLiteral(" and a.l_account_id is not null order by a.l_account_id, a.l_asset_id")
                         : QStringLiteral(" order by a.l_fund_id, a.l_asset_id"));
}

QString CombiTreeSQL(const QString& statuses) {
    return QStringLiteral("select a.l_combi_id, a.l_fund_id, c.l_account_id, a.vc_combi_no, a.vc_combi_name, "
                          "a.c_combi_class, a.l_asset_id, a.c_combi_status, a.c_invest_type, a.vc_stocktype_right, "
                          "a.vc_entrdire_right from tcombi a, tfundinfo b, tasset c, taccount d "
                          "where b.l_fund_id = a.l_fund_id and c.l_asset_id = a.l_asset_id "
                          "and d.l_account_id (+) = c.l_account_id and ") +
           Combi().GetRightLimitSQL(QStringLiteral("a.l_combi_id"), QStringLiteral("1")) +
           QStringLiteral(" and a.c_combi_status in (") + statuses +
           QStringLiteral(") order by a.l_fund_id, a.l_asset_id, a.l_combi_id");
}

QString GroupPageSQL(int groupId, const QString& groupType, bool ownOnly, const QString& noneFunds) {
    if (groupId == kNoGroupId) {
        QString ids = noneFunds;
        ids.chop(ids.endsWith(u',') ? 1 : 0);
        return QStringLiteral("select -1000 l_group_id, '无' vc_group_name, 1000 l_operator_no, l_fund_id "
                              "from tfundinfo where l_fund_id in (") +
               (ids.isEmpty() ? QStringLiteral("null") : ids) + QStringLiteral(") order by l_fund_id");
    }
    return QStringLiteral("select distinct a.l_group_id, a.vc_group_name, a.l_operator_no, b.l_fund_id "
                          "from taccountgroup a, tgroupfundcombi b, topfundright c, tfundinfo d "
                          "where b.l_group_id = a.l_group_id and c.l_fund_id = b.l_fund_id "
                          "and d.l_fund_id = b.l_fund_id and a.l_group_id = ") +
           QString::number(groupId) + QStringLiteral(" and a.c_group_type = ") + QuotedStr(groupType) +
           ownerCondition(QStringLiteral("a."), ownOnly) + QStringLiteral(" and c.l_operator_no = ") +
           GetLoginOperNo() +
           QStringLiteral(" and instr(c.vc_rights, '1') > 0 and d.c_fund_status not in ('5', '6') "
                          "order by b.l_fund_id");
}

QString CombiListSQL(const QString& fundId, const QString& accountId, const QString& assetId, const QString& statuses) {
    const auto keyCondition = [](const char* column, const QString& key) {
        bool number = false;
        const int id = key.toInt(&number);
        return !number || id == -1
                   ? QString()
                   : QStringLiteral(" and ") + QLatin1String(column) + QStringLiteral(" = ") + QString::number(id);
    };
    return QStringLiteral(
               "select a.l_combi_id, a.l_fund_id, a.vc_combi_no, a.vc_combi_name, a.c_combi_class, a.l_asset_id, "
               "a.c_combi_status, a.c_invest_type, a.vc_combi_identifier, a.vc_stocktype_right, a.vc_entrdire_right, "
               "a.l_param_id, a.l_exponent_id, a.vc_permit_market, a.vc_permit_busin_class, "
               "a.c_futures_invest_type, a.vc_remark vc_combi_remarks, b.vc_asset_name, b.l_account_id, "
               "b.vc_remarks vc_asset_remarks, c.vc_fund_name, p.c_cal_type, p.c_coeficient_class, "
               "nvl(s.stockcount, 0) stockcount "
               "from tcombi a, tasset b, tfundinfo c, tcombibaseparam p, "
               "(select l_param_id, count(*) stockcount from tcombidetailparam group by l_param_id) s "
               "where b.l_asset_id = a.l_asset_id and c.l_fund_id = a.l_fund_id "
               "and p.l_param_id (+) = a.l_param_id and s.l_param_id (+) = a.l_param_id") +
           keyCondition("a.l_fund_id", fundId) + keyCondition("b.l_account_id", accountId) +
           keyCondition("a.l_asset_id", assetId) + QStringLiteral(" and a.c_combi_status in (") + statuses +
           QStringLiteral(") and ") + Combi().GetRightLimitSQL(QStringLiteral("a.l_combi_id"), QStringLiteral("1")) +
           QStringLiteral(" order by a.l_fund_id, a.l_asset_id, a.l_combi_id");
}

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
