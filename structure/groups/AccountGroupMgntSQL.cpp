/*
 * Builds the SQL text for the group lists, the member lists, their review lists and the tree, and
 * runs none of it. Most texts end inside an open where clause, so that callers can append
 * conditions starting with 'and'. The fragments rely on fixed table aliases, so an alias renamed
 * in one place breaks the pieces joined to it. The operator reaches the group lists as the bind
 * :SOPERATOR, which must be set before opening, but is written straight into the member and tree
 * texts.
 */
#include "structure/groups/AccountGroupMgntSQL.h"

#include <QStringList>

#include "framework/templates/core/PendingListSQL.h"
#include "platform/base/QuotedStr.h"

namespace {

// The adjacent literals form one string, so every piece but the last must end with a comma.
// L_GROUP_ID is not in the list; the selects put it in front themselves.
const char* const kGroupColumns =
    "VC_GROUP_NAME,C_GROUP_TYPE,L_OPERATOR_NO,L_SETUP_DATE,VC_PRODUCT_NO,VC_TEAM_INTRODUCTION,VC_TEAM_ADDRESS,"
    "EN_MIN_INVEST_BALANCE,EN_MIN_RETAIN_BALANCE,VC_PERFORMANCE_BASELINE,EN_TARGET_RETURN_RATE,C_RISK_LEVEL,"
    "L_ESTABLISH_BEGIN_DATE,L_ESTABLISH_END_DATE,VC_INVEST_RANGE,VC_INVEST_LIMIT,EN_MGNT_FEE_RATE,EN_HOST_FEE_RATE,"
    "VC_DIVID_FEE_RATE,VC_DIVID_FEE_DATE,VC_DIVID_FEE_CALC,EN_OTHER_FEE,C_CUSTOMER_INSTRUCTION,VC_REMARK1,VC_REMARK2,"
    "VC_REMARK3,VC_SACCOUNT_NO,L_PARENT_ID,VC_INVEST_TYPES,L_ORG_ID,VC_CURRENCY_NO,C_LIQUIDATE_TEMPLATE";

// Puts the alias before each name: with T, 'VC_GROUP_NAME,C_GROUP_TYPE' becomes
// 'T.VC_GROUP_NAME,T.C_GROUP_TYPE'. Without it, names shared with a joined table, such as
// C_GROUP_TYPE, would be ambiguous.
QString prefixed(const QString& alias) {
    QStringList columns;
    for (const QString& column : QString::fromLatin1(kGroupColumns).split(u',')) {
        columns.append(alias + u'.' + column);
    }
    return columns.join(u',');
}

/// The operator holds the right on the type of the row of alias `alias`.
QString typeRight(const QString& alias, const QString& right) {
    // A count in a subselect tests the right without a join, so several right rows for one type
    // cannot repeat the outer row. The fragment carries no leading 'and'.
    return QStringLiteral("(select count(*) from TOPGROUPTYPERIGHT R where R.C_GROUP_TYPE = ") + alias +
           QStringLiteral(".C_GROUP_TYPE and R.L_OPERATOR_NO = :SOPERATOR and instr(R.VC_RIGHTS, '") + right +
           QStringLiteral("') > 0) > 0");
}

/// The rows of the groups the operator may see: right '1' on the type, and a shared type, his own group or right
/// '3' on a personal type.
QString seenGroups(const QString& alias, const QString& typeAlias) {
    // The bracket around the three alternatives is needed: without it the 'or' parts would escape
    // the demand for right 1 and the conditions before them.
    return QStringLiteral(" and ") + typeRight(alias, QStringLiteral("1")) + QStringLiteral(" and (") + typeAlias +
           QStringLiteral(".C_SELF_CREATUSE = '0' or ") + alias + QStringLiteral(".L_OPERATOR_NO = :SOPERATOR or ") +
           typeRight(alias, QStringLiteral("3")) + QStringLiteral(") ");
}

// The same id is selected under several names: vc_fund_code and vc_fund_name both hold l_fund_id,
// a number and not a text. Any select using this list must name its member table a and the group
// table g.
const char* const kMemberColumns =
    "a.l_group_id, a.l_fund_id, a.l_fund_id vc_fund_code,a.l_fund_id vc_fund_name,  a.l_basecombi_id, "
    "a.l_basecombi_id vc_combi_name, a.l_asset_id vc_asset_name, a.l_asset_id, g.c_group_type";

} // namespace

