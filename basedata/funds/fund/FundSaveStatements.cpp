/*
 * Turns the dialog's values in TFundSaveValues into SQL text that is appended to the fund row's
 * own statement. The three public builders, for a new fund, a new account-based fund and a
 * modified fund, join fragments made by the helpers above them. Nothing here executes a write, but
 * the builders do query the database while they build: for free numbers, sequence values,
 * operators, existing rows and stored columns. Those reads therefore see the state before the
 * save, and a fragment that needs a row from the same save must stand after the one inserting it.
 * Each fragment ends with its own semicolon, so they can simply be concatenated.
 */
#include "basedata/funds/fund/FundSaveStatements.h"

#include <vector>

#include <QRegularExpression>
#include <QStringList>

#include "common/comm/qmComm.h"
#include "common/sysmgr/SysMgrPublic.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"

namespace {

// The target columns of flowCopy, whose select list must keep exactly this order: the fund id
// comes first and the deal flag fifth, and the other columns are copied under their own names.
const QString kFlowColumns = QStringLiteral(
    "l_fund_id,l_flow_id,vc_flow_code,vc_flow_name,c_deal_flag,vc_depend_id,vc_before_id,vc_dll_filename,"
    "vc_dll_function,c_use_flag,vc_operator_name,d_optime,l_dealtime,c_rights_id,vc_depend_id1,vc_before_id1,"
    "vc_depend_id2,vc_before_id2,l_nextid");

// Accepts an optional sign and plain decimal digits, such as "12", "12.", ".5" or "-3.20". Text
// with an exponent, a thousands separator or blanks is refused, as is an empty text.
bool isNumber(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^[-+]?(\\d+\\.?\\d*|\\.\\d+)$"));
    return number.match(text).hasMatch();
}

/// An amount as a bare number; an empty (or unreadable) amount is 0.
QString amount(const QString& text) {
    // The result goes into the statements without quotes, so it has to be a number in every case.
    // "1,234.50" becomes 1234.50, while "abc" becomes 0.
    const QString trimmed = text.trimmed().remove(QLatin1Char(','));
    return isNumber(trimmed) ? trimmed : QStringLiteral("0");
}

QString id(int value) {
    return QString::number(value);
}

// Expects a select that yields a single count. A result that does not convert to a number counts
// as 0 and so as not found.
bool countFound(const QString& sql) {
    return ExecuteSQL(sql).toInt() > 0;
}

// The clearing modes under which a fund has flow rows of its own. Adding and modifying both ask
// here, so they agree on which funds get the copies.
bool flowsCopied(const QString& mode) {
    return mode == u"1" || mode == u"3";
}

/// The operators of a select, as an id list for the rights routines.
TIdSet operatorsOf(const QString& select) {
    std::vector<int> ids;
    // The operator numbers arrive as one comma-separated text. Skipping empty parts makes a select
    // without rows give an empty set instead of a set holding operator 0.
    for (const QString& no : QryFieldToString(select, 0, QStringLiteral(",")).split(u',', Qt::SkipEmptyParts)) {
        ids.push_back(no.toInt());
    }
    return TIdSet::Ids(ids);
}

/// The rights statements of the fund, its default asset unit and combi for the operators.
QString unitRights(const TFundSaveValues& v, const TIdSet& operators, const QString& rights, int fromLayer) {
    // Layer 1 is the fund, 2 the asset unit and 3 the combi, so a layer's id stands at index layer
    // - 1. The order of this array must match that numbering, and fromLayer must lie between 1 and
    // 3.
    const int ids[] = {v.FundId, v.AssetId, v.CombiId};
    QString sql;
    // Starting at 2 leaves the fund layer out: for fund 7, unit 70 and combi 700 the statements
    // then cover 70 and 700.
    for (int layer = fromLayer; layer <= 3; ++layer) {
        sql += GetOperatorRightSQL(layer, TIdSet::Ids({ids[layer - 1]}), operators, rights);
    }
    return sql;
}

/// The rights of the operators of the roles of system parameter 60233 on the fund, its unit and combi.
QString roleRights(const TFundSaveValues& v) {
    // Both sides of the instr are wrapped in commas so that whole role ids are compared: with the
    // parameter at "12,3", role 3 is found but role 2 is not.
    const TIdSet roleOperators = operatorsOf(QStringLiteral(
        "select distinct b.l_operator_no from tsysparameter a, toprolerights b where a.l_serial_no = 60233 and "
        "instr(','||a.vc_value||',', ','||b.l_role_id||',') > 0 "));
    // Without operators there is nothing to grant, so GetOperatorRightSQL is not called with an
    // empty set.
    return roleOperators.IsEmpty() ? QString() : unitRights(v, roleOperators, QStringLiteral("1"), 1);
}

// Builds the rights of an ordinary new fund. The role rights and the fund's default rights are
// there in every case; after them parameter 20401 decides whether the trade operators and the
// login operator get all three layers, or whether marked operators are looked up instead.
QString rightsSQL(const TFundSaveValues& v) {
    QString sql = roleRights(v);
    sql += GetFundDefRightSQL(1, TIdSet::Ids({v.FundId}));
    // 20401 takes precedence, so 40112 is read only when it is off. With its default of 3, an
    // unset 40112 lets the marked operators get their rights; a value of 1 leaves them out.
    if (GetSysParameter(20401, false)) {
        sql += unitRights(v, TIdSet::TradeOperatorsAndLogin(), QString(), 1);
    } else if (GetSysParameter(40112, 3) != 1) {
        // The fund's company is the dialog's: the fund row is not written yet when this is read.
        const QString select =
            GetSysParameter(61021, false)
                ? QStringLiteral("select l_operator_no from toperator a where (a.l_org_id = 0 or "
                                 "a.l_org_id = ") +
                      QString::number(v.OrgId.toInt()) + QStringLiteral(") and a.c_CARightAddbyF = '1'")
                : QStringLiteral("select l_operator_no from toperator a where a.c_CARightAddbyF = '1'");
        const TIdSet operators = operatorsOf(select);
        if (!operators.IsEmpty()) {
            // These operators get the unit and combi layers but no statement for the fund layer
            // from here.
            sql += unitRights(v, operators, QString(), 2);
        }
    }
    return sql;
}

// The rows stored under fund -1 serve as the template, and each copy takes over everything but the
// fund id and the deal flag. flowCondition is appended last and has to bring the closing
// semicolon.
QString flowCopy(int fundId, const QString& dealFlag, const QString& flowCondition) {
    return QStringLiteral(" insert into tfundflow(") + kFlowColumns + QStringLiteral(") select ") + id(fundId) +
           QStringLiteral(",l_flow_id,vc_flow_code,vc_flow_name,'") + dealFlag +
           QStringLiteral("',vc_depend_id,vc_before_id,vc_dll_filename,vc_dll_function,c_use_flag,"
                          "vc_operator_name,d_optime,l_dealtime,c_rights_id,vc_depend_id1,vc_before_id1,"
                          "vc_depend_id2,vc_before_id2,l_nextid from tfundflow where l_fund_id = -1") +
           flowCondition;
}

// Two copies are needed because the deal flag is a constant within each one: flow 5 gets '1' and
// the other flows get '0'. The two conditions exclude each other, so no template row is copied
// twice.
QString flowCopies(int fundId) {
    return flowCopy(fundId, QStringLiteral("0"), QStringLiteral(" and l_flow_id <> 5;")) +
           flowCopy(fundId, QStringLiteral("1"), QStringLiteral(" and l_flow_id = 5;"));
}

// An empty type leaves the stored one untouched. combiCondition narrows the first update only; the
// futures type is written to every combi of the fund.
QString investTypeUpdates(const TFundSaveValues& v, const QString& combiCondition) {
    QString sql;
    if (!v.InvestType.isEmpty()) {
        sql += QStringLiteral(" update tcombi set c_invest_type=") + QuotedStr(v.InvestType) +
               QStringLiteral(" where l_fund_id=") + id(v.FundId) + combiCondition + QLatin1Char(';');
    }
    if (!v.FuturesInvestType.isEmpty()) {
        sql += QStringLiteral(" update tcombi set c_futures_invest_type=") + QuotedStr(v.FuturesInvestType) +
               QStringLiteral(" where l_fund_id=") + id(v.FundId) + QLatin1Char(';');
    }
    return sql;
}

// Decides between insert and update of the quota row. It is asked while the statements are being
// built, so it reports the row as it was before the save.
bool hasQuotaRow(int fundId) {
    return countFound(QStringLiteral("select count(1) from tmavufundinfo where l_fund_id = ") + id(fundId));
}

// The amounts pass through amount(), so quota fields left empty are stored as 0.
QString quotaInsert(const TFundSaveValues& v) {
    return QStringLiteral(" insert into tmavufundinfo(l_fund_id,vc_wz_currency_no,en_foreigh_quota_gh,"
                          "en_foreigh_quota_hc) values (") +
           id(v.FundId) + QLatin1Char(',') + QuotedStr(v.QuotaCurrency) + QLatin1Char(',') + amount(v.QuotaPurchase) +
           QLatin1Char(',') + amount(v.QuotaRemit) + QStringLiteral(");");
}

QString quotaUpdate(const TFundSaveValues& v) {
    return QStringLiteral(" update tmavufundinfo set vc_wz_currency_no = ") + QuotedStr(v.QuotaCurrency) +
           QStringLiteral(", en_foreigh_quota_gh = ") + amount(v.QuotaPurchase) +
           QStringLiteral(", en_foreigh_quota_hc = ") + amount(v.QuotaRemit) + QStringLiteral(" where l_fund_id = ") +
           id(v.FundId) + QLatin1Char(';');
}

// Opens the fund's cash and asset row for the day given by sf_init_date. Of the 27 amounts only
// the share comes from the dialog: 23 zeros stand before it, and fund value, nav and total nav
// follow as zeros. A column added to the list has to be matched in these counts.
QString fundAssetInsert(const TFundSaveValues& v) {
    return QStringLiteral(" insert into tfundasset (l_date,l_fund_id,vc_currency_no,en_begin_cash,en_current_cash,"
                          "en_basic_frozen_balance,en_prebuy_balance,en_presale_balance,en_buy_balance,en_sale_balance,"
                          "en_buy_unsettle_balance,en_sale_unsettle_balance,en_other_expense,en_other_profit,"
                          "en_interest_balance,en_stock_asset,en_bond_asset,en_fund_asset,en_warrant_asset,en_hg_asset,"
                          "en_other_asset,en_accumulate_profit,en_futures_asset,en_futures_balance,en_futures_deposit,"
                          "en_futures_prepare,en_fund_share,en_fund_value,en_nav,en_total_nav) values (sf_init_date,") +
           id(v.FundId) + QLatin1Char(',') + QuotedStr(v.Currency) + QLatin1Char(',') +
           QStringLiteral("0,").repeated(23) + amount(v.FundShare) + QStringLiteral(",0,0,0.00);");
}

/// The default asset unit numbered `number`; with an account (not empty) it belongs to that account.
QString assetInsert(const TFundSaveValues& v, const QString& number, const QString& account = QString()) {
    // Investment area 3 has no counterpart on the unit, which then starts with area 1.
    // FundModifyExtraSQL treats 3 specially too and leaves the unit's area as it is.
    const QString area = v.MarketType == u"3" ? QStringLiteral("1") : v.MarketType;
    return QStringLiteral(" insert into tasset (l_asset_id,VC_ASSET_NO,l_fund_id,vc_asset_name,c_overdraft,"
                          "vc_remarks,l_securities_branch,C_INVEST_AREA") +
           (account.isEmpty() ? QString() : QStringLiteral(",l_account_id")) + QStringLiteral(") values (") +
           id(v.AssetId) + QLatin1Char(',') + QuotedStr(number) + QLatin1Char(',') + id(v.FundId) +
           QStringLiteral(",'缺省单元','2','',0,") + QuotedStr(area) +
           (account.isEmpty() ? QString() : QLatin1Char(',') + account) + QStringLiteral(");");
}

// Opens the unit's row for the day given by sf_init_date. The values are 22 zeros, a ratio of 100
// and 13 more zeros, together the 36 amounts, so inserting a column before or after en_ratio
// changes the matching repeat count.
QString assetDayInsert(const TFundSaveValues& v) {
    // en_ratio is the 23rd of the 36 amounts.
    return QStringLiteral(
               " insert into tassetday (l_date,l_asset_id,vc_currency_no,l_fund_id,en_begin_cash,en_current_cash,"
               "en_frozen_balance,en_unfrozen_balance,en_basic_frozen_balance,en_prebuy_balance,"
               "en_presale_balance,en_buy_balance,en_sale_balance,en_temp_frozen_balance,"
               "en_temp_unfrozen_balance,en_t1_temp_frozen_balance,en_t1_frozen_balance,en_stock_asset,"
               "en_bond_asset,en_fund_asset,en_hg_asset,en_warrant_asset,en_accumulate_profit,en_other_asset,"
               "en_buy_unsettle_balance,en_sale_unsettle_balance,en_ratio,en_receivable,en_payable,"
               "en_asset_share,en_asset_value_yesterday,en_payin_balance,en_payout_balance,en_payin_total,"
               "en_payout_total,en_futures_balance,en_futures_deposit,en_futures_prepare,en_futures_asset,"
               "en_asset_value) values (sf_init_date,") +
           id(v.AssetId) + QLatin1Char(',') + QuotedStr(v.Currency) + QLatin1Char(',') + id(v.FundId) +
           QLatin1Char(',') + QStringLiteral("0,").repeated(22) + QStringLiteral("100") +
           QStringLiteral(",0").repeated(13) + QStringLiteral(");");
}

// The combi is bound to the default unit through v.AssetId, so both ids must have been drawn
// before.
QString combiInsert(const TFundSaveValues& v, const QString& number, const QString& name) {
    // The combi starts with investment type 1, or with none when 40301 is on and 40303 is 2. A
    // type chosen in the dialog replaces either one through investTypeUpdates, which runs after
    // this insert.
    const QString investType =
        GetSysParameter(40301, false) && GetSysParameter(40303, 0) == 2 ? QString() : QStringLiteral("1");
    return QStringLiteral(" insert into tcombi (l_combi_id,l_fund_id,vc_combi_no,vc_combi_name,c_combi_class,"
                          "l_asset_id,l_setup_date,l_end_date,c_combi_status,en_remark,vc_remark,c_invest_type,"
                          "vc_stocktype_right,vc_entrdire_right,l_param_id) values (") +
           id(v.CombiId) + QLatin1Char(',') + id(v.FundId) + QLatin1Char(',') + QuotedStr(number) + QLatin1Char(',') +
           QuotedStr(name) + QStringLiteral(",1,") + id(v.AssetId) + QStringLiteral(",sf_init_date,0,'1',0,'',") +
           QuotedStr(investType) + QStringLiteral(",'','',0);");
}

/// The default main account of an account-based fund, with its account group and the group's member.
QString accountInserts(const TFundSaveValues& v, const QString& account, const QString& group) {
    // account and group are sequence values already turned into text and go in unquoted. The same
    // group number links the account, its group and the group's member, and the account names the
    // unit and combi inserted just before as its defaults.
    return QStringLiteral(" insert into taccount (l_account_id, l_fund_id, vc_account_name, c_account_status,"
                          "L_GROUP_ID,l_default_asset,l_default_combi) values (") +
           account + QLatin1Char(',') + id(v.FundId) + QStringLiteral(",'缺省主账户','1',") + group + QLatin1Char(',') +
           id(v.AssetId) + QLatin1Char(',') + id(v.CombiId) + QStringLiteral(");") +
           QStringLiteral(" insert into taccountgroup (L_GROUP_ID,VC_GROUP_NAME,C_GROUP_TYPE,L_OPERATOR_NO,"
                          "L_SETUP_DATE,L_PARENT_ID)  values (") +
           group + QStringLiteral(",'缺省主账户','f',") + QString::number(GetLoginOperNo().toInt()) +
           QStringLiteral(",sf_init_date,-1);") +
           QStringLiteral(
               " insert into TGROUPFUNDCOMBI (L_GROUP_ID, L_FUND_ID, L_ASSET_ID, L_BASECOMBI_ID)  values (") +
           group + QLatin1Char(',') + id(v.FundId) + QLatin1Char(',') + id(v.AssetId) + QStringLiteral(",-1);");
}

/// The rights on the default units of an account-based fund beyond those of the roles.
QString accountFundRights(const TFundSaveValues& v) {
    // The default rights are written for all three layers here, whereas rightsSQL writes them for
    // the fund layer alone.
    QString sql = GetFundDefRightSQL(1, TIdSet::Ids({v.FundId})) + GetFundDefRightSQL(2, TIdSet::Ids({v.AssetId})) +
                  GetFundDefRightSQL(3, TIdSet::Ids({v.CombiId})) + GetCombiAssetRightSQL(v.CombiId, 0);
    if (GetSysParameter(20401, false)) {
        return sql + unitRights(v, TIdSet::TradeOperatorsAndLogin(), QString(), 1);
    }
    // The operators of the fund's company, which is the dialog's: the fund row is not written yet when
    // this is read.
    const TIdSet operators =
        operatorsOf(QStringLiteral("select l_operator_no from toperator a where a.l_org_id = ") +
                    QString::number(v.OrgId.toInt()) + QStringLiteral(" and a.c_CARightAddbyF = '1' union select ") +
                    QString::number(GetLoginOperNo().toInt()) + QStringLiteral(" from dual "));
    // The union adds the login operator even if no operator of the company is marked, so the set
    // is not tested for being empty. Starting at layer 2 suffices for that operator, whose
    // fund-layer row AccountFundAddExtraSQL inserts itself.
    return sql + unitRights(v, operators, QString(), 2);
}

// Reads a column as it stands before the modification, which is what a change is detected against.
// The column name is put into the select as it is, so callers pass a literal.
QString storedValue(const char* column, int fundId) {
    return ExecuteSQL(QStringLiteral(" select ") + QLatin1String(column) +
                      QStringLiteral(" from tfundinfo where L_fund_id=") + id(fundId))
        .toString();
}

/// `text` with its decimal point moved `places` to the right (to the left when negative).
QString shiftDecimal(const QString& text, int places) {
    // Works on the digits as text, so no rounding can creep in as it would with a floating-point
    // number. Text that is not a plain number, an empty one included, comes back unchanged.
    QString number = text.trimmed();
    if (!isNumber(number)) {
        return text;
    }
    // The sign is set aside so that padding and stripping of zeros see digits only; a plus sign is
    // dropped.
    QString sign;
    if (number.startsWith(u'-') || number.startsWith(u'+')) {
        sign = number.front() == u'-' ? QStringLiteral("-") : QString();
        number.remove(0, 1);
    }
    // point is the number of digits before the decimal point; a number without one has it after
    // the last digit.
    int point = number.indexOf(u'.');
    if (point < 0) {
        point = number.size();
    }
    QString digits = number;
    digits.remove(u'.');
    point += places;
    // Moving left past the first digit pads zeros in front: "1.5" by -2 has digits "15" and point
    // -1, becomes "015" with point 0, and ends as "0.015".
    if (point < 0) {
        digits.prepend(QString(-point, u'0'));
        point = 0;
    }
    // Moving right past the last digit pads zeros behind: "2" by 3 becomes "2000".
    if (point > digits.size()) {
        digits.append(QString(point - digits.size(), u'0'));
    }
    QString whole = digits.left(point);
    QString fraction = digits.mid(point);
    // One digit is kept, so "0015" with point 3 is split into "001" and "5" and gives "1.5", while
    // a plain "0" survives.
    while (whole.size() > 1 && whole.front() == u'0') {
        whole.remove(0, 1);
    }
    while (fraction.endsWith(u'0')) {
        fraction.chop(1);
    }
    if (whole.isEmpty()) {
        whole = QStringLiteral("0");
    }
    const QString result = fraction.isEmpty() ? whole : whole + u'.' + fraction;
    // The sign is left off a zero, so "-0.00" becomes "0" and not "-0".
    return result == u"0" ? result : sign + result;
}

// A factor other than 100 or 1000 moves nothing, though shiftDecimal still tidies the number, for
// example "1.50" to "1.5".
int placesOf(int factor) {
    return factor == 1000 ? 3 : factor == 100 ? 2 : 0;
}

} // namespace

