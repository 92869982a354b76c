/*
 * Builds the Oracle statements as text and runs none of them itself; the login operator and the
 * right conditions are read while the text is put together. The tree, group page, combi list and
 * finder statements are independent of each other and take a ready status list where they filter
 * by status. The constituent page needs an order: the results of CombiMarketValueSQL and
 * CombiInstructionValueSQL are the MarketValue and InstructionValue that CombiStocksSQL writes
 * into its statement as divisors. These statements share the fragments for quantities, values and
 * holdings, so a change to one fragment shifts both the rows and their totals. Conditions that may
 * be left out begin with " and " and therefore need a condition before them.
 */
#include "structure/CombiMgntSQL.h"

#include "common/comm/qmComm.h"
#include "holdings/common/voVadoverion.h"
#include "platform/base/QuotedStr.h"
#include "platform/memtable/Tabmem.h"

namespace {

/// " and instr(column, 'text') > 0": the column holds the text literally; nothing for an empty text.
QString containsCondition(const QString& column, const QString& text) {
    // With instr a typed % or _ is an ordinary character, which it would not be with LIKE. The
    // text " A_1 " becomes the condition that the column contains 'A_1'.
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? QString()
                             : QStringLiteral(" and instr(") + column + QStringLiteral(", ") + QuotedStr(trimmed) +
                                   QStringLiteral(") > 0");
}

/// " and <prefix>l_operator_no = <login operator>" when only the operator's own groups count.
QString ownerCondition(const QString& prefix, bool ownOnly) {
    // The prefix is the table alias with its dot, "a." in a join, and empty where taccountgroup
    // stands alone.
    return ownOnly ? QStringLiteral(" and ") + prefix + QStringLiteral("l_operator_no = ") + GetLoginOperNo()
                   : QString();
}

} // namespace

// Status '1' is in the list whatever the arguments, so "in (...)" around it never becomes empty,
// which Oracle would reject. Hiding only the expired ones gives "'1','3'".
QString StatusList(bool hideExpired, bool hideFrozen) {
    return QStringLiteral("'1'") + (hideExpired ? QString() : QStringLiteral(",'2'")) +
           (hideFrozen ? QString() : QStringLiteral(",'3'"));
}

QString GroupTreeSQL(const QString& groupType, bool ownOnly) {
    return QStringLiteral("select l_group_id, vc_group_name from taccountgroup where c_group_type = ") +
           QuotedStr(groupType) + ownerCondition(QString(), ownOnly) + QStringLiteral(" order by vc_group_name");
}

// No right or fund status is tested here, unlike in GroupPageSQL, so the pairs can name funds the
// operator may not query. A fund in two groups gives two rows.
QString GroupMemberSQL(const QString& groupType, bool ownOnly) {
    return QStringLiteral("select a.l_group_id, b.l_fund_id from taccountgroup a, tgroupfundcombi b "
                          "where b.l_group_id = a.l_group_id and a.c_group_type = ") +
           QuotedStr(groupType) + ownerCondition(QStringLiteral("a."), ownOnly) +
           QStringLiteral(" order by b.l_fund_id");
}

// Carries no right condition, so accounts of funds the operator may not query are among the rows.
QString AccountTreeSQL() {
    return QStringLiteral("select l_fund_id, l_account_id, vc_account_name, c_account_status from taccount "
                          "order by l_fund_id, l_account_id");
}

// With an account level, a unit whose l_account_id is null is missing from the result altogether,
// so a new unit has to get its account before the tree is read again.
QString AssetTreeSQL(bool accountLevel, const QString& statuses) {
    return QStringLiteral("select a.l_fund_id, a.l_asset_id, a.vc_asset_name, a.l_account_id, a.c_asset_status "
                          "from tasset a where ") +
           Asset().GetRightLimitSQL(QStringLiteral("a.l_asset_id"), QStringLiteral("1")) +
           QStringLiteral(" and a.c_asset_status in (") + statuses + u')' +
           (accountLevel ? QStringLiteral(" and a.l_account_id is not null order by a.l_account_id, a.l_asset_id")
                         : QStringLiteral(" order by a.l_fund_id, a.l_asset_id"));
}

