/*
 * Builds the text of one Oracle select for the position list and executes nothing. StockListSQL
 * glues four pieces in a fixed order: the select list, the from clause with its joins, the
 * conditions, and the sort. The pieces agree only through table aliases, above all a for the
 * inline view of positions and g for the one of special figures, so an alias or inner column that
 * changes in one piece must change in the others. Each condition fragment opens with " and " and
 * relies on the where clause that fromAndJoins has already written.
 */
#include "holdings/positions/window/StockMgSQL.h"

#include <QStringList>

#include "holdings/common/voVadoverion.h"
#include "holdings/positions/dialogs/StockListConditions.h"
#include "platform/base/QuotedStr.h"
#include "platform/memtable/RightLimits.h"

namespace {

// These columns leave the inner select under their own names, and the outer statement can read
// nothing else of tunitstock or thisunitstock. A field newly used as a.something outside must be
// added here first, and must exist in both tables, because positionSource selects the same list
// from each.
const QStringList kPositionColumns = {"l_date",
                                      "l_unit_id",
                                      "l_basecombi_id",
                                      "l_fund_id",
                                      "c_invest_type",
                                      "vc_bind_seat",
                                      "vc_stockholder_id",
                                      "vc_inter_code",
                                      "c_market_no",
                                      "l_begin_amount",
                                      "l_current_amount",
                                      "l_frozen_amount",
                                      "l_unfrozen_amount",
                                      "l_buy_amount",
                                      "l_sale_amount",
                                      "en_current_impawn_amount",
                                      "en_pre_impawn_amount",
                                      "en_impawn_amount",
                                      "en_untransfered_invest",
                                      "en_accumulate_profit",
                                      "en_turn_invest",
                                      "en_turn_interest_invest",
                                      "en_turn_profit",
                                      "en_current_cost",
                                      "c_position_flag",
                                      "en_today_profit",
                                      "en_return_amount",
                                      "en_buy_fee",
                                      "en_buy_balance",
                                      "en_sale_fee",
                                      "en_sale_balance",
                                      "en_real_buy_fee",
                                      "en_real_sale_fee",
                                      "en_real_cost",
                                      "en_uncarryover_real_cost",
                                      "en_net_gain",
                                      "en_uncarryover_net_gain"};

// Taken from the security table under alias e but read outside as a.*, because the inline view
// merges both lists. c_asset_class decides the cases of whenFutures and c_stock_type serves a
// dialog condition, so neither can go although the outer list shows neither.
const QStringList kSecurityColumns = {"vc_report_code", "vc_stock_name",         "c_stock_type",
                                      "c_asset_class",  "vc_international_code", "vc_ric_code",
                                      "vc_sedol_code",  "vc_cusip_code",         "vc_bloomberg_code"};

// l_date and l_unit_id are here for the join to the positions in fromAndJoins, the rest for the
// figures.
const QStringList kSpecialColumns = {"l_date",
                                     "l_unit_id",
                                     "en_today_dividend",
                                     "en_total_dividend",
                                     "l_dividend_right_amount",
                                     "l_shareout_right",
                                     "l_today_shareout",
                                     "l_total_shareout",
                                     "l_new_right_amount",
                                     "l_increase_right_amount",
                                     "l_uncirculated_amount",
                                     "l_yjuncirculated_amount",
                                     "en_bond_interest_invest",
                                     "en_bond_interest_profit",
                                     "l_distribution_limit_amount",
                                     "en_ontheway_dividend"};

// Alias "e" with vc_ric_code and vc_cusip_code gives "e.vc_ric_code,e.vc_cusip_code"; there is no
// trailing comma, so callers put their own between two lists.
QString prefixed(const QString& alias, const QStringList& columns) {
    QStringList named;
    for (const QString& column : columns)
        named.append(alias + u'.' + column);
    return named.join(QStringLiteral(","));
}

// The hint stands directly after "select" because Oracle honours it only there. It must be empty
// or end in a space, or it would run into the first column.
QString positionSelect(const QString& hint) {
    return QStringLiteral("select ") + hint + prefixed(QStringLiteral("a"), kPositionColumns) + u',' +
           prefixed(QStringLiteral("e"), kSecurityColumns);
}

/// The positions: today's tables, or with a history date today's and the history rows of that date.
QString positionSource(int historyDate) {
    // Ends inside its where clause, so that the history case can go on with a further " and".
    const QString today = positionSelect(QString()) +
                          QStringLiteral(" from tunitstock a, tstockinfo e where a.vc_inter_code = e.vc_inter_code");
    if (historyDate == 0)
        return today;
    const QString date = QString::number(historyDate);
    // union all pairs columns by position, which holds because both halves come from
    // positionSelect. For 20240102 the first half keeps today's rows of that date and the second
    // adds the history rows. The history security table is dated too, so it is joined on l_date as
    // well; on the code alone, a position would repeat for each stored date of its security.
    return today + QStringLiteral(" and a.l_date = ") + date + QStringLiteral(" union all ") +
           positionSelect(QStringLiteral("/*+ ALL_ROWS */ ")) +
           QStringLiteral(" from thisunitstock a, thisstockinfo e where a.vc_inter_code = e.vc_inter_code and "
                          "a.l_date = e.l_date and a.l_date = ") +
           date;
}

/// The special figures: tspecstock, or with a history date its rows and thisspecstock's of that date.
QString specialSource(int historyDate) {
    // One string for both halves of the union, which keeps their column order identical.
    const QString columns = kSpecialColumns.join(QStringLiteral(","));
    if (historyDate == 0)
        return QStringLiteral("select ") + columns + QStringLiteral(" from tspecstock");
    const QString date = QString::number(historyDate);
    return QStringLiteral("select ") + columns + QStringLiteral(" from tspecstock where l_date = ") + date +
           QStringLiteral(" union all select ") + columns + QStringLiteral(" from thisspecstock where l_date = ") +
           date;
}

/// "(X) / (divisor)" with 0 when the divisor is 0, the divisor being current plus sold quantity.
QString perUnit(const QString& numerator) {
    // The numerator gets its own parentheses, so a sum may be passed in unwrapped. The zero test
    // is needed because Oracle ends the whole select with an error on a division by zero, and one
    // such row would cost the user the entire list.
    return QStringLiteral("(case when a.l_current_amount + a.l_sale_amount = 0 then 0 else (") + numerator +
           QStringLiteral(") / (a.l_current_amount + a.l_sale_amount) end)");
}

// A null asset class fails the comparison and takes the other branch. The outer parentheses let
// callers append an operator, as the cost price does with its division.
QString whenFutures(const QString& futures, const QString& other) {
    return QStringLiteral("(case when a.c_asset_class = '9' then ") + futures + QStringLiteral(" else ") + other +
           QStringLiteral(" end)");
}

// Each expression ends in the column name the list reads it by, and the last has no comma, since
// selectList continues with one. Besides a and g the text needs z and tp, which fromAndJoins joins
// for it.
QString computedColumns() {
    const QString a = QStringLiteral("a");
    const QString g = QStringLiteral("g");
    // The total from which the sold share is taken. With terms adding up to 1500, 120 units held
    // and 30 sold, one unit costs 1500 / 150 = 10, so en_fact_cost is 1500 - 30 * 10 = 1200.
    const QString factTerms = QStringLiteral("a.en_turn_invest + a.en_buy_balance + a.en_buy_fee");
    // Used for both en_real_cost and en_net_gain, so the cost that leaves the position equals the
    // cost set against the sale. If 300 of the cost is sold for 360 with a fee of 2, the cost
    // falls by 300 and the gain rises by 58. Change the terms for one and the two no longer
    // balance.
    const QString realTerms = QStringLiteral("a.en_real_cost + a.en_buy_balance + a.en_real_buy_fee");
    // A current cost of 300000 for 2 contracts with a multiple of 300 gives 500. nvl covers
    // securities with no tfuturesinfo row, where the outer join leaves the multiple null and would
    // make the price null.
    const QString futuresPrice = QStringLiteral("(case when a.l_current_amount = 0 then 0 else a.en_current_cost / "
                                                "a.l_current_amount / nvl(z.l_multiple, 1) end)");
    // The division by the option multiplier follows the whole case, so it applies to futures and
    // other securities alike; without a toptionproperty row it divides by 1.
    return whenFutures(futuresPrice, CostPriceSql(a, g, QStringLiteral("1"))) +
           QStringLiteral(" / nvl(tp.l_multiplier_unit, 1) en_cost_price, ") +
           whenFutures(QStringLiteral("a.en_current_cost"), HoldingCostSql(a, g, QStringLiteral("0"))) +
           QStringLiteral(" en_invest_cost, ") + factTerms + QStringLiteral(" - a.l_sale_amount * ") +
           perUnit(factTerms) + QStringLiteral(" en_fact_cost, ") +
           whenFutures(QStringLiteral("a.en_current_cost"),
                       realTerms + QStringLiteral(" - a.l_sale_amount * ") + perUnit(realTerms)) +
           QStringLiteral(" en_real_cost, ") +
           whenFutures(QStringLiteral("a.en_accumulate_profit + a.en_today_profit"), TotalProfitSql(a, g)) +
           QStringLiteral(" en_profit, ") +
           whenFutures(QStringLiteral("a.en_net_gain + a.en_today_profit"),
                       QStringLiteral("a.en_net_gain + a.en_sale_balance - a.en_real_sale_fee - a.l_sale_amount * ") +
                           perUnit(realTerms)) +
           QStringLiteral(" en_net_gain");
}

// Decides whether alias i may be named at all. fromAndJoins tests the same two values separately,
// so a further source has to be added in both places, or the select would name a table it does not
// join.
bool hasCustodian(const QString& source) {
    return source == u"1" || source == u"2";
}

// The usable amount is current plus unfrozen minus frozen: 1000 + 50 - 200 = 850. Figures from g
// are wrapped in nvl because a position may have no special row. The bank column is present in
// either case, as null without a custodian source, so the result has the same columns whatever the
// setting.
QString selectList(const TStockListQuery& query) {
    return QStringLiteral(
               "select a.l_date, b.vc_fund_code, b.vc_fund_name, c.vc_combi_name, f.vc_market_name, "
               "a.vc_stockholder_id, a.vc_bind_seat, d.vc_item_name, a.vc_report_code, "
               "nvl(a.c_position_flag, '1') c_position_flag, a.vc_ric_code, a.vc_bloomberg_code, a.vc_cusip_code, "
               "a.vc_sedol_code, a.vc_international_code, a.vc_stock_name, a.l_begin_amount, a.l_current_amount, "
               "a.l_current_amount + a.l_unfrozen_amount - a.l_frozen_amount l_usable_amount, a.l_frozen_amount, "
               "a.l_unfrozen_amount, nvl(g.l_uncirculated_amount, 0) l_uncirculated_amount, "
               "nvl(g.l_yjuncirculated_amount, 0) l_yjuncirculated_amount, "
               "nvl(g.l_dividend_right_amount, 0) l_dividend_right_amount, "
               "nvl(g.l_today_shareout, 0) + nvl(g.l_total_shareout, 0) l_share_out, "
               "nvl(a.en_current_impawn_amount, 0) + nvl(a.en_impawn_amount, 0) - nvl(a.en_return_amount, 0) en_imp, "
               "nvl(g.l_distribution_limit_amount, 0) l_distribution_limit_amount, ") +
           computedColumns() +
           (hasCustodian(query.CustodianSource) ? QStringLiteral(", i.vc_bank_name")
                                                : QStringLiteral(", null vc_bank_name")) +
           QStringLiteral(", a.l_unit_id, a.l_basecombi_id, a.l_fund_id, a.c_invest_type, a.vc_inter_code, "
                          "a.c_market_no, '正常' vc_check_flag");
}

// Joins without (+) drop a position that lacks its fund, combi, dictionary entry or market. Those
// marked (+) keep it and leave nulls, which the nvl calls of the select list turn into 0 or 1.
QString fromAndJoins(const TStockListQuery& query) {
    QString sql = QStringLiteral(" from (") + positionSource(query.HistoryDate) +
                  QStringLiteral(") a, tfundinfo b, tcombi c, tdictionary d, tmarketinfo f, (") +
                  specialSource(query.HistoryDate) + QStringLiteral(") g, tfuturesinfo z, toptionproperty tp");
    if (query.CustodianSource == u"1")
        sql += QStringLiteral(", tbankinfo i");
    else if (query.CustodianSource == u"2")
        sql += QStringLiteral(", tasset h, tbankinfo i");
    // The fixed dictionary number confines the match on c_invest_type to one dictionary; without
    // it a position would repeat for every dictionary holding the same item code.
    sql += QStringLiteral(" where a.l_fund_id = b.l_fund_id and a.l_basecombi_id = c.l_combi_id and "
                          "d.l_dictionary_no = 40351 and a.c_invest_type = d.c_lemma_item and "
                          "a.c_market_no = f.c_market_no and a.l_date = g.l_date(+) and a.l_unit_id = g.l_unit_id(+) "
                          "and a.vc_inter_code = z.vc_inter_code(+) and a.vc_inter_code = tp.vc_inter_code(+)");
    // Source '1' reaches the bank straight from the fund, while '2' goes from the combi to its
    // asset unit and from there to the bank. The bank itself is outer joined in both, so an
    // unknown bank number empties the name but keeps the row.
    if (query.CustodianSource == u"1")
        sql += QStringLiteral(" and b.l_local_custodian = i.l_bank_no(+)");
    else if (query.CustodianSource == u"2")
        sql += QStringLiteral(" and c.l_asset_id = h.l_asset_id and h.l_local_custodian = i.l_bank_no(+)");
    return sql;
}

// A picked security wins and is matched exactly; the typed text counts only when InterCode is
// empty.
QString securityCondition(const TStockListQuery& query) {
    if (!query.InterCode.isEmpty())
        return QStringLiteral(" and a.vc_inter_code = ") + QuotedStr(query.InterCode);
    return TypedCodeLike(QStringLiteral("a"), query.CodeDisplayType, query.TypedCode);
}

// Conditions add up, so a position must satisfy each list that is filled. They are written against
// the outer aliases and filter the finished view, today's and history rows alike.
QString dialogConditions(const TStockListQuery& query) {
    QString sql = IdsIn(QStringLiteral(" and a.l_fund_id in ("), query.FundIds, TBadIds::MatchNothing);
    if (query.FundIds.trimmed().isEmpty() && query.ShowCancelFund)
        sql += QStringLiteral(" and b.c_fund_status not in ('4','5') ");
    sql += IdsIn(QStringLiteral(" and a.l_basecombi_id in ("), query.CombiIds, TBadIds::MatchNothing) +
           CodesIn(QStringLiteral(" and a.vc_stockholder_id in ("), query.StockholderIds) +
           CodesIn(QStringLiteral(" and a.vc_bind_seat in ("), query.SeatIds) +
           CodesIn(QStringLiteral(" and a.c_invest_type in ("), query.InvestTypes) +
           CodesIn(QStringLiteral(" and a.c_market_no in ("), query.MarketNos) +
           CodesIn(QStringLiteral(" and a.c_stock_type in ("), query.StockTypes) + securityCondition(query);
    // Without a custodian source no bank table is joined, so its condition cannot apply.
    if (hasCustodian(query.CustodianSource))
        sql += IdsIn(QStringLiteral(" and i.l_bank_no in ("), query.CustodianIds, TBadIds::MatchNothing);
    return sql;
}

// With zero amounts hidden, a row stays if either amount is non-zero: a holding of 100 sold down
// to 0 today is still listed, one with 0 and 0 or two nulls is not.
QString conditions(const TStockListQuery& query) {
    QString sql;
    if (!query.ShowZeroAmount)
        sql += QStringLiteral(" and (nvl(a.l_begin_amount,0)<>0 or nvl(a.l_current_amount,0)<>0) ");
    if (query.HasDialog)
        sql += dialogConditions(query);
    else if (query.ShowCancelFund)
        sql += QStringLiteral(" and b.c_fund_status not in ('4','5') ");
    // Appended on every path, with or without a dialog, so no setting lists combis outside the
    // operator's right.
    return sql + QStringLiteral(" and ") +
           qmCombiRightLimitSQL(QStringLiteral("a.l_basecombi_id"), QStringLiteral("1"));
}

} // namespace

// The sort may use only what the joins expose; the fund code comes first, so a fund's positions
// stay together.
QString StockListSQL(const TStockListQuery& query) {
    return selectList(query) + fromAndJoins(query) + conditions(query) +
           QStringLiteral(" order by b.vc_fund_code, a.l_basecombi_id, a.c_market_no, a.vc_stockholder_id, "
                          "a.vc_bind_seat, a.c_invest_type, a.vc_inter_code");
}
