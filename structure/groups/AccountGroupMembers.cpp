/*
 * Decides whether a fund's unit or combi may join or leave an account group and writes the
 * statements that do it. A group type's attributes steer everything: they are read first,
 * CheckMemberAdd picks a rule set from them, and MemberAddSQL or MemberDeleteSQL then produces the
 * text. The checks query the database at once, while the SQL builders return fragments with stored
 * procedure calls that are valid only inside a begin/end block run by the caller. Rows chosen
 * together are passed as a separate list, because the database does not hold them yet.
 */
#include "structure/groups/AccountGroupMembers.h"

#include <algorithm>
#include <memory>

#include "common/comm/qmComm.h"
#include "common/sysmgr/SysMgrPublic.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "platform/base/QuotedStr.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

QString num(int value) {
    return QString::number(value);
}

QString fundName(int fund) {
    return FundInfoA(fund).vc_fund_name;
}

// No matching row gives attributes with their defaults, so an unknown type or group is not
// reported as an error here.
TGroupTypeAttrs readAttrs(const QString& sql) {
    const std::unique_ptr<TQMQuery> query = ExecuteSQLQuery(sql);
    TGroupTypeAttrs attrs;
    if (query->IsEmpty()) {
        return attrs;
    }
    const auto field = [&](const char* name) { return query->FieldByName(QString::fromLatin1(name))->AsString(); };
    attrs.Type = field("c_group_type");
    attrs.Name = field("vc_type_name");
    attrs.Layer = field("c_layer");
    attrs.SingleOwn = field("c_single_own");
    attrs.SelfCreatUse = field("c_self_creatuse");
    attrs.CombiParam = field("c_combi_param");
    // Looked up as an optional field because the query of ReadGroupTypeOfGroup does not select it;
    // FundTypes then keeps its default, while ReadGroupType fills it.
    if (const TField* fundTypes = query->FindField(QStringLiteral("vc_fund_types"))) {
        attrs.FundTypes = fundTypes->AsString();
    }
    return attrs;
}

int count(const QString& sql) {
    return ExecuteSQL(sql).toInt();
}

/// The operators of the roles that system parameter 60233 names, as a ','-list.
QString roleOperators() {
    // The parameter's value is read inside the query and both sides are wrapped in commas, so role
    // 3 matches "3,8" but not "13,8".
    return QryFieldToString(
        QStringLiteral(" select distinct t.l_operator_no from toprolerights t where instr (','||(select vc_value from "
                       "tsysparameter  where l_serial_no=60233)||',',','||t.l_role_id||',' )>0"),
        0, QStringLiteral(","));
}

// Skips empty entries, so a doubled or trailing comma adds no id. An entry that is not a number
// becomes 0.
std::vector<int> idList(const QString& text) {
    std::vector<int> ids;
    for (const QString& id : text.split(u',', Qt::SkipEmptyParts)) {
        ids.push_back(id.toInt());
    }
    return ids;
}

/// The already-exists refusal of a shared type's member, by the type's level.
QString existsMessage(const TGroupTypeAttrs& type, const TMemberKey& member) {
    QString text = GetFundCaption() + u'[' + num(member.Fund) + u':' + fundName(member.Fund) + u']';
    // Layer "2" adds the unit and "3" the combi; any other layer leaves the fund alone in the
    // message.
    if (type.Layer == u"2") {
        text += QStringLiteral("资产单元[") + AssetA(member.Asset).vc_asset_name + u']';
    } else if (type.Layer == u"3") {
        text += QStringLiteral("组合[") + CombiA(member.Combi).vc_combi_name + u']';
    }
    return text + QStringLiteral("已存在！");
}