// The outer join to taccount keeps combis whose asset unit has no account; l_account_id is then
// null. Only the combi's own status is tested, so a combi can come back although AssetTreeSQL
// filtered out its asset unit by status.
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

// Both branches return the same four columns in the same order, so one page can show either. The
// literal -1000 in the first select has to stay equal to kNoGroupId.
QString GroupPageSQL(int groupId, const QString& groupType, bool ownOnly, const QString& noneFunds) {
    if (groupId == kNoGroupId) {
        QString ids = noneFunds;
        // Removes the comma after the last id: "12,15," becomes "12,15". An empty list is written
        // as "in (null)", which matches no row, whereas "in ()" would be a syntax error.
        ids.chop(ids.endsWith(u',') ? 1 : 0);
        return QStringLiteral("select -1000 l_group_id, '无' vc_group_name, 1000 l_operator_no, l_fund_id "
                              "from tfundinfo where l_fund_id in (") +
               (ids.isEmpty() ? QStringLiteral("null") : ids) + QStringLiteral(") order by l_fund_id");
    }
    // The join to the operator's fund rights can repeat a fund, which distinct folds into one row.
    // Funds in status '5' or '6' are left out in this branch only.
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
    // A key that is "-1", empty or otherwise not a number gives no condition, so the list widens
    // to all combis the operator may query in the given statuses. Fund "12" with "-1" for the rest
    // gives " and a.l_fund_id = 12". The number is written back from the integer, so the key's
    // text itself does not enter the statement.
    const auto keyCondition = [](const char* column, const QString& key) {
        bool number = false;
        const int id = key.toInt(&number);
        return !number || id == -1
                   ? QString()
                   : QStringLiteral(" and ") + QLatin1String(column) + QStringLiteral(" = ") + QString::number(id);
    };
    // The template and its constituent count are outer joined, so a combi without a template stays
    // in the list with a stockcount of 0. Counting in a subquery keeps one row per combi.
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

namespace {

/// A figure written into a statement.
QString figure(double value) {
    // Seventeen significant digits let the double be read back unchanged. Large figures may come
    // out in exponent form, such as 1.5e+20, which Oracle accepts as a number.
    return value == 0 ? QStringLiteral("0") : QString::number(value, 'g', 17);
}

/// The rate of a row's security currency into the fund's currency on the row's date.
QString fundRate(const QString& alias, const QString& currencyAlias, const QString& fundCurrency, int fundId) {
    // The currency is null when the outer join to tstockinfo finds no security; such a row counts
    // as CNY.
    return QStringLiteral("sf_currency_rate(") + alias + QStringLiteral(".l_date, nvl(") + currencyAlias +
           QStringLiteral(".vc_currency_no, 'CNY'), ") + QuotedStr(fundCurrency) + QStringLiteral(", ") +
           QString::number(fundId) + u')';
}

/// The combi's quantities per security and position flag: its holdings (a basic combi's of the counted asset classes
/// only) and the open quantities of its instructions in status '1' of the counted asset classes (directions of stock
/// direction '1' add, '2' subtract).
QString quantitiesSQL(int combiId, bool basic) {
    // The holdings are outer joined to tstockinfo, but the class condition of a basic combi drops
    // those without a security record again. Instructions are limited to the counted classes for
    // either kind of combi.
    const QString combi = QString::number(combiId);
    // The open quantity is the ordered amount less today's and earlier deals: 1000 ordered with
    // 200 and 300 dealt leaves 500. A subtracting direction makes it -500, so a holding of 800
    // sums to 300 in the caller; a direction that is not found counts 0. "union all" is required,
    // because a plain union would merge two rows of equal security, flag and quantity into one.
    // Directions 'c' and 'd' go to flags '3' and '4', 'X' and 'Y' to '2', and the rest to '1'.
    return QStringLiteral("select s.vc_inter_code, nvl(s.c_position_flag, '1') c_position_flag, s.l_current_amount "
                          "l_amount from tunitstock s, tstockinfo i where s.l_basecombi_id = ") +
           combi + QStringLiteral(" and i.vc_inter_code (+) = s.vc_inter_code") +
           (basic ? QStringLiteral(" and i.c_asset_class in (") + QLatin1String(kCombiAssetClasses) + u')'
                  : QString()) +
           QStringLiteral(" union all select d.vc_inter_code, decode(d.c_entrust_direction, 'c', '3', 'd', '4', "
                          "'X', '2', 'Y', '2', '1') c_position_flag, decode(e.c_stock_direction, '1', 1, '2', -1, "
                          "0) * (d.l_amount - d.l_today_deal_amount - d.l_total_deal_amount) l_amount "
                          "from tinstruction t, tinstructionstock d, tstockinfo i, tentrustdirection e "
                          "where t.c_instruction_status = '1' and t.l_basecombi_id = ") +
           combi +
           QStringLiteral(" and d.l_daily_instruction_no = t.l_daily_instruction_no and d.l_index_daily_modify = "
                          "t.l_index_daily_modify and i.vc_inter_code = d.vc_inter_code and i.c_asset_class in (") +
           QLatin1String(kCombiAssetClasses) +
           QStringLiteral(") and e.c_market_no (+) = i.c_market_no and e.c_stock_type (+) = i.c_stock_type "
                          "and e.c_entrust_direction (+) = d.c_entrust_direction");
}

/// Per security and position flag: the instruction-inclusive value in the fund's currency (VALUE).
QString instructionValuesSQL(int combiId, int fundId, const QString& fundCurrency, bool basic) {
    // Quantities are summed first and then multiplied once by price and rate. The date and
    // currency are not group keys, hence the max() around them. The inner join to tstockinfo drops
    // codes without a security record.
    return QStringLiteral("select q.vc_inter_code, q.c_position_flag, sum(q.l_amount) * sf_avg_price(") +
           QString::number(fundId) + QStringLiteral(", q.vc_inter_code, '1', ") + QString::number(combiId) +
           QStringLiteral(", q.c_position_flag) * sf_currency_rate(nvl(max(i.l_date), 0), nvl(max(i.vc_currency_no), "
                          "'CNY'), ") +
           QuotedStr(fundCurrency) + QStringLiteral(", ") + QString::number(fundId) + QStringLiteral(") value from (") +
           quantitiesSQL(combiId, basic) +
           QStringLiteral(") q, tstockinfo i where i.vc_inter_code = q.vc_inter_code "
                          "group by q.vc_inter_code, q.c_position_flag");
}

/// Per security and position flag of the combi's holdings: quantity, market value and cost, in the security's
/// currency (CCL, CURRENTSZ, COST) and in the fund's (DOMSZ, DOMCOST).
QString holdingsSQL(const TCombiStocksQuery& query) {
    // The rate depends on each holding row's date, so the fund currency totals multiply row by row
    // inside the sum; multiplying the finished sum by one rate would give a different figure. CCL,
    // CURRENTSZ and COST need no rate.
    const QString rate = fundRate(QStringLiteral("s"), QStringLiteral("i"), query.FundCurrency, query.FundId);
    const QString a = QStringLiteral("s");
    return QStringLiteral("select s.vc_inter_code, nvl(s.c_position_flag, '1') c_position_flag, ") +
           SumCurrentAmountSql(a) + QStringLiteral(" ccl, ") + SumMarketValueSql(a, QStringLiteral("0")) +
           QStringLiteral(" currentsz, ") + SumHoldingCostSql(a, QStringLiteral(" "), QStringLiteral("0")) +
           QStringLiteral(" cost, sum(") + MarketValueSql(a, QStringLiteral("0")) + QStringLiteral(" * ") + rate +
           QStringLiteral(") domsz, sum((") + HoldingCostSql(a, QStringLiteral(" "), QStringLiteral("0")) +
           QStringLiteral(") * ") + rate +
           QStringLiteral(") domcost from tunitstock s, tstockinfo i where s.l_basecombi_id = ") +
           QString::number(query.CombiId) + QStringLiteral(" and i.vc_inter_code (+) = s.vc_inter_code") +
           (query.CombiClass == u"1"
                ? QString()
                : QStringLiteral(" and i.c_asset_class in (") + QLatin1String(kCombiAssetClasses) + u')') +
           QStringLiteral(" group by s.vc_inter_code, nvl(s.c_position_flag, '1')");
}

} // namespace

// A sum over no rows is null, so the outer nvl turns it into 0, which CombiStocksSQL takes as the
// sign to leave out the division. Each holding is converted at the rate of its own date before it
// is added.
QString CombiMarketValueSQL(int combiId, const QString& fundCurrency) {
    return QStringLiteral("select nvl(sum(") + MarketValueSql(QStringLiteral("s"), QStringLiteral("0")) +
           QStringLiteral(" * sf_currency_rate(s.l_date, nvl(i.vc_currency_no, 'CNY'), ") + QuotedStr(fundCurrency) +
           QStringLiteral(", s.l_fund_id)), 0) from tunitstock s, tstockinfo i where s.l_basecombi_id = ") +
           QString::number(combiId) +
           QStringLiteral(" and i.vc_inter_code = s.vc_inter_code and i.c_asset_class in (") +
           QLatin1String(kCombiAssetClasses) + u')';
}

// Adds up the same per-security values that CombiStocksSQL joins as v. With equal arguments the
// real_amount figures, taken over this total, therefore add up to 100 before rows are hidden.
QString CombiInstructionValueSQL(int combiId, int fundId, const QString& fundCurrency, bool basic) {
    return QStringLiteral("select nvl(sum(value), 0) from (") +
           instructionValuesSQL(combiId, fundId, fundCurrency, basic) + u')';
}

// Starts from the list of keys k and attaches holdings h, instruction values v, template weights w
// and security data i by outer joins, so a key without a match keeps its row and its missing
// figures become 0 through nvl. The column expressions are prepared first, since the basic and the
// individual-stock combi differ in many of them.
QString CombiStocksSQL(const TCombiStocksQuery& query) {
    const bool basic = query.CombiClass != u"1";
    const QString t = figure(query.MarketValue);
    const QString n = figure(query.NetAsset);
    // A total of 0 is caught here, because it is written as a literal divisor and would make the
    // statement fail. A holding worth 250 in a combi worth 1000 gives 25.
    const QString fact = query.MarketValue == 0 ? QStringLiteral("0")
                                                : QStringLiteral("nvl(h.domsz, 0) / ") + t + QStringLiteral(" * 100");
    const QString netValue = query.NetAsset == 0 ? QStringLiteral("0") : QStringLiteral("nvl(h.domsz, 0) * 100 / ") + n;
    // A row valued at 300 shows 20 against an InstructionValue of 1500, but 5 against a NetAsset
    // of 6000 with weight type '7'. An individual-stock combi ignores the weight type.
    const double realBase = basic && query.WeightType == u"7" ? query.NetAsset : query.InstructionValue;
    const QString real =
        realBase == 0 ? QStringLiteral("0") : QStringLiteral("nvl(v.value, 0) * 100 / ") + figure(realBase);
    // Both forms are fractions: a template weight is used as stored, while the actual share, a
    // percentage, is divided by 100. An individual-stock combi thus takes its current share as its
    // target.
    const QString target = basic ? QStringLiteral("nvl(w.en_ratio, 0)") : u'(' + fact + QStringLiteral(") / 100");
    // This rate runs from the fund's currency into the security's, the reverse of fundRate,
    // because the target value is in the fund's currency and has to be divided by a price in the
    // security's.
    const QString rate = QStringLiteral("sf_currency_rate(i.l_date, ") + QuotedStr(query.FundCurrency) +
                         QStringLiteral(", nvl(i.vc_currency_no, 'CNY'), ") + QString::number(query.FundId) + u')';
    // A basic combi's target quantity needs its own template's weight; a public template's rows have none.
    const QString quantity = QStringLiteral("when nvl(i.en_last_price, 0) = 0 then 0 else ") + target +
                             QStringLiteral(" * nvl(c.en_fund_value_ratio, 0) * ") + n + QStringLiteral(" * ") + rate +
                             QStringLiteral(" / i.en_last_price end");
    // The shared part starts at "when", so a further branch can be put before it. A weight of
    // 0.05, a fund value ratio of 0.4, net assets of 1000000, a rate of 1 and a price of 10 give
    // 2000. A price of 0 or null gives 0 instead of a division error. With a template that is not
    // the combi's own the quantity is null, and so is the difference computed from it.
    const QString targetAmount = !basic ? QStringLiteral("case ") + quantity
                                 : query.OwnTemplate
                                     ? QStringLiteral("case when w.vc_inter_code is null then null ") + quantity
                                     : QStringLiteral("null");
    const QString template_ = QString::number(query.TemplateId);
    // The rows are the securities held or under instruction, plus the template's constituents for
    // a basic combi, which enter with flag '1'. "union" merges a constituent that is also held
    // under flag '1' into one row. A security held under flag '2' as well gets a second row, and
    // both show the same weight, because w is joined by code alone.
    const QString keys =
        QStringLiteral("select vc_inter_code, c_position_flag from (") +
        instructionValuesSQL(query.CombiId, query.FundId, query.FundCurrency, basic) + u')' +
        (basic
             ? QStringLiteral(" union select vc_inter_code, '1' from tcombidetailparam where l_param_id = ") + template_
             : QString());
    const QString ratio = basic ? QStringLiteral("nvl(w.en_ratio, 0) * 100") : QStringLiteral("0");
    // Marks the template's constituents with 1; both the row filter and the sort order at the end
    // depend on it.
    const QString inCombi = basic ? QStringLiteral("decode(w.vc_inter_code, null, 0, 1)") : QStringLiteral("0");
    // The outer select makes computed columns such as InCombi and CCL available to the where and
    // order by added below. The differences run in opposite directions: a basic combi shows actual
    // less target, so 7 against 5 gives 2, while an individual-stock combi shows target less
    // actual. Subquery c has no join condition; its max() guarantees exactly one row, so it
    // neither multiplies nor removes rows.
    QString sql =
        QStringLiteral("select x.* from (select ") + inCombi +
        QStringLiteral(" InCombi, i.c_market_no, k.vc_inter_code VC_INTER_CODE, i.vc_report_code VC_REPORT_CODE, "
                       "i.vc_stock_name VC_STOCK_NAME, i.vc_ric_code VC_RIC_CODE, i.vc_bloomberg_code "
                       "VC_BLOOMBERG_CODE, i.vc_cusip_code VC_CUSIP_CODE, i.vc_sedol_code VC_SEDOL_CODE, "
                       "i.vc_international_code VC_INTERNATIONAL_CODE, ") +
        ratio + QStringLiteral(" EN_RATIO, ") + ratio + QStringLiteral(" EN_ADJUST_RATIO, ") + fact +
        QStringLiteral(" EN_FACT_RATIO, ") +
        (basic ? fact + QStringLiteral(" - ") + ratio : QStringLiteral("0 - ") + fact) +
        QStringLiteral(" en_sub_ratio, ") + netValue + QStringLiteral(" en_NetValue_Ratio, ") + netValue +
        QStringLiteral(" - ") + ratio + QStringLiteral(" en_NetValue_diff, ") + real +
        QStringLiteral(" real_amount, nvl(h.ccl, 0) CCL, ") + targetAmount + QStringLiteral(" en_target_amount, ") +
        (basic ? QStringLiteral("nvl(h.ccl, 0) - (") + targetAmount + u')'
               : u'(' + targetAmount + QStringLiteral(") - nvl(h.ccl, 0)")) +
        QStringLiteral(" en_sub_amount, nvl(h.currentsz, 0) CURRENTSZ, nvl(h.domsz, 0) DomesticCurrencySZ, "
                       "nvl(i.vc_currency_no, 'CNY') TargetCurrency, k.c_position_flag, nvl(h.cost, 0) COST, "
                       "nvl(h.domcost, 0) DomesticCurrencyCost, 0 PRICE, i.c_stock_type "
                       "from (") +
        keys + QStringLiteral(") k, (") + holdingsSQL(query) + QStringLiteral(") h, (") +
        instructionValuesSQL(query.CombiId, query.FundId, query.FundCurrency, basic) +
        QStringLiteral(") v, (select vc_inter_code, en_ratio from tcombidetailparam where l_param_id = ") + template_ +
        QStringLiteral(") w, tstockinfo i, (select max(en_fund_value_ratio) en_fund_value_ratio from tcombi "
                       "where l_combi_id = ") +
        QString::number(query.CombiId) +
        QStringLiteral(") c where h.vc_inter_code (+) = k.vc_inter_code "
                       "and h.c_position_flag (+) = k.c_position_flag and v.vc_inter_code (+) = k.vc_inter_code "
                       "and v.c_position_flag (+) = k.c_position_flag and w.vc_inter_code (+) = k.vc_inter_code "
                       "and i.vc_inter_code (+) = k.vc_inter_code) x");
    // A constituent of a basic combi stays visible without a holding. A security that has only
    // open instructions and is no constituent has a CCL of 0 and is hidden.
    if (!query.ShowZeroHoldings) {
        sql += basic ? QStringLiteral(" where x.InCombi = 1 or x.CCL <> 0") : QStringLiteral(" where x.CCL <> 0");
    }
    return sql + (basic ? QStringLiteral(" order by x.InCombi desc, x.c_market_no, x.VC_INTER_CODE")
                        : QStringLiteral(" order by x.c_market_no, x.VC_INTER_CODE"));
}

// Rows are divided by their row number, not by how many are marked. Codes 'A', 'B' and 'C' on rows
// 3, 991 and 992 give "(vc_inter_code in ('A','B') or vc_inter_code in ('C'))".
QString MarkedCodesCondition(const QList<QPair<int, QString>>& markedRows) {
    constexpr int kFirstListRows = 991;
    QStringList first;
    QStringList rest;
    for (const auto& [row, code] : markedRows) {
        (row <= kFirstListRows ? first : rest).append(QuotedStr(code));
    }
    QStringList lists;
    for (const QStringList* codes : {&first, &rest}) {
        // An empty list is skipped, since "in ()" is not valid SQL.
        if (!codes->isEmpty()) {
            lists.append(QStringLiteral("vc_inter_code in (") + codes->join(u',') + u')');
        }
    }
    // The outer parentheses keep the "or" together when the caller joins further conditions with
    // "and". An empty result has to be tested for before it is appended to a where clause.
    return lists.isEmpty() ? QString() : u'(' + lists.join(QStringLiteral(" or ")) + u')';
}

QString LocateCombiSQL(const QString& filter, bool accountLevel, const QString& fundName, const QString& assetName,
                       const QString& combiName) {
    // The query right is asked for on the fund, the asset unit and the combi, and all three must
    // hold; CombiTreeSQL tests the combi alone, so the finder can return fewer combis than that
    // statement. A filter other than "1" sets no status condition, and funds in status '5' are
    // left out either way.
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
