/*
 * Checks the lookup functions of the holdings against the positions seed: typed rows by key,
 * delimited lists, a rights condition and the price step. The tests rely on PositionsFixture to
 * load the seed, clear the memory tables and log in operator 1001; the rights test then logs in
 * others. The expected texts depend on the seed, so a change to it must be carried over here.
 */
#include <gtest/gtest.h>

#include "holdings/common/StockLookups.h"
#include "platform/memtable/ObjectLists.h"
#include "platform/memtable/PriceInterval.h"
#include "platform/memtable/RightLimits.h"
#include "platform/memtable/Tabmem.h"
#include "tests/holdings/positions/PositionsFixture.h"

namespace {

using StockLookupsTest = PositionsFixture;

// A missing key is no error: numbers come back as 0 and texts empty, so a caller can tell a miss
// by the empty key field.
TEST_F(StockLookupsTest, AnUnknownKeyGivesAnEmptyRow) {
    EXPECT_EQ(FundInfoA(99).l_fund_id, 0);
    EXPECT_TRUE(FundInfoA(99).vc_fund_name.isEmpty());
    EXPECT_EQ(CombiA(99).l_combi_id, 0);
    EXPECT_TRUE(StockInfoA(QStringLiteral("999999XX")).vc_inter_code.isEmpty());
    EXPECT_TRUE(StockTypeA(QStringLiteral("9"), QStringLiteral("z")).c_market_no.isEmpty());
    EXPECT_TRUE(qmGetAssetUnitName(99).isEmpty());
    EXPECT_TRUE(qmGetFundCombiList(99).isEmpty());
    EXPECT_TRUE(GetEntrustStockHolderList(QStringLiteral("1"), 99, 99, QStringLiteral(",")).isEmpty());
    EXPECT_TRUE(qmGetStockHolderSeat(QStringLiteral("A001"), QStringLiteral("1"), 99).isEmpty());
}

TEST_F(StockLookupsTest, TheRowsCarryTheFieldsTheHoldingsRead) {
    const RFundInfo fund = FundInfoA(1);
    EXPECT_EQ(fund.l_business_date, 20261224);
    EXPECT_EQ(fund.l_liquidate_date, 20261225);
    // The two dates differ in the seed, which shows that the holdings date here follows
    // l_business_date and not the later l_liquidate_date.
    EXPECT_EQ(fund.CurrentHoldingsDate(), 20261224);
    const RCombi combi = CombiA(11);
    EXPECT_EQ(combi.l_asset_id, 1);
    EXPECT_EQ(combi.c_invest_type, QStringLiteral("1"));
    EXPECT_EQ(combi.vc_stocktype_right, QStringLiteral("a,b"));
    EXPECT_EQ(combi.vc_permit_market, QStringLiteral("12"));
    const RStockInfo stock = StockInfoA(QStringLiteral("600000SH"));
    EXPECT_EQ(stock.vc_asset_relative_code, QStringLiteral("600001SH"));
    EXPECT_EQ(stock.l_sale_unit, 100);
    EXPECT_EQ(qmGetAssetUnitName(1), QStringLiteral("股票单元"));
    EXPECT_EQ(qmGetFundCombiList(1), QStringLiteral("1|1|11|主动组合,1|1|12|被动组合,1|1|13|备用组合"));
}

// The condition must stay valid SQL for an operator without a matching right: 1003 gets a count of
// 0 rather than a failed statement or all combis.
TEST_F(StockLookupsTest, TheCombiRightConditionLimitsARealSelect) {
    login(1002);
    const QString sql = QStringLiteral("select a.l_combi_id from tcombi a where ") +
                        qmCombiRightLimitSQL(QStringLiteral("a.l_combi_id"), QStringLiteral("3")) +
                        QStringLiteral(" order by a.l_combi_id");
    EXPECT_EQ(rows(sql), QStringList({"11", "12"}));
    login(1003);
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tcombi a where ") +
                   qmCombiRightLimitSQL(QStringLiteral("a.l_combi_id"), QStringLiteral("2"))),
              QStringList{QStringLiteral("0")});
}

// A range includes its lower bound: 9.99 still has step 0.01, while exactly 10 already has 0.05.
// At 1000 the result is 0, so a caller must test the step before dividing by it.
TEST_F(StockLookupsTest, ThePriceStepIsThatOfThePricesRange) {
    const auto step = [](double price) {
        return PriceInterval().GetPriceInterval(QStringLiteral("1"), QStringLiteral("a"), QStringLiteral("CNY"), price,
                                                QString(), QStringLiteral("1"));
    };
    EXPECT_DOUBLE_EQ(step(9.99), 0.01);
    EXPECT_DOUBLE_EQ(step(10), 0.05);
    EXPECT_DOUBLE_EQ(step(1000), 0);
}

// The third field marks the default, 1 for A001 and 0 for A002; the caller's separator stands
// between entries, with none at the end.
TEST_F(StockLookupsTest, TheOrderSideStockholdersMarkTheDefaultAccount) {
    EXPECT_EQ(GetEntrustStockHolderList(QStringLiteral("1"), 1, 11, QStringLiteral(";")),
              QStringLiteral("A001| |1|1;A002| |0|1"));
    EXPECT_EQ(qmGetStockHolderSeat(QStringLiteral("A002"), QStringLiteral("1"), 11), QStringLiteral("S02"));
}

} // namespace
