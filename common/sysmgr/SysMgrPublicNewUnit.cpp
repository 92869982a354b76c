// Statements that set up a new asset unit, repair a fund's defaults and wrap a batch as one block.
#include "common/sysmgr/SysMgrPublic.h"

#include <QRegularExpression>

#include "common/comm/SharedHelpers.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "platform/base/MavuError.h"
#include "platform/memtable/Tabmem.h"

using mavu::common::loginOperator;

namespace {

/// The columns of the first-day row after l_date, l_asset_id and l_fund_id; all amounts start at 0 but the ratio.
const QStringList kAssetDayAmounts{QStringLiteral("en_begin_cash"),
                                   QStringLiteral("en_current_cash"),
                                   QStringLiteral("en_frozen_balance"),
                                   QStringLiteral("en_unfrozen_balance"),
                                   QStringLiteral("en_basic_frozen_balance"),
                                   QStringLiteral("en_prebuy_balance"),
                                   QStringLiteral("en_presale_balance"),
                                   QStringLiteral("en_buy_balance"),
                                   QStringLiteral("en_sale_balance"),
                                   QStringLiteral("en_temp_frozen_balance"),
                                   QStringLiteral("en_temp_unfrozen_balance"),
                                   QStringLiteral("en_t1_temp_frozen_balance"),
                                   QStringLiteral("en_t1_frozen_balance"),
                                   QStringLiteral("en_stock_asset"),
                                   QStringLiteral("en_bond_asset"),
                                   QStringLiteral("en_fund_asset"),
                                   QStringLiteral("en_hg_asset"),
                                   QStringLiteral("en_warrant_asset"),
                                   QStringLiteral("en_accumulate_profit"),
                                   QStringLiteral("en_other_asset"),
                                   QStringLiteral("en_buy_unsettle_balance"),
                                   QStringLiteral("en_sale_unsettle_balance"),
                                   QStringLiteral("en_ratio"),
                                   QStringLiteral("en_futures_balance"),
                                   QStringLiteral("en_futures_deposit"),
                                   QStringLiteral("en_futures_prepare"),
                                   QStringLiteral("en_asset_value_yesterday"),
                                   QStringLiteral("en_futures_asset")};

QString firstDayRowSQL(int fundId, int assetId) {
    QStringList values;
    // The values are built from the same list as the column names, so a column added there gets
    // its 0 here and both lists stay equally long. Only en_ratio starts at 100.
    for (const QString& column : kAssetDayAmounts) {
        values.append(column == u"en_ratio" ? QStringLiteral("100") : QStringLiteral("0"));
    }
    return QStringLiteral(" insert into tassetday (l_date, l_asset_id, l_fund_id, ") +
           kAssetDayAmounts.join(QStringLiteral(", ")) + QStringLiteral(") values (sf_init_date, ") +
           QString::number(assetId) + QStringLiteral(", ") + QString::number(fundId) + QStringLiteral(", ") +
           values.join(QStringLiteral(", ")) + QStringLiteral(");");
}

/// The integer ids of a comma-separated list; a non-number raises MavuError naming its source.
std::vector<int> integerList(const QString& text, const QString& source) {
    // Every item must parse as an int before it can become part of a statement. "3, 5,,8" gives 3,
    // 5 and 8, since empty items are skipped and spaces trimmed; "3,x" or a number too large for
    // int raises the error. An empty text gives no ids.
    std::vector<int> ids;
    for (const QString& item : text.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int id = item.trimmed().toInt(&ok);
        if (!ok) {
            throw MavuError(source + QStringLiteral("不是数字列表:") + text);
        }
        ids.push_back(id);
    }
    return ids;
}

/// The operators of the roles listed in parameter 60233.
std::vector<int> roleOperators() {
    const std::vector<int> roles = integerList(GetSysParameter(60233, QString()), QStringLiteral("系统参数60233"));
    // Returns before the query is built, because an empty IN list is not valid SQL.
    if (roles.empty()) {
        return {};
    }
    const QString operators =
        QryFieldToString(QStringLiteral(" select t.l_operator_no from toprolerights t where t.l_role_id  in ( ") +
                             TIdSet::Ids(roles).Text() + QStringLiteral(")"),
                         0, QStringLiteral(","));
    // The text "0" is taken as no operators, so GetNewAssetSQL then adds no role rights.
    return operators == u"0" ? std::vector<int>() : integerList(operators, QStringLiteral("toprolerights"));
}

/// The rights of the operators on the fund, the asset unit and its combis.
QString rightsOnAllLayers(int fundId, int assetId, const TIdSet& operators, const QString& rights) {
    // The statements go from the fund down to the combis, because with empty rights a layer takes
    // over those of the layer above. The combis are given as a select instead of ids, so those
    // inserted earlier in the same batch are found when it runs.
    return GetOperatorRightSQL(1, TIdSet::Ids({fundId}), operators, rights) +
           GetOperatorRightSQL(2, TIdSet::Ids({assetId}), operators, rights) +
           GetOperatorRightSQL(3, TIdSet::CombisOfAsset(assetId), operators, rights);
}

/// The update that points a fund's default column at a usable unit when the current one is not (or is 0).
/// `usable` is the condition on the unit table's rows; `given` the unit to prefer (0 for none), else the first
/// usable unit of the fund, else 0. It reads the tables when it runs, so it sees the statements before it.
QString repairDefault(int fundId, const QString& column, const QString& table, const QString& idColumn,
                      const QString& usable, int given) {
    const QString fund = QString::number(fundId);
    // With given 0 and fund 5 the new value is the smallest usable id among the units of fund 5,
    // or 0 when there is none. A given unit is written without testing it against the usable
    // condition.
    const QString unit = given != 0 ? QString::number(given)
                                    : QStringLiteral("nvl((select min(") + idColumn + QStringLiteral(") from ") +
                                          table + QStringLiteral(" where l_fund_id = ") + fund +
                                          QStringLiteral(" and ") + usable + QStringLiteral("), 0)");
    // The inner select refers to the default currently stored in tfundinfo. A default that still
    // names a usable unit is therefore kept, even when another unit is given.
    return QStringLiteral(" update tfundinfo set ") + column + QStringLiteral(" = ") + unit +
           QStringLiteral(" where l_fund_id = ") + fund + QStringLiteral(" and not exists (select 1 from ") + table +
           QStringLiteral(" where ") + idColumn + QStringLiteral(" = tfundinfo.") + column + QStringLiteral(" and ") +
           usable + QStringLiteral(");");
}

} // namespace