QString usedByOtherMessage(const TGroupTypeAttrs& type, const TMemberKey& member) {
    QString text = GetFundCaption() + u'[' + num(member.Fund) + u':' + fundName(member.Fund) + u']';
    if (type.Layer == u"2") {
        text += QStringLiteral(",资产单元[") + num(member.Asset) + u':' + AssetA(member.Asset).vc_asset_name + u']';
    } else if (type.Layer == u"3") {
        text += QStringLiteral(",组合[") + num(member.Combi) + u':' + CombiA(member.Combi).vc_combi_name + u']';
    }
    return text + QStringLiteral(" 已被其它") + type.Name + QStringLiteral("使用！\r\n");
}

TMemberCheck refuse(const QString& message) {
    return {false, message};
}

// A member may be in a group only once, whatever the type. The tests beyond that, against other
// groups, apply just to types with SingleOwn "1" and SelfCreatUse "0".
TMemberCheck checkSharedAdd(const TGroupTypeAttrs& type, const TMemberKey& m, const QList<TTickedMember>& ticked) {
    if (const TMemberCheck exists = CheckMemberExists(type, m); !exists.Allowed) {
        return exists;
    }
    const QString group = QuotedStr(num(m.Group));
    const QString tail = QStringLiteral(" and a.l_fund_id= ") + QuotedStr(num(m.Fund)) +
                         QStringLiteral(" and a.l_basecombi_id= ") + QuotedStr(num(m.Combi)) +
                         QStringLiteral(" and l_asset_id=") + QuotedStr(num(m.Asset));
    if (type.SingleOwn != u"1" || type.SelfCreatUse != u"0") {
        return {};
    }
    // Looks for the same fund, unit and combi ticked for another group of this type. Without this,
    // two such rows could both pass the count below, as neither is stored yet.
    for (const TTickedMember& other : ticked) {
        if (other.GroupType == type.Type && other.Key.Group != m.Group && other.Key.Fund == m.Fund &&
            other.Key.Asset == m.Asset && other.Key.Combi == m.Combi) {
            return refuse(QStringLiteral("账户分组类型[") + type.Name +
                          QStringLiteral("]下一个基金只能被一个账户分组使用！"));
        }
    }
    // The row's own group is left out of the count, since CheckMemberExists has already dealt with
    // it.
    if (count(QStringLiteral(" select  count(*) from tgroupfundcombi a,taccountgroup b  where a.l_group_id = "
                             "b.l_group_id and b.c_group_type = ") +
              QuotedStr(type.Type) + QStringLiteral(" and a.l_group_id <> ") + group + tail) > 0) {
        return refuse(usedByOtherMessage(type, m));
    }
    return {};
}

// Enforces two rules: a unit belongs to one group of a type at most, and a group holds one unit
// per fund at most. The second is tested against the stored rows and again against the ticked
// ones.
TMemberCheck checkProductAdd(const TGroupTypeAttrs& type, const TMemberKey& m, const QList<TTickedMember>& ticked) {
    const bool annuity = type.Type == u"4";
    const QString fund = fundName(m.Fund);
    // Counts across every group of this type, the target included. A unit used under type "4" does
    // not block type "5", because the type is part of the condition.
    if (count(QStringLiteral(" select count(*) from tgroupfundcombi t ,taccountgroup a  where t.l_fund_id=") +
              num(m.Fund) + QStringLiteral(" and t.l_asset_id= ") + num(m.Asset) +
              QStringLiteral(" and t.l_group_id=a.l_group_id and a.c_group_type=") + QuotedStr(type.Type) +
              QStringLiteral(" ")) >= 1) {
        return refuse((annuity ? QStringLiteral("年金账户(") : QStringLiteral("理财专户(")) + fund +
                      QStringLiteral(")下的资产单元(") + AssetA(m.Asset).vc_asset_name + QStringLiteral(")已被使用！"));
    }
    // If group 3 already holds unit 45 of fund 12, adding unit 46 of that fund is refused, while a
    // unit of fund 13 passes.
    if (count(QStringLiteral(" select count(*) from tgroupfundcombi where l_group_id = ") + num(m.Group) +
              QStringLiteral(" and l_fund_id = ") + num(m.Fund) + QStringLiteral(" and l_asset_id <>") +
              num(m.Asset)) >= 1) {
        if (annuity) {
            return refuse(QStringLiteral("年金账户(") + fund +
                          QStringLiteral(")下已有资产单元存在于选择的年金产品下！"));
        }
        if (type.Type == u"5") {
            return refuse(QStringLiteral("理财专户(") + fund +
                          QStringLiteral(")下已有资产单元存在于选择的专户产品下！"));
        }
        // Reached by a type with CombiParam "1" that is neither "4" nor "5": the refusal stands
        // although its message is empty, so callers have to test Allowed and not the text.
        return refuse(QString());
    }
    // Needs no test of the group type, because rows with the same group share it.
    for (const TTickedMember& other : ticked) {
        if (other.Key.Group == m.Group && other.Key.Fund == m.Fund && other.Key.Asset != m.Asset) {
            return refuse(QStringLiteral("同一个年金账户(理财专户)下不能同时有两个或者多个资产单元被同一年金(专户)"
                                         "产品使用！"));
        }
    }
    return {};
}

} // namespace

