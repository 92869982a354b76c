/*
 * Checks the SQL fragments for holding figures, the database functions for prices and rates, and
 * the translation of market codes against a small fixed set of rows. The first two suites each put
 * a case's SQL into one select and compare its single value as a double. The third writes the
 * governing parameter row first and then builds the translator, which reports the code type it
 * found. Cases are aggregates whose label comes first, and byLabel turns that label into the
 * test's name.
 */
#include <gtest/gtest.h>

#include "common/syspublic/SysPublic.h"
#include "holdings/common/MarketTransfer.h"
#include "holdings/common/voVadoverion.h"
#include "tests/holdings/common/HoldingsFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

using testsupport::byLabel;
using testsupport::LabelledCase;

// A result that is empty or not numeric reads as 0, the same as a computed zero.
double number(const QString& sql) {
    return ExecuteSQL(sql).toDouble();
}

// The holding row of 000001: 100 held, 50 sold, 1000 + 400 + 100 invested, sold for 900 less 10 fee, 5 profit
// accumulated; b carries 150 of bond interest.
const QString kHolding =
    QStringLiteral(" from tunitstock a, (select '000001' vc_inter_code, 150 en_bond_interest_invest from dual) b "
                   "where a.l_date = 20261224 and a.vc_inter_code = '000001' and b.vc_inter_code = a.vc_inter_code");
// Fund 1's two holdings of its asset day.
const QString kFundDay = QStringLiteral(" from tunitstock a where a.l_fund_id = 1 and a.l_date = 20261224");
// A holding neither held nor sold.
const QString kEmpty =
    QStringLiteral(" from tunitstock a, (select 0 en_bond_interest_invest from dual) b where a.l_fund_id = 2");

// The label is the base's part, hence the inner braces at the start of each case.
struct FigureCase : LabelledCase {
    // Only the expression, without select or from; its aliases must be those that `rows` declares.
    QString expression;
    QString rows;
    double value;
};

class HoldingFigureTest : public HoldingsFixture, public testing::WithParamInterface<FigureCase> {};

// The three texts are joined as they stand, so the space that opens each row constant is what
// separates the fragment from its from clause.
TEST_P(HoldingFigureTest, TheFragmentComputesTheFigureOnTheRows) {
    EXPECT_DOUBLE_EQ(number(QStringLiteral("select ") + GetParam().expression + GetParam().rows), GetParam().value);
}

// These must stay equal to the aliases written into the from clauses above, or the fragments name
// tables the select doesn't have.
const QString a = QStringLiteral("a");
const QString b = QStringLiteral("b");
// Passed as the last argument, "1" leaves the bond interest out of the cost and "2" adds it.
const QString noInterest = QStringLiteral("1");
const QString interest = QStringLiteral("2");

// Cost price spreads what was invested over held plus sold: 1500 / (100 + 50) = 10, or 1650 / 150
// = 11 with interest. Holding cost takes the sold part off at that price: 1500 - 50 * 10 = 1000.
// With interest it is 1500 - 50 * 11 + 150 = 1100, as the interest is in the price and added
// again. The sale earns 900 - 10 - 50 * 10 = 390, and the accumulated 5 makes 395. With nothing
// held or sold the divisor is zero and the price must come out as 0.
INSTANTIATE_TEST_SUITE_P(
    Figures, HoldingFigureTest,
    testing::Values(
        FigureCase{{"CurrentAmount"}, CurrentAmountSql(a), kHolding, 100},
        FigureCase{{"SumCurrentAmount"}, SumCurrentAmountSql(a), kFundDay, 110},
        FigureCase{{"MarketValueAtTheAveragePrice"}, MarketValueSql(a, "0"), kHolding, 1000},
        FigureCase{
            {"SumMarketValueTakesTheLastPriceWithoutAnAverage"}, SumMarketValueSql(a, "0"), kFundDay, 1000 + 10 * 20},
        FigureCase{{"CostPrice"}, CostPriceSql(a, b, noInterest), kHolding, 1500.0 / 150},
        FigureCase{{"CostPriceWithInterest"}, CostPriceSql(a, b, interest), kHolding, 1650.0 / 150},
        FigureCase{{"CostPriceOfNothingHeldOrSold"}, CostPriceSql(a, b, interest), kEmpty, 0},
        FigureCase{{"SumCostPrice"}, SumCostPriceSql(a, b, noInterest), kHolding, 10},
        FigureCase{{"SumCostPriceWithInterest"}, SumCostPriceSql(a, b, interest), kHolding, 11},
        FigureCase{{"SumCostPriceOfNothing"}, SumCostPriceSql(a, b, noInterest), kEmpty, 0},
        FigureCase{{"HoldingCost"}, HoldingCostSql(a, b, noInterest), kHolding, 1500 - 50 * 10},
        FigureCase{
            {"HoldingCostCountsTheInterestTwice"}, HoldingCostSql(a, b, interest), kHolding, 1500 - 50 * 11 + 150},
        FigureCase{{"SumHoldingCost"}, SumHoldingCostSql(a, b, interest), kHolding, 1100},
        FigureCase{{"SaleProfitNeverCountsInterest"}, SaleProfitSql(a, b), kHolding, 900 - 10 - 500},
        FigureCase{{"TotalProfit"}, TotalProfitSql(a, b), kHolding, 5 + 390}),
    byLabel);