QString AccountGroupFields() {
    return prefixed(QStringLiteral("A"));
}

// The outer join (+) keeps groups that have no product, with an empty product name. The join to
// the type table is a plain one, so a group needs an existing type to appear. The two flag columns
// are constants, because these rows come from the group table itself.
QString GroupListSQL() {
    return QStringLiteral(" select A.L_GROUP_ID,") + AccountGroupFields() +
           QStringLiteral(",B.VC_PRODUCT_NAME,C.VC_TYPE_NAME,'正常' vc_input_flag,'正常' vc_check_flag from "
                          "TACCOUNTGROUP A, TORIENTEDPRODUCTS B, TACCOUNTGROUPTYPE C where A.VC_PRODUCT_NO = "
                          "B.VC_PRODUCT_NO(+) and A.C_GROUP_TYPE = C.C_GROUP_TYPE ") +
           seenGroups(QStringLiteral("A"), QStringLiteral("C"));
}

// Product and type names come from subselects because CheckListSelect is given just a column list
// and one table; a name not found is null and the row stays. Only right 1 on the type is tested
// here, not who created the group.
QString GroupReviewSQL() {
    return CheckListSelect(QStringLiteral("T.L_GROUP_ID,") + prefixed(QStringLiteral("T")) +
                               QStringLiteral(",(select P.VC_PRODUCT_NAME from TORIENTEDPRODUCTS P where "
                                              "P.VC_PRODUCT_NO = T.VC_PRODUCT_NO) VC_PRODUCT_NAME,"
                                              "(select Y.VC_TYPE_NAME from TACCOUNTGROUPTYPE Y where Y.C_GROUP_TYPE = "
                                              "T.C_GROUP_TYPE) VC_TYPE_NAME"),
                           QStringLiteral("TCHECKACCOUNTGROUP")) +
           QStringLiteral(" and ") + typeRight(QStringLiteral("T"), QStringLiteral("1"));
}

// The result ends in a join condition, ready for more 'and' parts. PendingMemberListSQL uses it as
// the first half of a union, so the order and kinds of its columns must stay in step with the
// second half there; the quoted '0' keeps the flags character values.
QString MemberSelectSQL() {
    return QStringLiteral("select 0 ischeck, ") + QLatin1String(kMemberColumns) +
           QStringLiteral(", '正常' vc_input_flag, '正常' vc_check_flag, '0' c_input_flag, '0' c_check_flag from "
                          "tgroupfundcombi a,taccountgroup g where a.l_group_id = g.l_group_id");
}

// For operator 7 the text asks for types where l_operator_no = '7' and vc_rights contains 1. It
// needs the alias g for the group table.
QString MemberRightsSQL(const QString& operatorNo) {
    return QStringLiteral(" and g.c_group_type in (select c_group_type from topgrouptyperight where l_operator_no = ") +
           QuotedStr(operatorNo) + QStringLiteral(" and instr(vc_rights, '1') > 0) ");
}

// The person who entered the change must exist in toperator, but the checker is outer joined, so
// entries nobody has checked yet still appear. RefreshSecondaryPage appends an order clause naming
// checktable and A, so both aliases must stay.
QString MemberReviewSelectSQL() {
    return QStringLiteral("select ") +
           ReviewFlagWords(QStringLiteral("checktable.c_check_flag"), QStringLiteral("checktable.c_input_flag")) +
           QStringLiteral(", 0 ISCHECK, ") + QLatin1String(kMemberColumns) +
           QStringLiteral(", b.vc_operator_name InputOperatorName, ") +
           CheckDateSQL(QStringLiteral("checktable.l_input_date")) + QStringLiteral(" vc_input_date, ") +
           CheckTimeSQL(QStringLiteral("checktable.l_input_time")) +
           QStringLiteral(" vc_input_time, c.vc_operator_name CheckOperatorName, ") +
           CheckDateSQL(QStringLiteral("checktable.l_check_date")) + QStringLiteral(" vc_check_date, ") +
           CheckTimeSQL(QStringLiteral("checktable.l_check_time")) +
           QStringLiteral(" vc_check_time, a.l_input_no, checktable.c_input_flag, checktable.c_check_flag, "
                          "checktable.l_input_operator, checktable.l_check_operator from TCHECKGROUPFUNDCOMBI A, "
                          "TACCOUNTGROUP G, toperator b, toperator c, tcheck checktable where a.l_group_id = "
                          "g.l_group_id and checktable.l_input_operator = b.l_operator_no and "
                          "checktable.l_check_operator = c.l_operator_no(+) and a.l_input_no = checktable.l_input_no");
}