bool IsProductType(const QString& groupType) {
    return groupType == u"4" || groupType == u"5";
}

TGroupTypeAttrs ReadGroupType(const QString& groupType) {
    return readAttrs(QStringLiteral(" select * from taccountgrouptype  where c_group_type=") + QuotedStr(groupType));
}

TGroupTypeAttrs ReadGroupTypeOfGroup(int groupId) {
    return readAttrs(QStringLiteral("select t.c_group_type,t.c_combi_param,t.c_layer,t.c_single_own,t.c_self_creatuse,"
                                    "t.VC_TYPE_NAME  from taccountgrouptype t, taccountgroup g where t.c_group_type = "
                                    "g.c_group_type and g.l_group_id = ") +
                     num(groupId));
}

// System parameter 60025 chooses between a stored procedure call and the text from
// GetDeleteEntrustHolderSQL. The call has no "exec" and so works only within a PL/SQL block.
QString EntrustHolderSQL(int fundId) {
    return GetSysParameter(60025, true)
               ? QStringLiteral(" sp_refresh_entrustholder(") + num(fundId) + QStringLiteral(");    ")
               : GetDeleteEntrustHolderSQL(fundId);
}

QString MemberAddSQL(const TGroupTypeAttrs& type, const TMemberKey& m) {
    QString sql = QStringLiteral("insert into tgroupfundcombi(l_group_id,l_fund_id,l_asset_id,l_basecombi_id) ") +
                  QStringLiteral(" values(") + num(m.Group) + u',' + num(m.Fund) + u',' + num(m.Asset) + u',' +
                  num(m.Combi) + QStringLiteral(");");
    return sql + MemberSetupSQL(type, m);
}

// Gives an empty text unless CombiParam is "1", so MemberAddSQL can append it for every type.
// Otherwise the order matters within the block: default combis first, then rights on the unit's
// combis, then the entrust holder and trade seat refreshes for the fund.
QString MemberSetupSQL(const TGroupTypeAttrs& type, const TMemberKey& m) {
    if (type.CombiParam != u"1") {
        return QString();
    }
    QString sql = GetDefaultCombiSQL(m.Group, m.Fund, m.Asset) + GetCombiAssetRightSQL(0, m.Asset);
    const TIdSet combis = TIdSet::CombisOfAsset(m.Asset);
    // With system parameter 20401 on, the trade operators get the rights along with the login
    // operator; off, the login operator alone does.
    const TIdSet operators =
        GetSysParameter(20401, false) ? TIdSet::TradeOperatorsAndLogin() : TIdSet::Ids({GetLoginOperNo().toInt()});
    sql += GetOperatorRightSQL(3, combis, operators, QString());
    const QString roles = roleOperators();
    // Operators of the configured roles get a further grant with "1" as the last argument. An
    // empty list or "0" means there are none.
    if (!roles.isEmpty() && roles != u"0") {
        sql += GetOperatorRightSQL(3, combis, TIdSet::Ids(idList(roles)), QStringLiteral("1"));
    }
    return sql + EntrustHolderSQL(m.Fund) + QStringLiteral(" sp_refresh_tradeseat(") + num(m.Fund) +
           QStringLiteral(");     ");
}

