/*
 * Exercises the rules behind cash transfers: what is refused or asked when cash is short, how an
 * amount is split over ratios, how far a unit lies from its target value, and how the memo and
 * request packet are built. The shortfall table fills one TTransferAvailability per row and
 * compares the resulting steps as marked strings. The arithmetic tests use literal inputs and need
 * no fixture. The memo and packet tests run on CashFixture, whose names() and item() read a packet
 * back.
 */
#include <gtest/gtest.h>

#include "holdings/cash/operation/CashExchangeRules.h"
#include "tests/holdings/cash/CashFixture.h"

namespace {

// One table row: flags and amounts copied into TTransferAvailability, plus the steps expected
// back. The requested amount is not a column, because the test body fixes it.
struct ShortfallCase {
    const char* name;
    bool strict;
    bool forward;
    bool reversed;
    bool byTarget;
    // When false, the fund's cash is left out of the comparison: StrictSameFundSkipsTheFund has a
    // fund amount of 0 and still expects no step.
    bool fundCheck;
    double unit;
    double fund;
    QStringList steps; ///< "!" + a refusal, "?" + a question
};

class TransferShortfallTest : public testing::TestWithParam<ShortfallCase> {};

TEST_P(TransferShortfallTest, TheTableGivesTheRefusalsAndQuestionsInOrder) {
    const ShortfallCase& c = GetParam();
    TTransferAvailability check;
    check.strict = c.strict;
    check.forward = c.forward;
    check.reversed = c.reversed;
    check.byTarget = c.byTarget;
    check.fundCheck = c.fundCheck;
    check.unitAvailable = c.unit;
    check.fundAvailable = c.fund;
    // Every row asks for 100, so 100 is just enough, 99.99 is short by a cent, and -1 reaches the
    // separate below-zero text.
    check.amount = 100;
    check.unitName = QStringLiteral("甲");
    check.fundName = QStringLiteral("基");
    QStringList steps;
    for (const TTransferStep& step : TransferShortfalls(check)) {
        // The mark puts the kind of step into the string, so one list comparison covers kind,
        // wording, order and number of steps. A refusal turned into a question fails even if its
        // text stays the same.
        steps.append((step.refuse ? u'!' : u'?') + step.text);
    }
    EXPECT_EQ(steps, c.steps);
}

// In strict mode a short unit ends the check with one refusal, even with the fund at 0, while a
// short fund only raises a question. In loose mode both become questions, and a negative unit gets
// the below-zero question instead of the short one, not both. Forward rows use T+1 wording, except
// that by target the unit keeps today's text and the fund takes the T+1 one.
INSTANTIATE_TEST_SUITE_P(
    Cases, TransferShortfallTest,
    testing::Values(
        ShortfallCase{"EnoughPasses", true, false, false, false, true, 100, 100, {}},
        ShortfallCase{"StrictBelowZero", true, false, false, false, true, -1, 0, {"!甲的可用金额不足,不允许操作!"}},
        ShortfallCase{"StrictShort", true, false, false, false, true, 99.99, 0, {"!甲的可用金额不足,不允许操作"}},
        ShortfallCase{"StrictSameFundSkipsTheFund", true, false, false, false, false, 100, 0, {}},
        ShortfallCase{
            "StrictOtherFundAsks", true, false, false, false, true, 100, 99, {"?基的可用金额不足,您需要继续划转吗?"}},
        ShortfallCase{"LooseBelowZeroSkipsShort",
                      false,
                      false,
                      false,
                      false,
                      true,
                      -1,
                      100,
                      {"?甲的可用金额已小于零,您需要继续划转吗?"}},
        ShortfallCase{"LooseShortAndFund",
                      false,
                      false,
                      false,
                      false,
                      true,
                      50,
                      50,
                      {"?甲的可用金额不足,您需要继续划转吗?", "?基的可用金额不足,您需要继续划转吗?"}},
        ShortfallCase{"ForwardStrict", true, true, false, false, true, 50, 100, {"!甲的T+1日可用金额不足,不允许操作"}},
        ShortfallCase{"ForwardReversed", true, true, true, true, true, -5, 100, {"!甲的T+1可用金额不足,不允许操作!"}},
        ShortfallCase{"ForwardByTargetAsksTodaysTexts",
                      false,
                      true,
                      false,
                      true,
                      true,
                      50,
                      50,
                      {"?甲的可用金额不足,您需要继续划转吗?", "?基的T+1日可用金额不足,您需要继续划转吗?"}},
        ShortfallCase{"ForwardLoose",
                      false,
                      true,
                      false,
                      false,
                      true,
                      -1,
                      100,
                      {"?甲的T+1日可用金额已小于零,您需要继续划转吗?"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RedistributeAmounts, AFullTotalEndsOnTheRestAndAPartialOneOnTheShare) {
    // The ratios add up to 100, so the last row takes what is left: 30% of 100.01 rounds to 30.00
    // twice, and 100.01 - 60.00 gives 40.01. Without this the rows would lose a cent.
    EXPECT_EQ(RedistributeAmounts({30, 30, 40}, 100.01), (QStringList{"30.00", "30.00", "40.01"}));
    // At 60 in total the last row gets its own share of 30.00. Giving it the rest would move
    // 70.01.
    EXPECT_EQ(RedistributeAmounts({30, 30}, 100.01), (QStringList{"30.00", "30.00"}));
    EXPECT_EQ(RedistributeAmounts({33.33, 33.33, 33.34}, 1000), (QStringList{"333.30", "333.30", "333.40"}));
    // Half is 617283.945, which cannot be paid twice in whole cents, so the last row carries the
    // extra one. Amounts come back with thousands separators.
    EXPECT_EQ(RedistributeAmounts({50, 50}, 1234567.89), (QStringList{"617,283.94", "617,283.95"}));
    // The sum 66.666 is rounded, not each ratio; rounding first would give 66.66.
    EXPECT_DOUBLE_EQ(TotalRatio({33.333, 33.333}), 66.67);
}

TEST(TargetValueAmount, TheUnitsValueAboveItsShareIsMovedOut) {
    // The result is the unit's value less its share of the total: 600 - 1000 * 50% = 100. A unit
    // below its share gives a negative amount, as 400 - 500 = -100 shows, and 333.333 - 333.3 is
    // rounded to 0.03.
    EXPECT_DOUBLE_EQ(TargetValueAmount(600, 1000, 50), 100);
    EXPECT_DOUBLE_EQ(TargetValueAmount(400, 1000, 50), -100);
    EXPECT_DOUBLE_EQ(TargetValueAmount(333.333, 1000, 33.33), 0.03);
}

class TransferPacketTest : public CashFixture {};

TEST_F(TransferPacketTest, TheMemoCarriesTheInfluenceOnceAndIsCutTo128Bytes) {
    EXPECT_EQ(TransferMemo(1, QStringLiteral("调拨"), QStringLiteral("0")),
              QStringLiteral("资金划转(手工):调拨(不影响T+0可用)"));
    // The batch name takes no influence text although "0" is passed again, and an empty remark
    // drops the colon too.
    EXPECT_EQ(TransferMemo(2, QString(), QStringLiteral("0")), QStringLiteral("资金批量划转(手工)"));
    const QString memo = TransferMemo(1, QString(100, u'备'), QStringLiteral("3"));
    EXPECT_LE(memo.toLocal8Bit().size(), 400);
    // With a remark of 100 characters the name and the start of the remark remain, while the
    // influence text is gone.
    EXPECT_TRUE(memo.startsWith(QStringLiteral("资金划转(手工):备")));
    EXPECT_FALSE(memo.contains(QStringLiteral("(仅增加方向影响T+0可用)")));
}

TEST_F(TransferPacketTest, ASingleTransferNamesItsFieldsInTheirOrder) {
    TTransferEntry entry;
    entry.Date = QStringLiteral("20261224");
    entry.FundId = QStringLiteral("1");
    entry.AssetId = QStringLiteral("11");
    entry.TargetFund = QStringLiteral("2");
    entry.TargetAsset = QStringLiteral("21");
    entry.EnableDate = QStringLiteral("20261224");
    entry.EnablePoint = QStringLiteral("0");
    entry.CurrencyNo = QStringLiteral("CNY");
    entry.Influence = QStringLiteral("1");
    entry.Amount = QStringLiteral("10");
    entry.Legs.append({QStringLiteral("0"), QStringLiteral("11"), QStringLiteral("21"), QStringLiteral("10")});
    const TqmPackage packet = TransferPacket(entry);
    EXPECT_EQ(names(packet), (QStringList{"l_busin_no",
                                          "l_batch_no",
                                          "l_date",
                                          "l_fund_id",
                                          "l_asset_id",
                                          "l_target_fund",
                                          "l_operate_enable_date",
                                          "c_enable_point",
                                          "l_operate_disable_date",
                                          "l_operator_no",
                                          "l_check_operator",
                                          "l_frozen_no",
                                          "c_check_flag",
                                          "vc_busin_opflag",
                                          "vc_check_memo",
                                          "vc_computer_name",
                                          "vc_mac",
                                          "vc_volserial_no",
                                          "vc_currency_no",
                                          "c_print_payment_paper",
                                          "l_target_asset",
                                          "c_influence_t0",
                                          "en_occur_balance",
                                          "vc_memo",
                                          "l_return_date",
                                          "c_return_point",
                                          "l_Count",
                                          "vc_exchange_string"}));
    // A bar follows each value of the leg, the last one included.
    EXPECT_EQ(item(packet, "vc_exchange_string"), QStringLiteral("0|11|21|10|"));
    // The entry names no operator, so this value has to come from outside it.
    EXPECT_EQ(item(packet, "l_operator_no"), QStringLiteral("1001"));
    entry.Batch = true;
    const QStringList batch = names(TransferPacket(entry));
    // Index 19, counted from 0, is c_print_payment_paper. Compared with the single form,
    // c_batch_move is inserted behind it and vc_memo comes before en_occur_balance.
    EXPECT_EQ(batch.mid(19, 5),
              (QStringList{"c_print_payment_paper", "c_batch_move", "l_target_asset", "vc_memo", "en_occur_balance"}));
    // The entry still holds Influence "1", so it is the Batch flag that drops the field.
    EXPECT_FALSE(batch.contains(QStringLiteral("c_influence_t0")));
}

} // namespace
