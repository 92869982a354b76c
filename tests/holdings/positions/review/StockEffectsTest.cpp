/*
 * Sends stock operations straight to their service and checks the figures they leave in the
 * position tables, with no dialog involved. Each run fills a TStockOperation, turns it into an
 * entry packet, sends it by its code and runs a query whose rows are compared as text. The
 * parameterised tests keep the inputs and the expected rows together in one table line. A result
 * below zero means refusal, and the reply then carries the reason.
 */
#include <gtest/gtest.h>

#include "holdings/common/FinPubFunc.h"
#include "holdings/positions/review/StockOperationPacket.h"
#include "tests/holdings/positions/PositionsFixture.h"

namespace {

/// One operation applied at once on combi 11's 1000 of 600000SH (cost 5000, profit 70, 60 online and 25 offline
/// new shares pending) and the figures it leaves.
struct EffectCase {
    // Becomes the suffix of the test name, so it may hold letters and digits only and must be
    // unique in the table.
    const char* name;
    const char* code;
    // Always given as a positive number here; the code decides the direction. Code 211 with 10
    // raises the pending online shares from 60 to 70, and 212 with 10 lowers them to 50. Listing
    // 70 uses up the 60 online shares first and takes the other 10 from the 25 offline ones, which
    // leaves 15.
    double amount;
    double cost;
    double profit;
    // Chooses the cost bases that take the change. A decrease with cost -300 brings 5000 down to
    // 4700 on basis "1", but leaves 5000 on "0" while the quantity still falls to 900.
    const char* adjustInvest;
    // Chooses the profit figure in the same way: "3" puts the 7 into en_net_gain and leaves the
    // accumulated 70 alone.
    const char* adjustProfit;
    // 0 where the operation has no second combi.
    int targetCombi;
    // Used by the internal trade: 100 shares at 6 are worth 600 but cost 500, so combi 11 books
    // the profit of 100 (70 + 100 = 170), and the cost of combi 12 grows by 600, from 200 to 800.
    // A plain transfer hands over cost and profit as given instead.
    double price;
    // The code that takes over the position in a merge: quantity 1000 + 300 = 1300 and cost 5000 +
    // 900 = 5900, with the old code left at zero.
    const char* targetStock;
    const char* query;
    // One text per row of the query, its columns joined by bars.
    QStringList expected;
};

// The pledged amount is empty until a pledge writes it, which is why most expected rows contain
// two bars in a row.
const char* const kUnit = "select l_current_amount, en_untransfered_invest, en_current_cost, en_accumulate_profit, "
                          "en_turn_invest, en_net_gain, en_current_impawn_amount, en_lock_amount from tunitstock "
                          "where l_basecombi_id = 11 and vc_inter_code = '600000SH'";
// The join drops positions without a tspecstock row. Combi 12 therefore shows up only after the
// case that moves pending shares to it.
const char* const kSpec = "select b.l_uncirculated_amount, b.l_yjuncirculated_amount, a.l_current_amount from "
                          "tunitstock a, tspecstock b where a.l_unit_id = b.l_unit_id and a.vc_inter_code = "
                          "'600000SH' order by a.l_basecombi_id";
// Has no filter, so a change to a position that the operation should not touch would show as well,
// such as the 300 of 600001SH in a transfer.
const char* const kBoth = "select l_basecombi_id, vc_inter_code, l_current_amount, en_untransfered_invest, "
                          "en_accumulate_profit from tunitstock order by l_basecombi_id, vc_inter_code";

class StockEffectTest : public PositionsFixture, public testing::WithParamInterface<EffectCase> {};

TEST_P(StockEffectTest, AnOperationAppliedAtOnceChangesItsFigures) {
    const EffectCase& c = GetParam();
    TStockOperation op;
    TStockBusiness& b = op.Business;
    // Fills in defaults first; called later it would overwrite the fields set below.
    InitStockBusiness(b);
    b.BusinOpFlag = QString::fromLatin1(c.code);
    b.FundId = 1;
    b.CombiId = 11;
    b.StockholderId = QStringLiteral("A001");
    b.BindSeat = QStringLiteral("S01");
    b.InterCode = QStringLiteral("600000SH");
    b.OccurAmount = c.amount;
    b.OccurCost = c.cost;
    b.OccurProfit = c.profit;
    b.AdjustInvest = QString::fromLatin1(c.adjustInvest);
    op.Business.AdjustProfit = QString::fromLatin1(c.adjustProfit);
    b.TargetCombi = c.targetCombi;
    b.Price = c.price;
    b.TargetStock = QString::fromLatin1(c.targetStock);
    QString reply;
    // Stops the test on a refusal and prints the reply, since the figures below would say nothing
    // then.
    ASSERT_GE(SendStockOperation(b.BusinOpFlag.toInt(),
                                 StockEntryPacket(op, {QStringLiteral("WS"), QStringLiteral("M"), QStringLiteral("V")}),
                                 reply),
              0)
        << reply.toStdString();
    EXPECT_EQ(rows(QString::fromLatin1(c.query)), c.expected);
}

// A new operation needs only a line here. The lambda at the end names each test after its case, so
// a failure shows the operation and not an index.
INSTANTIATE_TEST_SUITE_P(
    Codes, StockEffectTest,
    testing::Values(
        EffectCase{"Decrease", "202", 100, -300, 0, "1", "", 0, 0, "", kUnit, {"900|4700|4700|70|0|0||0"}},
        EffectCase{"DecreaseKeepingCost", "202", 100, -300, 0, "0", "", 0, 0, "", kUnit, {"900|5000|5000|70|0|0||0"}},
        EffectCase{"TurnedCost", "209", 0, 10, 0, "2", "", 0, 0, "", kUnit, {"1000|5000|5000|70|10|0||0"}},
        EffectCase{"NetGain", "252", 0, 0, 7, "0", "3", 0, 0, "", kUnit, {"1000|5000|5000|70|0|7||0"}},
        EffectCase{"Pledge", "241", 5, 0, 0, "0", "", 0, 0, "", kUnit, {"1000|5000|5000|70|0|0|5|0"}},
        EffectCase{"Lock", "253", 5, 0, 0, "0", "", 0, 0, "", kUnit, {"1000|5000|5000|70|0|0||5"}},
        EffectCase{"PendingUp", "211", 10, 0, 0, "0", "", 0, 0, "", kSpec, {"70|25|1000"}},
        EffectCase{"PendingDown", "212", 10, 0, 0, "0", "", 0, 0, "", kSpec, {"50|25|1000"}},
        EffectCase{"ListingPastOnline", "221", 70, 0, 0, "0", "", 0, 0, "", kSpec, {"0|15|1070"}},
        EffectCase{"PendingMoved", "208", 20, 0, 0, "0", "", 12, 0, "", kSpec, {"40|25|1000", "20|0|40"}},
        EffectCase{"Transfer",
                   "207",
                   100,
                   500,
                   10,
                   "0",
                   "",
                   12,
                   0,
                   "",
                   kBoth,
                   {"11|600000SH|900|4500|60", "11|600001SH|300|900|0", "12|600000SH|140|700|10"}},
        EffectCase{"InternalTrade",
                   "251",
                   100,
                   500,
                   100,
                   "0",
                   "",
                   12,
                   6,
                   "",
                   kBoth,
                   {"11|600000SH|900|4500|170", "11|600001SH|300|900|0", "12|600000SH|140|800|0"}},
        EffectCase{"CodeMerge",
                   "231",
                   0,
                   0,
                   0,
                   "0",
                   "",
                   0,
                   0,
                   "600001SH",
                   kBoth,
                   {"11|600000SH|0|0|0", "11|600001SH|1300|5900|70", "12|600000SH|40|200|0"}}),
    [](const testing::TestParamInfo<EffectCase>& info) { return info.param.name; });

// Combi 21 is not among the operator's combis. The refusal must come before anything is written,
// so the table of operations stays empty.
TEST_F(PositionsFixture, AnIncreaseOutsideTheOperatorsCombisIsRefused) {
    TStockOperation op;
    InitStockBusiness(op.Business);
    op.Business.BusinOpFlag = QStringLiteral("201");
    op.Business.FundId = 1;
    op.Business.CombiId = 21;
    op.Business.InterCode = QStringLiteral("600000SH");
    op.Business.OccurAmount = 1;
    QString reply;
    EXPECT_LT(SendStockOperation(201, StockEntryPacket(op, {}), reply), 0);
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tstockbusiness")), QStringList{QStringLiteral("0")});
}

/// A cost adjustment of 10 (4 on the new basis) on the bases of the text, and the figures it leaves: the carried-over,
/// not carried-over and with-fee costs, then the new-basis costs of the first two bases.
struct BasisCase {
    const char* name;
    // A list separated by commas; one adjustment can go to several bases.
    const char* bases;
    const char* expected;
};

class CostBasisTest : public PositionsFixture, public testing::WithParamInterface<BasisCase> {};

// Starts from a carried-over cost of 5000 and zeros elsewhere. With "1,3" the 10 is added once to
// the carried-over cost (5010) and once to the with-fee cost (10), and the 4 goes to the new
// carried-over cost.
TEST_P(CostBasisTest, EachBasisColumnTakesTheChangeOnce) {
    TStockOperation op;
    TStockBusiness& b = op.Business;
    InitStockBusiness(b);
    b.BusinOpFlag = QStringLiteral("209");
    b.FundId = 1;
    b.CombiId = 11;
    b.StockholderId = QStringLiteral("A001");
    b.BindSeat = QStringLiteral("S01");
    b.InterCode = QStringLiteral("600000SH");
    b.OccurCost = 10;
    b.OccurCostNew = 4;
    b.AdjustInvest = QString::fromLatin1(GetParam().bases);
    QString reply;
    ASSERT_GE(SendStockOperation(209, StockEntryPacket(op, {}), reply), 0) << reply.toStdString();
    EXPECT_EQ(rows(QStringLiteral("select en_untransfered_invest, en_turn_invest, en_real_cost, "
                                  "en_untransfered_invest_new, en_turn_invest_new from tunitstock where "
                                  "l_basecombi_id = 11 and vc_inter_code = '600000SH'")),
              QStringList{QString::fromLatin1(GetParam().expected)});
}

// Basis 3 has no new-basis column in the query, so with "3" alone the 4 shows up nowhere in the
// expected row.
INSTANTIATE_TEST_SUITE_P(Bases, CostBasisTest,
                         testing::Values(BasisCase{"CarriedAndWithFee", "1,3", "5010|0|10|4|0"},
                                         BasisCase{"NotCarriedAndWithFee", "2,3", "5000|10|10|0|4"},
                                         BasisCase{"WithFeeOnly", "3", "5000|0|10|0|0"}),
                         [](const testing::TestParamInfo<BasisCase>& info) { return info.param.name; });

} // namespace