// Tries fundCode followed by 00, 01 and so on until tasset has no such number. The width is a
// minimum, so after 99 the suffix goes on as 100.
QString GetNewAssetNo(const QString& fundCode) {
    for (int i = 0;; ++i) {
        const QString candidate = fundCode + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        if (!countFound(QStringLiteral("select count(*) from tasset where vc_asset_no=") + QuotedStr(candidate))) {
            return candidate;
        }
    }
}

// Works like GetNewAssetNo but on tcombi: fund 12 gets "12_000" first, then "12_001".
QString GetNewCombiNo(int fundId) {
    for (int i = 0;; ++i) {
        const QString candidate = id(fundId) + u'_' + QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
        if (!countFound(QStringLiteral("select count(*) from tcombi where vc_combi_no=") + QuotedStr(candidate))) {
            return candidate;
        }
    }
}

// The unit is inserted before its day row and the combi that refer to it. FundId, AssetId and
// CombiId must be set beforehand, since every fragment is tied together by them.
QString FundAddExtraSQL(const TFundSaveValues& v) {
    QString sql = fundAssetInsert(v) + assetInsert(v, GetNewAssetNo(v.FundCode)) + assetDayInsert(v) +
                  combiInsert(v, GetNewCombiNo(v.FundId), QStringLiteral("缺省组合"));
    // This has to follow the combi's insert, because it updates that very row.
    sql += investTypeUpdates(v, QStringLiteral(" and  l_combi_id=") + id(v.CombiId));
    sql += rightsSQL(v);
    if (flowsCopied(v.LiquidateAlone)) {
        sql += flowCopies(v.FundId);
    }
    // A quota row that already exists for the fund id is left as it is, which avoids inserting a
    // second one.
    if (v.WriteQuota && !hasQuotaRow(v.FundId)) {
        sql += quotaInsert(v);
    }
    return sql;
}