struct ValuationCase : LabelledCase {
    // A complete function call; it needs no table, so the test selects it from dual.
    const char* call;
    double value;
};

class ValuationFunctionTest : public HoldingsFixture, public testing::WithParamInterface<ValuationCase> {};

TEST_P(ValuationFunctionTest, GivesThePriceOrTheRate) {
    EXPECT_DOUBLE_EQ(
        number(QStringLiteral("select ") + QString::fromUtf8(GetParam().call) + QStringLiteral(" from dual")),
        GetParam().value);
}

// The fallbacks differ on purpose of use: a missing price gives 0, a missing rate gives 1, which
// leaves an amount unchanged. Rates aren't inverted: USD to CNY is 7.2 on the day, yet CNY to USD
// finds nothing and gives 1. A day before the first stored rate gives 1 too.
INSTANTIATE_TEST_SUITE_P(
    Valuations, ValuationFunctionTest,
    testing::Values(ValuationCase{{"AveragePrice"}, "sf_mavu_avg_price(1,'000001','1',0,0,0)", 10},
                    ValuationCase{{"LastPriceWithoutAnAverage"}, "sf_mavu_avg_price(1,'US0001','1',0,0,0)", 20},
                    ValuationCase{{"NoPrice"}, "sf_mavu_avg_price(1,'000002','1',0,0,0)", 0},
                    ValuationCase{{"UnknownSecurity"}, "sf_avg_price(1,'NONE')", 0},
                    ValuationCase{{"HoldingArguments"}, "sf_avg_price(1,'US0001','1',0,0,0)", 20},
                    ValuationCase{{"RateOfTheDayInTheFirstSet"}, "sf_currency_rate(20261224,'USD','CNY',1)", 7.2},
                    ValuationCase{{"RateOfAnEarlierDay"}, "sf_currency_rate(20261222,'USD','CNY',1)", 7.0},
                    ValuationCase{{"RatePerUnit"}, "sf_currency_rate(20261224,'JPY','CNY',1)", 0.05},
                    ValuationCase{{"NoRateYet"}, "sf_currency_rate(20261219,'USD','CNY',1)", 1},
                    ValuationCase{{"NoRateOfThePair"}, "sf_currency_rate(20261224,'CNY','USD',1)", 1},
                    ValuationCase{{"OneCurrency"}, "sf_currency_rate(20261224,'USD','USD',1)", 1}),
    byLabel);

struct TransferCase : LabelledCase {
    const char* codeType; ///< nullptr: no parameter row
    const char* code;
    const char* expected; ///< the caller's "kept" when nothing matches
};

class MarketTransferTest : public HoldingsFixture, public testing::WithParamInterface<TransferCase> {};

// `market` starts as "kept", so an unmatched code shows as a variable left untouched rather than
// as an empty text.
TEST_P(MarketTransferTest, TranslatesTheCodeAsTheParameterSays) {
    if (GetParam().codeType != nullptr) {
        // The row has to exist before the translator is built below. The type is pasted in
        // unescaped, which holds as long as the cases use plain digits.
        ExecuteSQLCmd(QStringLiteral("insert into tsysparameter (l_serial_no, vc_value) values (60520, '") +
                      QString::fromLatin1(GetParam().codeType) + QStringLiteral("')"));
    }
    const TMarketTransfer transfer;
    EXPECT_EQ(transfer.CodeType(), QString::fromLatin1(GetParam().codeType != nullptr ? GetParam().codeType : "0"));
    QString market = QStringLiteral("kept");
    transfer.Transfer(QString::fromLatin1(GetParam().code), market);
    EXPECT_EQ(market, QString::fromLatin1(GetParam().expected));
}

// Type "0" passes any code through, as XSHG shows. Type "1" knows XSHG but not SHE, while type "2"
// takes both SHE and XSHE. In the same-markets lists an item counts only as a whole: B gives "2",
// but AB stays unmatched.
INSTANTIATE_TEST_SUITE_P(Codes, MarketTransferTest,
                         testing::Values(TransferCase{{"InternalNumbersAreTakenUnchanged"}, "0", "XSHG", "XSHG"},
                                         TransferCase{{"AMissingParameterIsZero"}, nullptr, "XSHG", "XSHG"},
                                         TransferCase{{"ExchangeCode"}, "1", "XSHG", "1"},
                                         TransferCase{{"ExchangeCodeIsCaseSensitive"}, "1", "xshg", "kept"},
                                         TransferCase{{"IsoCodeOnlyUnderTypeTwo"}, "1", "SHE", "kept"},
                                         TransferCase{{"IsoCode"}, "2", "SHE", "2"},
                                         TransferCase{{"ExchangeCodeUnderTypeTwo"}, "2", "XSHE", "2"},
                                         TransferCase{{"AnEarlierSameMarketsListWins"}, "1", "XHKG", "2"},
                                         TransferCase{{"SameMarketsItem"}, "3", "B", "2"},
                                         TransferCase{{"SameMarketsItemsAreWhole"}, "1", "AB", "kept"}),
                         byLabel);

} // namespace