// For ordinary types one row goes, found by its full key. For product types the combi in the key
// is ignored: all rows of the unit in this group and fund are deleted along with the unit's combis
// in tcombi, and then the refreshes and the fund's default reset follow.
QString MemberDeleteSQL(const QString& groupType, const TMemberKey& m) {
    const QString head = QStringLiteral(" delete from tgroupfundcombi where l_group_id = ") + num(m.Group) +
                         QStringLiteral(" and l_asset_id =") + num(m.Asset) + QStringLiteral(" and l_fund_id=") +
                         num(m.Fund);
    if (!IsProductType(groupType)) {
        return head + QStringLiteral(" and l_basecombi_id = ") + num(m.Combi) + QStringLiteral(";");
    }
    return head + QStringLiteral("; ") + QStringLiteral(" delete from tcombi where l_asset_id=") + num(m.Asset) +
           QStringLiteral("; ") + EntrustHolderSQL(m.Fund) + QStringLiteral(" sp_refresh_tradeseat(") + num(m.Fund) +
           QStringLiteral(");") + GetDefaultAssetCombiSQL(m.Fund, 0);
}

// Adds up amounts without netting them, so 100 bought and 100 sold count as 200 and open activity
// is noticed too. The nvl around the tspecstock part matters because of the outer join: without
// it, a stock row lacking a partner there would become NULL and drop out of the sum.
double AssetHoldingTotal(int assetId) {
    return ExecuteSQL(
               QStringLiteral(
                   " select sum(aa.l_current_amount+ aa.l_frozen_amount + aa.l_unfrozen_amount +   aa.l_buy_amount + "
                   "aa.l_sale_amount + aa.l_prebuy_amount +   aa.l_presale_amount + aa.l_temp_frozen_amount + "
                   "aa.l_temp_unfrozen_amount +   aa.l_t1_temp_frozen_amount + aa.l_t1_frozen_amount + "
                   "nvl(aa.en_current_impawn_amount,0) +  nvl(aa.en_pre_impawn_amount,0) + nvl(aa.en_impawn_amount,0) "
                   "+ nvl(aa.en_pre_return_amount,0) +    nvl(aa.en_return_amount,0)+ nvl(bb.l_dividend_right_amount + "
                   "bb.l_today_shareout +  bb.l_total_shareout + bb.l_uncirculated_amount,0)) dHoldAmount  from "
                   "tunitstock aa,tspecstock bb  where aa.l_unit_id = bb.l_unit_id(+)  and aa.l_asset_id = ") +
               num(assetId))
        .toDouble();
}

// The limit is exclusive: a total of 10 still counts as no position, 11 blocks the deletion.
bool AssetHoldsPositions(int assetId) {
    return AssetHoldingTotal(assetId) > 10;
}

TMemberCheck CheckMemberExists(const TGroupTypeAttrs& type, const TMemberKey& m) {
    if (count(QStringLiteral(" select count(*) from TGROUPFUNDCOMBI where l_group_id= ") + QuotedStr(num(m.Group)) +
              QStringLiteral(" and l_fund_id= ") + QuotedStr(num(m.Fund)) + QStringLiteral(" and l_basecombi_id= ") +
              QuotedStr(num(m.Combi)) + QStringLiteral(" and l_asset_id=") + QuotedStr(num(m.Asset))) >= 1) {
        return refuse(existsMessage(type, m));
    }
    return {};
}

// The choice follows CombiParam, not IsProductType, so a type other than "4" and "5" can come
// under the product rules as well.
TMemberCheck CheckMemberAdd(const TGroupTypeAttrs& type, const TMemberKey& member, const QList<TTickedMember>& ticked) {
    return type.CombiParam == u"1" ? checkProductAdd(type, member, ticked) : checkSharedAdd(type, member, ticked);
}
