/*
 * Checks the right checks, the holder, seat and date lists, and the parameter-driven lookups of
 * FinPubFunc.h against the data that FinPubFuncFixture provides. Most routines run through a table
 * of cases, where a struct holds the arguments and the expected result and byLabel names the
 * instances. Routines that fill a list or a message are handed a variable that already holds a
 * value, so a test can tell a written result from an untouched one. Refusals are looked up in the
 * boxes recorded by m_ui or in the host log. The last fixture repeats the main calls after the
 * database has gone.
 */
#include <gtest/gtest.h>

#include "holdings/common/FinPubFunc.h"
#include "platform/base/Settings.h"
#include "tests/holdings/common/FinPubFuncFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

using testsupport::byLabel;
using testsupport::LabelledCase;

// The label sits in the base class, so a row starts with its own inner braces, as in
// {{"FundOperated"}, "1", 1, "2", true}, and the remaining values follow in the order of the
// fields.
struct ObjectRightCase : LabelledCase {
    const char* id;
    int layer;
    const char* right;
    bool held;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one the fixture already has.
class CheckObjectRightTest : public FinPubFuncFixture, public testing::WithParamInterface<ObjectRightCase> {};

// The id is looked up among the ids of the given layer alone. Id "1" with right "2" passes on
// layer 1 but fails on layers 2 and 3, where "11" and "101" are the ids that pass.
TEST_P(CheckObjectRightTest, MatchesTheIdFieldOfTheLayer) {
    const ObjectRightCase& c = GetParam();
    EXPECT_EQ(CheckObjectRight(QString::fromLatin1(c.id), c.layer, QString::fromLatin1(c.right)), c.held);
}

// Layers 1, 2 and 3 stand for fund, asset unit and combi. The rows for layers 0, 4 and 5 expect a
// refusal although fund "1" holds right "1" and combi "101" holds right "2" on their own layers,
// so an unknown layer must not fall back to a known one.
INSTANTIATE_TEST_SUITE_P(Rights, CheckObjectRightTest,
                         testing::Values(ObjectRightCase{{"FundOperated"}, "1", 1, "2", true},
                                         ObjectRightCase{{"FundOnlySeen"}, "2", 1, "2", false},
                                         ObjectRightCase{{"FundSeen"}, "2", 1, "1", true},
                                         ObjectRightCase{{"FundOfNoRight"}, "3", 1, "1", false},
                                         ObjectRightCase{{"AssetUnit"}, "11", 2, "2", true},
                                         ObjectRightCase{{"AssetUnitsFundIsNotItsId"}, "1", 2, "2", false},
                                         ObjectRightCase{{"AssetUnitWithoutRight"}, "12", 2, "2", false},
                                         ObjectRightCase{{"CombiByFieldTwo"}, "101", 3, "2", true},
                                         ObjectRightCase{{"CombisFundIsNotItsId"}, "1", 3, "2", false},
                                         ObjectRightCase{{"CombisAssetIsNotItsId"}, "11", 3, "2", false},
                                         ObjectRightCase{{"CombiRightNotHeld"}, "101", 3, "3", false},
                                         ObjectRightCase{{"LayerFourFund"}, "1", 4, "1", false},
                                         ObjectRightCase{{"LayerFourCombi"}, "101", 4, "2", false},
                                         ObjectRightCase{{"LayerFiveAsset"}, "11", 5, "1", false},
                                         ObjectRightCase{{"LayerZero"}, "1", 0, "1", false}),
                         byLabel);

// Fund 2 is the telling one: the table above gives it right 1 but not right 2, so a true answer
// here can only come from asking for right 1.
TEST_F(FinPubFuncFixture, IsOperatorFundAsksForRightOne) {
    EXPECT_TRUE(IsOperatorFund(QStringLiteral("1")));
    EXPECT_TRUE(IsOperatorFund(QStringLiteral("2")));
    EXPECT_FALSE(IsOperatorFund(QStringLiteral("3")));
}

// The role picks the wording of a refusal and decides whether the constituents of the combi
// matter. Roles 0 and 2 name the source and the target combi, while 7 gets the neutral wording.
struct StockTypeCase : LabelledCase {
    const char* combi;
    const char* holder;
    const char* operatorNo;
    const char* code;
    int role;
    const char* message; ///< "" when the check passes
};

class SkCheckStockTypeRightTest : public FinPubFuncFixture, public testing::WithParamInterface<StockTypeCase> {};

// One message field drives both expectations: an empty message means a true result and no box, any
// other text means false and exactly that box.
TEST_P(SkCheckStockTypeRightTest, ShowsTheFirstRefusal) {
    const StockTypeCase& c = GetParam();
    const QString message = QString::fromUtf8(c.message);
    EXPECT_EQ(SkCheckStockTypeRight(QString::fromLatin1(c.combi), QString::fromLatin1(c.holder),
                                    QString::fromLatin1(c.operatorNo), QString::fromLatin1(c.code), c.role, true),
              message.isEmpty());
    // The whole list of boxes is compared, so a second box after the first refusal would fail the
    // case as well.
    EXPECT_EQ(m_ui.boxTexts(), message.isEmpty() ? QStringList() : QStringList{message});
}

// Operator 1001, combi 201 and stockholder S2 each refuse 600000 with a text of their own. Combi
// 101 then limits additions to its constituents: 600001 is refused for roles 2 and 3 but passes
// for role 0, since a source needs no such entry. Combi 102 accepts the same security as a target.
INSTANTIATE_TEST_SUITE_P(
    Types, SkCheckStockTypeRightTest,
    testing::Values(
        StockTypeCase{{"TypeAIsNotItemAB"}, "102", "S1", "1001", "600000", 1, "您没有该证券类别的操作权限!"},
        StockTypeCase{{"OperatorsWholeItem"}, "102", "S1", "1001", "600001", 1, ""},
        StockTypeCase{
            {"CombiOfSourceRole"}, "201", "S1", "1002", "600000", 0, "当前选定的源组合没有该证券类别的操作权限!"},
        StockTypeCase{
            {"CombiOfTargetRole"}, "201", "S1", "1002", "600000", 2, "当前选定的目标组合没有该证券类别的操作权限!"},
        StockTypeCase{
            {"CombiOfOtherRole"}, "201", "S1", "1002", "600000", 7, "当前选定的组合没有该证券类别的操作权限!"},
        StockTypeCase{{"Stockholder"}, "102", "S2", "1002", "600000", 1, "当前选定的股东没有该证券类别的操作权限!"},
        StockTypeCase{{"ConstituentOfTheTarget"}, "101", "S1", "1002", "600000", 2, ""},
        StockTypeCase{{"NoConstituentOfTheTarget"},
                      "101",
                      "S1",
                      "1002",
                      "600001",
                      2,
                      "该证券在选定的目标组合中不存在，\r\n且该组合不允许任意增加证券！"},
        StockTypeCase{{"NoConstituentOfRoleThree"},
                      "101",
                      "S1",
                      "1002",
                      "600001",
                      3,
                      "该证券在选定的组合中不存在，\r\n且该组合不允许任意增加证券！"},
        StockTypeCase{{"NoConstituentNeededByASource"}, "101", "S1", "1002", "600001", 0, ""},
        StockTypeCase{{"ClassOneTakesAnySecurity"}, "102", "S1", "1002", "600001", 2, ""}),
    byLabel);

// With the last argument false the refusal opens no box, and its text goes to the debug log with
// the routine's path in front.
TEST_F(FinPubFuncFixture, StockTypeRefusalWithoutBoxGoesToTheDebugLogOfCategoryFour) {
    // The setting has to be written before the call, because it decides whether the refusal
    // reaches the log.
    mavu::Settings::write(mavu::Settings::hostIniPath(), QStringLiteral("DebugOption"), QStringLiteral("WriteLog"),
                          QStringLiteral("4"));
    EXPECT_FALSE(SkCheckStockTypeRight(QStringLiteral("102"), QStringLiteral("S1"), QStringLiteral("1001"),
                                       QStringLiteral("600000"), 1, false));
    EXPECT_TRUE(m_ui.boxTexts().isEmpty());
    EXPECT_TRUE(hostLogHas(
        0, QStringLiteral("[Debug](fundfinance/FinPubFunc/SkCheckStockTypeRight)您没有该证券类别的操作权限!")));
}

// The call is the same as in the test before and only the setting differs, 5 instead of 4. The
// result must still be false, so the setting affects the log line and not the decision.
TEST_F(FinPubFuncFixture, StockTypeRefusalWithoutBoxNorCategoryIsNotLogged) {
    mavu::Settings::write(mavu::Settings::hostIniPath(), QStringLiteral("DebugOption"), QStringLiteral("WriteLog"),
                          QStringLiteral("5"));
    EXPECT_FALSE(SkCheckStockTypeRight(QStringLiteral("102"), QStringLiteral("S1"), QStringLiteral("1001"),
                                       QStringLiteral("600000"), 1, false));
    EXPECT_TRUE(m_ui.boxTexts().isEmpty());
    EXPECT_FALSE(hostLogHas(
        0, QStringLiteral("[Debug](fundfinance/FinPubFunc/SkCheckStockTypeRight)您没有该证券类别的操作权限!")));
}

// The other arguments equal the OperatorsWholeItem row, which passes for operator 1001, so the
// refusal comes from the operator text alone. Such a text could widen a condition if it were
// placed in a statement. No box appears even though boxes are switched on.
TEST_F(FinPubFuncFixture, StockTypeCheckRefusesAnOperatorThatIsNoNumberWithoutRaising) {
    EXPECT_FALSE(SkCheckStockTypeRight(QStringLiteral("102"), QStringLiteral("S1"), QStringLiteral("0 or 1=1"),
                                       QStringLiteral("600001"), 1, true));
    EXPECT_TRUE(m_ui.boxTexts().isEmpty());
}

// The first three fields are comma-separated lists that a row must meet together, and lines holds
// the complete expected result in order.
struct ListCase : LabelledCase {
    const char* markets;
    const char* funds;
    const char* combis;
    QStringList lines;
};

class StockHolderListTest : public FinPubFuncFixture, public testing::WithParamInterface<ListCase> {};

// The list starts with an old entry that appears in no expected result, so the routine has to
// replace the contents instead of appending to them.
TEST_P(StockHolderListTest, ListsTheRowsMeetingEveryList) {
    const ListCase& c = GetParam();
    QStringList list{QStringLiteral("old")};
    ASSERT_TRUE(GetStockHolderList(list, QString::fromLatin1(c.markets), QString::fromLatin1(c.funds),
                                   QString::fromLatin1(c.combis)));
    EXPECT_EQ(list, c.lines);
}

// S2 belongs to combis 101 and 102 and S1 to 101 only. That is why "999,102" finds S2 alone while
// "101,999" finds both, and why the match must work at either end of the list. Fund "11" finds
// nothing, because an item is compared whole and is not taken for fund 1. The last part of each
// line is the market.
INSTANTIATE_TEST_SUITE_P(
    Holders, StockHolderListTest,
    testing::Values(
        ListCase{{"FundCombisAndMarkets"}, "1,4", "1", "101,102", {"S1| |1|1", "S2| |1|1", "S4| |0|4", "S5| |0|4"}},
        ListCase{{"TheLastCombiMatches"}, "1", "1", "999,102", {"S2| |1|1"}},
        ListCase{{"TheFirstCombiMatches"}, "1", "1", "101,999", {"S1| |1|1", "S2| |1|1"}},
        ListCase{{"MarketsAlone"}, "4", "", "", {"S4| |0|4", "S5| |0|4"}},
        ListCase{{"OtherFund"}, "2", "2", "201", {"S3| |1|2"}}, ListCase{{"ItemsAreWhole"}, "1", "11", "", {}}),
    byLabel);

// Both texts would close the bracket or quote around a list placed in a statement. The routine has
// to refuse them before it touches the caller's list, which still holds its old entry.
TEST_F(FinPubFuncFixture, StockHolderListRefusesAListThatIsNoIdsAndKeepsTheList) {
    QStringList list{QStringLiteral("old")};
    EXPECT_FALSE(GetStockHolderList(list, QStringLiteral("1"), QStringLiteral("1) or (1=1"), QString()));
    EXPECT_EQ(list, QStringList{QStringLiteral("old")});
    EXPECT_FALSE(GetStockHolderList(list, QStringLiteral("1','2"), QString(), QString()));
}

// The filters stand in the argument order of GetSeatList, with funds first and markets last,
// unlike ListCase. All four have the same type, so a swapped pair would compile without a warning.
struct SeatCase : LabelledCase {
    const char* funds;
    const char* combis;
    const char* holders;
    const char* markets;
    QStringList lines;
};

class SeatListTest : public FinPubFuncFixture, public testing::WithParamInterface<SeatCase> {};

// Seats are compared as code|name lines including their order, so a changed sort order fails here
// too.
TEST_P(SeatListTest, ListsBoundAndMainSeats) {
    const SeatCase& c = GetParam();
    QStringList list;
    ASSERT_TRUE(GetSeatList(list, QString::fromLatin1(c.funds), QString::fromLatin1(c.combis),
                            QString::fromLatin1(c.holders), QString::fromLatin1(c.markets)));
    EXPECT_EQ(list, c.lines);
}

// The filters narrow the four seats of fund 1: market 1 leaves T1 and T2, stockholders S2 and S5
// leave T2 and T5. Fund 2 shows the main seat M2 in its result, and T4 turns up for both funds.
INSTANTIATE_TEST_SUITE_P(
    Seats, SeatListTest,
    testing::Values(
        SeatCase{
            {"BoundSeatsOfAFund"}, "1", "", "", "", {"T1|上海席位一", "T2|上海席位二", "T4|香港席位", "T5|香港席位二"}},
        SeatCase{{"MainSeatOfATradingSeat"}, "2", "", "", "", {"M2|深圳主席位", "T4|香港席位"}},
        SeatCase{{"Market"}, "1", "", "", "1", {"T1|上海席位一", "T2|上海席位二"}},
        SeatCase{{"Stockholders"}, "1", "", "S2,S5", "", {"T2|上海席位二", "T5|香港席位二"}}),
    byLabel);

// Here the quote arrives in the market list, the last argument. As with the stockholder list, a
// refusal leaves the caller's list as it was.
TEST_F(FinPubFuncFixture, SeatListRefusesACodeListWithAQuote) {
    QStringList list{QStringLiteral("old")};
    EXPECT_FALSE(GetSeatList(list, QStringLiteral("1"), QString(), QString(), QStringLiteral("1') or ('1'='1")));
    EXPECT_EQ(list, QStringList{QStringLiteral("old")});
}

TEST_F(FinPubFuncFixture, FundDateListShowsBothDates) {
    QStringList list;
    bool differ = false;
    ASSERT_TRUE(GetFundDateList(list, QStringLiteral("1"), differ));
    // Each line holds a caption, the date with dashes for reading and the same date as a plain
    // number, separated by bars.
    EXPECT_EQ(list, (QStringList{QStringLiteral("业务日期|2026-12-24|20261224"),
                                 QStringLiteral("清算日期|2026-12-22|20261222")}));
    EXPECT_TRUE(differ);
    // The list still holds the two lines of fund 1 and differ is still true. A size of 2 therefore
    // shows that the list was refilled, since appending would give 4, and false shows that the
    // flag is written even when the dates agree.
    ASSERT_TRUE(GetFundDateList(list, QStringLiteral("2"), differ));
    EXPECT_EQ(list.size(), 2);
    EXPECT_FALSE(differ);
}

// The message is compared only when passes is false; for a passing date it is never read.
struct FundDateCase : LabelledCase {
    int date;
    bool allowLater;
    bool passes;
    const char* message;
};

class CheckFundDateTest : public FinPubFuncFixture, public testing::WithParamInterface<FundDateCase> {};

// The text in msg must survive a passing check and be replaced by a refusal. The third argument is
// false, so the reason comes back in msg and not in a box.
TEST_P(CheckFundDateTest, AcceptsTheBusinessAndSettlementDates) {
    const FundDateCase& c = GetParam();
    QString msg = QStringLiteral("kept");
    EXPECT_EQ(CheckFundDate(1, c.date, false, msg, c.allowLater, QStringLiteral("操作生效日期")), c.passes);
    EXPECT_EQ(msg, c.passes ? QStringLiteral("kept") : QString::fromUtf8(c.message));
}

// Fund 1 has business date 20261224 and settlement date 20261222. The 23rd lies between them and
// is refused in both modes, because the two dates are single allowed values and not a range. The
// 25th passes only when later dates are allowed, and that mode also has its own refusal text. The
// caption handed in opens the message.
INSTANTIATE_TEST_SUITE_P(
    Dates, CheckFundDateTest,
    testing::Values(FundDateCase{{"BusinessDate"}, 20261224, false, true, ""},
                    FundDateCase{{"SettlementDateBeforeIt"}, 20261222, false, true, ""},
                    FundDateCase{{"BetweenThem"},
                                 20261223,
                                 false,
                                 false,
                                 "操作生效日期不能为业务日期[20261224]和清算日期[20261222]之外的日期!"},
                    FundDateCase{{"LaterRefused"},
                                 20261225,
                                 false,
                                 false,
                                 "操作生效日期不能为业务日期[20261224]和清算日期[20261222]之外的日期!"},
                    FundDateCase{{"LaterAllowed"}, 20261225, true, true, ""},
                    FundDateCase{{"EarlierWhenLaterAllowed"},
                                 20261223,
                                 true,
                                 false,
                                 "操作生效日期只能大于等于业务日期[20261224]或等于清算日期[20261222]!"}),
    byLabel);

// With the box switched on the same refusal goes to the box and msg keeps its old text, so a
// caller can't expect the reason in both places.
TEST_F(FinPubFuncFixture, FundDateRefusalShownLeavesTheMessage) {
    QString msg = QStringLiteral("kept");
    EXPECT_FALSE(CheckFundDate(1, 20261223, true, msg, false, QStringLiteral("操作生效日期")));
    EXPECT_EQ(msg, QStringLiteral("kept"));
    EXPECT_EQ(m_ui.boxTexts(),
              QStringList{QStringLiteral("操作生效日期不能为业务日期[20261224]和清算日期[20261222]之外的日期!")});
}

// "IF" is there before any parameter is set. Setting 60543 and 60915 to 1 appends their numbers,
// while 60560 is set to 0 and stays out, so a parameter has to be switched on and not merely
// present.
TEST_F(FinPubFuncFixture, FuturesBusinessParamsListTheSwitchedOnParameters) {
    EXPECT_EQ(GetFuturesBusinessParams(), QStringLiteral("IF"));
    setParameter(60543, QStringLiteral("1"));
    setParameter(60560, QStringLiteral("0"));
    setParameter(60915, QStringLiteral("1"));
    EXPECT_EQ(GetFuturesBusinessParams(), QStringLiteral("IF,60543,60915"));
}

// The first three fields are the input and the last three are the expected outputs of
// GetCombiInvestType.
struct InvestTypeCase : LabelledCase {
    const char* combi;
    const char* use;   ///< 40301
    const char* force; ///< 40303
    bool used;
    bool forced;
    const char* type;
};

class CombiInvestTypeTest : public FinPubFuncFixture, public testing::WithParamInterface<InvestTypeCase> {};

TEST_P(CombiInvestTypeTest, ReadsTheCombisTypeWhenUsed) {
    const InvestTypeCase& c = GetParam();
    setParameter(40301, QString::fromLatin1(c.use));
    setParameter(40303, QString::fromLatin1(c.force));
    // The start values are the opposite of what several rows expect, so a routine that left either
    // flag unwritten would fail in those rows.
    bool used = false;
    bool forced = true;
    QString type;
    GetCombiInvestType(QString::fromLatin1(c.combi), used, forced, type);
    EXPECT_EQ(used, c.used);
    EXPECT_EQ(forced, c.forced);
    EXPECT_EQ(type, QString::fromLatin1(c.type));
}

// Type "1" is the answer whenever the combi gives none: parameter 40301 is off, the combi is
// blank, its type is empty, or it does not exist. Only the empty type also reports forced, even
// with 40303 at 0, while the missing combi 999 stays unforced with 40303 at 1. Combi 101 has type
// 2 and is forced by 3 but not by 0.
INSTANTIATE_TEST_SUITE_P(Combis, CombiInvestTypeTest,
                         testing::Values(InvestTypeCase{{"NotUsed"}, "101", "0", "0", false, false, "1"},
                                         InvestTypeCase{{"NoCombi"}, " ", "1", "2", false, false, "1"},
                                         InvestTypeCase{{"CombisType"}, "101", "1", "0", true, false, "2"},
                                         InvestTypeCase{{"Forced"}, "101", "1", "3", true, true, "2"},
                                         InvestTypeCase{{"EmptyTypeIsForcedOne"}, "102", "1", "0", true, true, "1"},
                                         InvestTypeCase{{"MissingCombi"}, "999", "1", "1", true, false, "1"}),
                         byLabel);

// The letters come back joined by commas. Pairs without letters give an empty text, so a caller
// must be ready for an empty list.
TEST_F(FinPubFuncFixture, StockTypeInvestTypesAreTheTypesLetters) {
    EXPECT_EQ(GetStockTypeInvestTypes(QStringLiteral("7"), QStringLiteral("R")), QStringLiteral("a,b,c"));
    EXPECT_EQ(GetStockTypeInvestTypes(QStringLiteral("1"), QStringLiteral("A")), QString());
    EXPECT_EQ(GetStockTypeInvestTypes(QStringLiteral("9"), QStringLiteral("Z")), QString());
}

// For 600000 the step depends on the price: 10.015 is refused while 2000.005 passes, so a finer
// step applies at the higher price. Security 600001 accepts 10.015, which shows that the step also
// depends on the security.
TEST_F(FinPubFuncFixture, PriceTickFollowsThePriceIntervalTable) {
    EXPECT_TRUE(CheckPriceTick(QStringLiteral("600000"), 10.01));
    EXPECT_FALSE(CheckPriceTick(QStringLiteral("600000"), 10.015));
    EXPECT_TRUE(CheckPriceTick(QStringLiteral("600000"), 2000.005));
    EXPECT_TRUE(CheckPriceTick(QStringLiteral("600001"), 10.015));
}

} // namespace

