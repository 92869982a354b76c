#pragma once

#include <QString>

// The SQL expression texts of the holding figures, one routine per figure, for the alias of a holding row
// (tunitstock and its like). `interestAlias` names the table with en_bond_interest_invest, whose interest term
// "+ nvl(B.en_bond_interest_invest,0)" joins the cost when `flag` is "2". No routine touches the database.

QString CurrentAmountSql(const QString& alias);
QString SumCurrentAmountSql(const QString& alias);
/// The valuation price: sf_mavu_avg_price of the row's fund, security and investment type; `priceKind` is the
/// function's last argument.
QString AvgPriceSql(const QString& alias, const QString& priceKind);
QString MarketValueSql(const QString& alias, const QString& priceKind);
QString SumMarketValueSql(const QString& alias, const QString& priceKind);
QString FundValueSql(const QString& alias);
/// The average cost per unit over the amount held and sold; 0 when both are 0.
QString CostPriceSql(const QString& alias, const QString& interestAlias, const QString& flag);
/// The grouped twin of CostPriceSql.
QString SumCostPriceSql(const QString& alias, const QString& interestAlias, const QString& flag);
QString HoldingCostSql(const QString& alias, const QString& interestAlias, const QString& flag);
QString SumHoldingCostSql(const QString& alias, const QString& interestAlias, const QString& flag);
/// The realised profit, the sold amount valued at the cost price without interest.
QString SaleProfitSql(const QString& alias, const QString& interestAlias);
QString TotalProfitSql(const QString& alias, const QString& interestAlias);
