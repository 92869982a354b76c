// The short sequences that once broke an invariant of the seeded runs, each kept as it is.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "tests/holdings/invariant/InvariantRun.h"

namespace {

/// A short sequence that once broke an invariant, kept as it is.
struct SequenceCase {
    const char* name;
    std::function<void(InvariantRun&)> run;
};

class Sequences : public InvariantRun, public testing::WithParamInterface<SequenceCase> {};

TEST_P(Sequences, KeepTheFiguresTogether) {
    GetParam().run(*this);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Sequences,
    testing::Values(
        SequenceCase{"MoveThereAndBack",
                     [](InvariantRun& r) {
                         r.moveInstance(1, 111, QStringLiteral("1"), 111, 100);
                         r.moveInstance(2, 111, QStringLiteral("1"), 111, 100);
                     }},
        SequenceCase{"MoveOutOfTheCombiLeavesTodaysBuys",
                     [](InvariantRun& r) {
                         EXPECT_TRUE(r.moveInstance(1, 111, QStringLiteral("1"), 112, 331).refused());
                         EXPECT_FALSE(r.moveInstance(1, 111, QStringLiteral("1"), 112, 330).refused());
                     }},
        SequenceCase{"MoveOfAShortHoldingLeavesTheLongOne",
                     [](InvariantRun& r) { r.moveInstance(1, 111, QStringLiteral("2"), 112, 4); }},
        SequenceCase{"DecreaseAndIncreaseMoveTheStatedCost",
                     [](InvariantRun& r) {
                         EXPECT_FALSE(r.adjustInstance(1, 111, 2, 65, 412.37, 0).refused());
                         EXPECT_FALSE(r.adjustInstance(2, 111, 1, 100, 2500, 0).refused());
                     }},
        SequenceCase{"DecreaseOfEveryUnitLeavesNoCost",
                     [](InvariantRun& r) { EXPECT_FALSE(r.adjustInstance(1, 112, 2, 200, 1000, 0).refused()); }},
        SequenceCase{"PendingIncreasePassedOnce", [](InvariantRun& r) { EXPECT_TRUE(r.passTwice(40)); }},
        SequenceCase{"CostOnTheNotCarriedAndWithFeeBases",
                     [](InvariantRun& r) {
                         r.adjustCost(111, QStringLiteral("S1"), QStringLiteral("2,3"), QStringLiteral("10.5"),
                                      QStringLiteral("4.25"));
                     }},
        // Combi 111 keeps 110 of S1 with 100 frozen: an instance move out of it takes 10 at most.
        SequenceCase{"InstanceMoveLeavesTheCombisFrozenUnits",
                     [](InvariantRun& r) {
                         EXPECT_FALSE(
                             r.adjustStock(111, QStringLiteral("S1"), -890, QStringLiteral("-4000")).refused());
                         EXPECT_EQ(r.moveInstance(2, 111, QStringLiteral("1"), 112, 11).item("vc_record_0"),
                                   QStringLiteral("0|证券的可用数量不足,不允许划转!"));
                         EXPECT_FALSE(r.moveInstance(2, 111, QStringLiteral("1"), 112, 10).refused());
                     }},
        // With 100 usable units moved in, combi 111 has 1,000 usable S1 but holds only 900 unfrozen.
        SequenceCase{"BatchMoveLeavesFrozenUnitsHeld",
                     [](InvariantRun& r) {
                         EXPECT_FALSE(r.moveUsable(112, QStringLiteral("S1"), 111, 100).refused());
                         const auto whole = r.moveBatch(50);
                         EXPECT_TRUE(whole.refused());
                         EXPECT_EQ(whole.text, QStringLiteral("证券的可用数量不足,不允许划转!"));
                         EXPECT_FALSE(r.moveBatch(45).refused());
                     }},
        // As above for a merge of the holding into combi 112.
        SequenceCase{"CombiMergeLeavesFrozenUnitsHeld",
                     [](InvariantRun& r) {
                         EXPECT_FALSE(r.moveUsable(112, QStringLiteral("S1"), 111, 100).refused());
                         EXPECT_EQ(r.mergeCombi(QStringLiteral("S1"), QStringLiteral("1000"), false).text,
                                   QStringLiteral("证券的可用数量不足,不允许划转!"));
                         EXPECT_FALSE(r.mergeCombi(QStringLiteral("S1"), QStringLiteral("1"), true).refused());
                     }},
        // The code merge takes the frozen units of the usable move to S3: S2 has nothing to give back.
        SequenceCase{"GiveBackAfterACodeMerge",
                     [](InvariantRun& r) {
                         const QString move = r.moveUsable(121, QStringLiteral("S2"), 112, 15).item("l_busin_no");
                         EXPECT_FALSE(r.mergeCodes(121).refused());
                         EXPECT_EQ(r.giveBackTwice(move), QStringLiteral("0"));
                     }},
        // A forced unfreeze decrease takes the target's unfrozen units of the usable move.
        SequenceCase{"GiveBackAfterAnUnfreezeDecrease",
                     [](InvariantRun& r) {
                         const QString move = r.moveUsable(111, QStringLiteral("S1"), 112, 15).item("l_busin_no");
                         EXPECT_FALSE(r.freezeStock("204", 112, QStringLiteral("S1"), -10).refused());
                         EXPECT_EQ(r.giveBackTwice(move), QStringLiteral("0"));
                         EXPECT_FALSE(r.freezeStock("204", 112, QStringLiteral("S1"), 10).refused());
                         EXPECT_EQ(r.giveBackTwice(move), QStringLiteral("15.00"));
                     }},
        // Unit 12 holds 50,000: a move of 30,000 of its available cash leaves 20,000 to move until it is given back.
        SequenceCase{"AvailableMovesWithinTPlusOne",
                     [](InvariantRun& r) {
                         const QString batch = r.moveAvailable({{12, 11, "CNY", "30000"}}, 1).item("l_batch_no");
                         EXPECT_EQ(r.moveAvailable({{12, 11, "CNY", "10000"}, {12, 11, "CNY", "10000.01"}}, 1).text,
                                   QStringLiteral("划转金额大于T+1可用金额!!"));
                         EXPECT_FALSE(r.giveBackAvailable(batch + u'|' + batch, {12, 11, "CNY", "30000"}).refused());
                         EXPECT_FALSE(r.moveAvailable({{12, 11, "CNY", "50000"}}, 1).refused());
                     }},
        // Holding detail 702 of F1 has 5 of its 10 lots un-closed.
        SequenceCase{"FuturesDecreaseBeyondTheDetail",
                     [](InvariantRun& r) {
                         EXPECT_EQ(r.futures("202", 111, 702, 6).text,
                                   QStringLiteral("该组合未平仓数量不足,不允许继续进行减少未平仓数量操作!"));
                         EXPECT_FALSE(r.futures("202", 111, 702, 5).refused());
                     }},
        SequenceCase{"FuturesIncreaseBeyondTheOpenLots",
                     [](InvariantRun& r) {
                         EXPECT_EQ(r.futures("201", 111, 702, 6).text,
                                   QStringLiteral("不允许大于该组合的开仓数量,不允许继续进行增加未平仓数量操作!"));
                         EXPECT_FALSE(r.futures("201", 111, 702, 5).refused());
                     }},
        SequenceCase{"FuturesTransferBeyondTheDetail",
                     [](InvariantRun& r) {
                         EXPECT_EQ(r.futures("207", 111, 702, 6, 112).text,
                                   QStringLiteral("该组合未平仓数量不足,不允许继续进行划转未平仓数量操作!"));
                     }},
        // Combi 112 holds F1 after the first transfer; a decrease through it names combi 111's holding detail.
        SequenceCase{"FuturesDecreaseOfAnotherCombisDetail",
                     [](InvariantRun& r) {
                         EXPECT_FALSE(r.futures("207", 111, 701, 4, 112).refused());
                         EXPECT_EQ(r.futures("202", 112, 701, 2).text, QStringLiteral("取期货开仓持仓失败!"));
                     }},
        // The second transfer finds the holding detail the first one made in combi 112.
        SequenceCase{"FuturesTransferTwiceIntoOneDetail",
                     [](InvariantRun& r) {
                         EXPECT_FALSE(r.futures("207", 111, 701, 4, 112).refused());
                         EXPECT_FALSE(r.futures("207", 111, 701, 2, 112).refused());
                     }}),
    [](const testing::TestParamInfo<SequenceCase>& info) { return std::string(info.param.name); });

} // namespace