// Differs from FundAddExtraSQL in that unit and combi are both numbered "1" without a search, the
// unit belongs to an account, and the account rows are added. WriteQuota is not looked at here.
QString AccountFundAddExtraSQL(const TFundSaveValues& v) {
    QString sql = fundAssetInsert(v);
    // Gives the login operator the fund layer explicitly; the -1 values stand where a role, unit
    // or combi id would.
    sql += QStringLiteral("insert into topfundright (l_role_id,l_operator_no,c_layer,l_fund_id,l_asset_id,"
                          "l_basecombi_id,vc_rights) values (-1,") +
           QString::number(GetLoginOperNo().toInt()) + QStringLiteral(",'1',") + id(v.FundId) +
           QStringLiteral(",-1,-1,sf_str_minus(") + QuotedStr(GetFundDefRights()) + QStringLiteral(",'5'));");
    // The number is drawn now and not inside the block because both the unit's row and the
    // account's row must carry it.
    const QString account =
        QString::number(ExecuteSQL(QStringLiteral("select SeqAccountId.NextVal from dual")).toLongLong());
    sql += assetInsert(v, QStringLiteral("1"), account) + assetDayInsert(v) +
           combiInsert(v, QStringLiteral("1"), QStringLiteral("缺省") + GetCombiCaption());
    const QString group =
        QString::number(ExecuteSQL(QStringLiteral("select SeqManageGroupNo.Nextval from dual")).toLongLong());
    sql += accountInserts(v, account, group);
    sql += investTypeUpdates(v, QStringLiteral(" and  l_combi_id=") + id(v.CombiId));
    sql += roleRights(v) + accountFundRights(v);
    if (flowsCopied(v.LiquidateAlone)) {
        sql += flowCopies(v.FundId);
    }
    return sql;
}