QString GetNewAssetSQL(std::optional<int> groupId, int fundId, int assetId) {
    const QString fund = QString::number(fundId);
    // The default combis are inserted early because the rights statements further down select the
    // combis of this asset unit. The insert reads tasset, so the unit's own row must exist before
    // the batch runs, or no combis are created.
    QString sql = firstDayRowSQL(fundId, assetId) + GetDefaultCombiSQL(groupId, fundId, assetId);
    sql += GetSysParameter(60025, true) ? QStringLiteral(" sp_refresh_entrustholder(") + fund + QStringLiteral(");")
                                        : GetDeleteEntrustHolderSQL(fundId);
    // A procedure call written like this is valid only inside a PL/SQL block, so the batch has to
    // run as one, for example through WrapSQLBlock.
    sql += QStringLiteral(" sp_refresh_tradeseat(") + fund + QStringLiteral(");");
    const int login = loginOperator();
    // With 20401 on, the trading operators and the login operator get inherited rights on all
    // three layers. Otherwise only the login operator can get them here, on the asset unit and its
    // combis but not on the fund, and only when its c_carightaddbyf is "1".
    if (GetSysParameter(20401, false)) {
        sql += rightsOnAllLayers(fundId, assetId, TIdSet::TradeOperatorsAndLogin(), QString());
    } else if (OperatorA(login).c_carightaddbyf == u"1") {
        const TIdSet self = TIdSet::Ids({login});
        sql += GetOperatorRightSQL(2, TIdSet::Ids({assetId}), self, QString()) +
               GetOperatorRightSQL(3, TIdSet::CombisOfAsset(assetId), self, QString());
    }
    // Reads the database while the text is still being built, so a malformed parameter 60233
    // raises its error before any statement of the batch has run. These operators get right "1" in
    // addition to whatever the branch above added.
    const std::vector<int> roleMembers = roleOperators();
    if (!roleMembers.empty()) {
        sql += rightsOnAllLayers(fundId, assetId, TIdSet::Ids(roleMembers), QStringLiteral("1"));
    }
    // Comes last so that it copies the asset-unit rights that the statements before it have
    // written.
    return sql + GetCombiAssetRightSQL(0, assetId);
}