namespace {

/// The database gone after the routines were first used: the memory tables and every statement fail.
class FinPubFuncWithoutDatabaseTest : public FinPubFuncFixture {
protected:
    // The base fixture is set up while the database still answers, and only then is the connection
    // made to fail. Clearing the memory tables afterwards is needed because rows loaded earlier
    // could otherwise still answer the calls.
    void SetUp() override {
        FinPubFuncFixture::SetUp();
        TQMDataBase::setConnectFailure(QStringLiteral("connection lost"));
        mavu::memtable::clearAll();
    }
};

// GetFundDateList is the exception among these calls: it answers true even now. It runs last, so
// the final state of the list and of differ is its work.
TEST_F(FinPubFuncWithoutDatabaseTest, RightsAndListsAnswerFalseWithoutRaising) {
    QStringList list{QStringLiteral("old")};
    bool differ = true;
    QString msg = QStringLiteral("kept");
    EXPECT_NO_THROW({
        EXPECT_FALSE(CheckObjectRight(QStringLiteral("1"), 1, QStringLiteral("2")));
        EXPECT_FALSE(IsOperatorFund(QStringLiteral("1")));
        EXPECT_FALSE(SkCheckStockTypeRight(QStringLiteral("101"), QStringLiteral("S1"), QStringLiteral("1002"),
                                           QStringLiteral("600000"), 2, true));
        EXPECT_FALSE(CheckFundDate(1, 20261224, true, msg, false, QStringLiteral("操作生效日期")));
        EXPECT_FALSE(GetStockHolderList(list, QStringLiteral("1"), QStringLiteral("1"), QString()));
        EXPECT_FALSE(GetSeatList(list, QStringLiteral("1"), QString(), QString(), QString()));
        EXPECT_TRUE(GetFundDateList(list, QStringLiteral("1"), differ));
    });
    // CheckFundDate was asked to show its refusal, yet neither the message nor a box appears. A
    // failing lookup is reported by the false result alone.
    EXPECT_EQ(msg, QStringLiteral("kept"));
    EXPECT_EQ(list.size(), 2);
    // The flag started as true, so false proves that it was written although no dates could be
    // read.
    EXPECT_FALSE(differ);
    EXPECT_TRUE(m_ui.boxTexts().isEmpty());
}

} // namespace