// Must be built before the fund row's update is executed, since the comparisons below read the
// stored company and c_groupfa.
QString FundModifyExtraSQL(const TFundSaveValues& v) {
    QString sql = QStringLiteral("update tfundasset set en_fund_share=") + amount(v.FundShare) +
                  QStringLiteral(" where l_fund_id=") + id(v.FundId) + QStringLiteral(" and vc_currency_no =") +
                  QuotedStr(v.Currency) + QLatin1Char(';');
    // Existing flow rows stay as they are, so a change between modes 1 and 3 keeps them; the
    // template is copied only when the fund has none. Any other mode deletes them further down.
    if (flowsCopied(v.LiquidateAlone) &&
        !countFound(QStringLiteral(" select count(l_fund_id) from tfundflow where l_fund_id = ") + id(v.FundId))) {
        sql += flowCopies(v.FundId);
    }
    sql += investTypeUpdates(v, QString());
    if (!flowsCopied(v.LiquidateAlone)) {
        sql += QStringLiteral(" delete from tfundflow where l_fund_id = ") + id(v.FundId) + QLatin1Char(';');
    }
    // The day rows are refreshed only when c_groupfa really changes.
    if (storedValue("c_groupfa", v.FundId) != v.GroupFa) {
        sql += QStringLiteral(" sp_refresh_assetday('0');     ");
    }
    if (v.MarketType != u"3") {
        sql += QStringLiteral(" update tasset set c_invest_area=") + QuotedStr(v.MarketType) +
               QStringLiteral(" where l_fund_id=") + id(v.FundId) + QLatin1Char(';');
    }
    const QString storedOrg = storedValue("l_org_id", v.FundId);
    // Once the fund moves from one company to another, the rights of operators with a company
    // other than 0 are removed; operators of company 0 keep theirs. A fund stored under company 0
    // loses none. Unlike the builders for new funds, this reads 61021 with a default of true.
    if (GetSysParameter(61021, true) && storedOrg != u"0" && storedOrg != v.OrgId) {
        sql += QStringLiteral(" delete from topfundright a where a.l_fund_id = ") + id(v.FundId) +
               QStringLiteral(" and a.l_operator_no in ( select l_operator_no from toperator where l_org_id <>0)  ;");
    }
    // A fund may have been stored without a quota row, so a modification can also be the moment of
    // its first insert.
    if (v.WriteQuota) {
        sql += hasQuotaRow(v.FundId) ? quotaUpdate(v) : quotaInsert(v);
    }
    return sql;
}

// Writes the quota to tcheckmavufundinfo instead of tmavufundinfo, so it stays apart from the
// valid quotas. A number that cannot be read as an integer becomes 0.
QString QueuedQuotaSQL(const QString& inputNo, const TFundSaveValues& v) {
    return QStringLiteral(" insert into tcheckmavufundinfo(l_input_no,l_fund_id,vc_wz_currency_no,"
                          "en_foreigh_quota_gh,en_foreigh_quota_hc) values (") +
           QString::number(inputNo.toLongLong()) + QLatin1Char(',') + id(v.FundId) + QLatin1Char(',') +
           QuotedStr(v.QuotaCurrency) + QLatin1Char(',') + amount(v.QuotaPurchase) + QLatin1Char(',') +
           amount(v.QuotaRemit) + QStringLiteral(");");
}

// With factor 100 a shown "1.5" is stored as "0.015", and ShownFromStored turns it back into
// "1.5".
QString StoredFromShown(const QString& shown, int factor) {
    return shiftDecimal(shown, -placesOf(factor));
}

QString ShownFromStored(const QString& stored, int factor) {
    return shiftDecimal(stored, placesOf(factor));
}