// The first half gives the stored members without an open request (check flag 1) on the same four
// ids, the second the open requests themselves. A member with an open deletion thus appears once,
// from the second half, with the request's flag words. Condition and group filter go into both
// halves, which is why both name their tables a and g.
QString PendingMemberListSQL(const QString& condition, const QString& groupFilter) {
    return QStringLiteral("select * from ( ") + MemberSelectSQL() + condition + groupFilter +
           QStringLiteral(" and not exists (select 1 from tcheckgroupfundcombi p, tcheck q where p.l_input_no = "
                          "q.l_input_no and q.c_check_flag = '1' and p.l_group_id = a.l_group_id and p.l_fund_id = "
                          "a.l_fund_id and p.l_asset_id = a.l_asset_id and p.l_basecombi_id = a.l_basecombi_id) "
                          " union select 0 ischeck, ") +
           QLatin1String(kMemberColumns) + QStringLiteral(", ") +
           InputFlagWord(QStringLiteral("checktable.c_input_flag")) + QStringLiteral(" vc_input_flag, ") +
           CheckFlagWord(QStringLiteral("checktable.c_check_flag")) +
           QStringLiteral(
               " vc_check_flag, checktable.c_input_flag, checktable.c_check_flag from "
               "tcheckgroupfundcombi a, taccountgroup g, tcheck checktable where a.l_group_id = g.l_group_id "
               "and a.l_input_no = checktable.l_input_no and checktable.c_check_flag = '1'") +
           condition + groupFilter + QStringLiteral(")");
}

// An empty filter admits all types; with '1,3' the types 1 and 3 pass, as instr looks for the type
// inside the filter. Any right row of the operator suffices, whatever rights it lists. The
// operator number is written unquoted, so it must be a non-empty number.
QString GroupTypeTreeSQL(const QString& typeFilter, const QString& operatorNo) {
    QString sql = QStringLiteral(" select a.c_group_type, a.vc_type_name  from taccountgrouptype a  where 1=1");
    if (!typeFilter.isEmpty()) {
        sql += QStringLiteral(" and instr (") + QuotedStr(typeFilter) + QStringLiteral(",c_group_type)>0 ");
    }
    return sql +
           QStringLiteral(" and (select count(*) from topgrouptyperight b where a.c_group_type=b.c_group_type and "
                          "b.l_operator_no=") +
           operatorNo + QStringLiteral(")>0") + QStringLiteral(" order by a.c_group_type");
}

// The organisation condition follows a complete join condition, so it must be empty or start with
// 'and'. Unless ownOnly is set, the rights test depends on the type and not on the row: with right
// 1 on type 2, operator 7 gets all its groups, without it only those where l_operator_no is 7.
QString GroupTreeSQL(const QString& groupType, const QString& operatorNo, bool ownOnly, const QString& orgCondition) {
    QString sql = QStringLiteral("select a.c_group_type, a.l_group_id, a.vc_group_name, a.l_operator_no from "
                                 "taccountgroup a, taccountgrouptype b") +
                  QStringLiteral(" where a.c_group_type = b.c_group_type ") + orgCondition;
    if (ownOnly) {
        sql += QStringLiteral(" and a.l_operator_no = ") + operatorNo;
    } else {
        // The creator's test comes first: the translator does not read a bracket that opens on a bracketed select.
        sql += QStringLiteral(" and ((a.l_operator_no = ") + operatorNo +
               QStringLiteral(") or (select count(*) from topgrouptyperight c where instr(c.vc_rights, '1') > 0  ") +
               QStringLiteral("    and c.l_operator_no =") + operatorNo + QStringLiteral(" and c.c_group_type=") +
               QuotedStr(groupType) + QStringLiteral(")>0 )");
    }
    return sql + QStringLiteral(" and a.c_group_type = ") + QuotedStr(groupType) +
           QStringLiteral(" order by a.l_group_id");
}