QString GetDefaultCombiSQL(std::optional<int> groupId, int fundId, int assetId) {
    // Templates are taken only from this group, and only if tgroupfundcombi links the group to the
    // fund; otherwise the statement inserts nothing.
    const QString group = QString::number(groupId.value_or(-1));
    // The number is built here: Oracle's lpad would cut an id of more than four digits.
    const QString combiNoPrefix = QStringLiteral("N") + QString::number(assetId).rightJustified(4, u'0') + u'_';
    // The select list follows the insert's column list position by position, so a column added to
    // one needs its value at the same place in the other.
    return QStringLiteral(
               " insert into tcombi (l_combi_id, l_fund_id, vc_combi_no, vc_combi_name, c_combi_class, l_asset_id, "
               "l_setup_date, l_end_date, c_combi_status, en_remark, vc_remark, c_invest_type, vc_stocktype_right, "
               "vc_entrdire_right, l_param_id, c_join_distribute, vc_permit_busin_class, c_futures_invest_type) "
               "select seqcombiid.nextval, a.l_fund_id, '") +
           combiNoPrefix +
           QStringLiteral("' || b.vc_model_code, a.vc_asset_name || '_' || b.vc_model_name, b.c_combi_class, "
                          "a.l_asset_id, sf_init_date, 0, '1', 0, '', b.c_invest_type, b.vc_stocktype_right, "
                          "b.vc_entrdire_right, b.l_param_id, '1', b.vc_permit_busin_class, b.c_futures_invest_type "
                          "from tasset a, tcombibaseparam b where a.l_asset_id = ") +
           QString::number(assetId) + QStringLiteral(" and a.l_fund_id = ") + QString::number(fundId) +
           QStringLiteral(" and b.l_product_id = ") + group +
           QStringLiteral(" and exists (select 1 from tgroupfundcombi c where c.l_group_id = b.l_product_id and "
                          "c.l_fund_id = a.l_fund_id) order by b.l_param_id;");
}

QString GetDefaultAssetCombiSQL(int fundId, int assetId) {
    // A missing status counts as '1' and so as usable; only status '2' rules a unit out. Combis
    // with c_futures_invest_type 'c' are excluded too. The asset unit can be given by the caller,
    // whereas the combi is always the first usable one.
    return repairDefault(fundId, QStringLiteral("l_default_asset"), QStringLiteral("tasset"),
                         QStringLiteral("l_asset_id"), QStringLiteral("nvl(c_asset_status, '1') <> '2'"), assetId) +
           repairDefault(
               fundId, QStringLiteral("l_default_combi"), QStringLiteral("tcombi"), QStringLiteral("l_combi_id"),
               QStringLiteral("nvl(c_combi_status, '1') <> '2' and nvl(c_futures_invest_type, ' ') <> 'c'"), 0);
}

QString GetDeleteEntrustHolderSQL(int fundId) {
    const QString fund = QString::number(fundId);
    // Removes the holder rows whose base combi is no longer among the fund's combis; rows with
    // base combi -1 are kept. In the batch of a new asset unit this runs after the default combis
    // are inserted, so they count as existing.
    return QStringLiteral(" delete from tentruststockholder where l_fund_id =") + fund +
           QStringLiteral(" and l_basecombi_id<>-1 and l_basecombi_id not in (select l_combi_id from tcombi where "
                          "l_fund_id=") +
           fund + QStringLiteral(");");
}

QString WrapSQLBlock(const QString& sql) {
    // The word boundary keeps a text that starts with a longer word, such as "beginning", from
    // passing as a block.
    static const QRegularExpression block(QStringLiteral("^(begin|declare)\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    // A text that is already a block gets no commit or rollback here and has to bring its own. The
    // test ignores leading spaces, but the text is returned untrimmed.
    if (sql.isEmpty() || block.match(sql.trimmed()).hasMatch()) {
        return sql;
    }
    // The text is followed directly by the commit, so its last statement must end with ";". The
    // raise after the rollback passes the database error on to the caller instead of hiding it.
    return QStringLiteral(" begin ") + sql +
           QStringLiteral(" commit; exception when others then rollback; raise; end;");
}
