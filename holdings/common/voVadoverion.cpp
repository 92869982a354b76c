/*
 * Builds SQL expression texts for quantity, price, cost and profit of a holding, with the larger
 * figures nested from the smaller ones. Cost price is the base: holding cost and sale profit both
 * embed it, and total profit embeds sale profit. Arguments are pasted in as they come, so they
 * must already be valid SQL.
 */
#include "holdings/common/voVadoverion.h"

namespace {

// The leading plus lets the term follow any cost expression directly; flags other than "2" add
// nothing.
QString interestTerm(const QString& interestAlias, const QString& flag) {
    return flag == u"2" ? QStringLiteral("+ nvl(") + interestAlias + QStringLiteral(".en_bond_interest_invest,0)")
                        : QString();
}

/// The cost numerator's three terms, "A.en_untransfered_invest + A.en_buy_balance + A.en_buy_fee ".
QString costTerms(const QString& a) {
    return a + QStringLiteral(".en_untransfered_invest + ") + a + QStringLiteral(".en_buy_balance + ") + a +
           QStringLiteral(".en_buy_fee ");
}

} // namespace

QString CurrentAmountSql(const QString& alias) {
    return alias + QStringLiteral(".l_current_amount");
}

QString SumCurrentAmountSql(const QString& alias) {
    return QStringLiteral("sum(") + alias + QStringLiteral(".l_current_amount)");
}

// Passing a text value as priceKind requires its SQL quotes to be included. Alias A and kind 1 end
// in "A.c_invest_type,0,0,1)".
QString AvgPriceSql(const QString& alias, const QString& priceKind) {
    return QStringLiteral("sf_mavu_avg_price(") + alias + QStringLiteral(".l_fund_id,") + alias +
           QStringLiteral(".vc_inter_code,") + alias + QStringLiteral(".c_invest_type,0,0,") + priceKind +
           QStringLiteral(")");
}

QString MarketValueSql(const QString& alias, const QString& priceKind) {
    return CurrentAmountSql(alias) + QStringLiteral("*") + AvgPriceSql(alias, priceKind);
}

QString SumMarketValueSql(const QString& alias, const QString& priceKind) {
    return QStringLiteral("sum(") + MarketValueSql(alias, priceKind) + QStringLiteral(")");
}

QString FundValueSql(const QString& alias) {
    return QStringLiteral("(") + alias + QStringLiteral(".en_fund_value)");
}

// Cost is spread over held plus sold units, and the case guards the division. A cost of 10000 with
// 600 held and 400 sold gives 10000 / 1000 = 10.
QString CostPriceSql(const QString& alias, const QString& interestAlias, const QString& flag) {
    const QString& a = alias;
    return QStringLiteral("(case when ") + a + QStringLiteral(".l_current_amount+") + a +
           QStringLiteral(".l_sale_amount = 0 then 0  ") + QStringLiteral("      else (") + costTerms(a) +
           interestTerm(interestAlias, flag) + QStringLiteral(") ") + QStringLiteral("/") + QStringLiteral("(") + a +
           QStringLiteral(".l_current_amount+") + a + QStringLiteral(".l_sale_amount) end) ");
}

// Divides summed cost by summed units, which weights rows by size: 1000 over 100 units and 6000
// over 300 give 7000 / 400 = 17.5, not the plain average of 15.
QString SumCostPriceSql(const QString& alias, const QString& interestAlias, const QString& flag) {
    const QString& a = alias;
    return QStringLiteral("(case when sum(") + a + QStringLiteral(".l_current_amount+") + a +
           QStringLiteral(".l_sale_amount) = 0 then 0  ") + QStringLiteral("      else (sum(") + costTerms(a) +
           interestTerm(interestAlias, flag) + QStringLiteral(")) ") + QStringLiteral("/") + QStringLiteral("sum(") +
           a + QStringLiteral(".l_current_amount+") + a + QStringLiteral(".l_sale_amount) end) ");
}

// Takes the sold units out of the whole cost at cost price. With cost 10000, 600 held and 400
// sold, 10000 - 400 * 10 leaves 6000. Interest must enter both the price and the total under the
// same flag. The result has no outer brackets, so wrap it before multiplying.
QString HoldingCostSql(const QString& alias, const QString& interestAlias, const QString& flag) {
    return alias + QStringLiteral(".en_untransfered_invest + ") + alias + QStringLiteral(".en_buy_balance + ") + alias +
           QStringLiteral(".en_buy_fee - ") + alias + QStringLiteral(".l_sale_amount * ") +
           CostPriceSql(alias, interestAlias, flag) + interestTerm(interestAlias, flag);
}

QString SumHoldingCostSql(const QString& alias, const QString& interestAlias, const QString& flag) {
    // Prices each row by itself before adding, unlike SumCostPriceSql, which divides the sums.
    return QStringLiteral("sum(") + HoldingCostSql(alias, interestAlias, flag) + QStringLiteral(") ");
}

// Proceeds of 5000 less a fee of 50 and 400 sold units at 10 give 950. Flag "1" keeps interest out
// of the price.
QString SaleProfitSql(const QString& alias, const QString& interestAlias) {
    return alias + QStringLiteral(".en_sale_balance - ") + alias + QStringLiteral(".en_sale_fee - ") + alias +
           QStringLiteral(".l_sale_amount * ") + CostPriceSql(alias, interestAlias, QStringLiteral("1"));
}

QString TotalProfitSql(const QString& alias, const QString& interestAlias) {
    return alias + QStringLiteral(".en_accumulate_profit + ") + SaleProfitSql(alias, interestAlias);
}
