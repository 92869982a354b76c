/*
 * Runs the SQL text built for fund rights against the fixture's database and compares the rows it
 * leaves or returns. The write tests build statements first, which reads the current rows and
 * fills the key lists and the log text, and then execute them as one block through run(). Rights
 * are strings of digits, one digit per right, held per operator on a fund, an asset unit or a
 * combi. The report tests execute the selects directly and check the CSV, condition and column
 * layout helpers beside them. The expected rows depend on the data loaded by the fixture, so a
 * change there shifts many cases at once.
 */
#include <gtest/gtest.h>

#include "admin/operators/FundRightsBatchSQL.h"
#include "admin/operators/FundRightsReportSQL.h"
#include "admin/operators/U_FundPrint.h"
#include "platform/base/MavuError.h"
#include "tests/admin/operators/FundRightsFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

// Operator 15's rows of data/fundrights.sql.
const QStringList kOperator15 = {QStringLiteral("1/1/-1/-1=13"),  QStringLiteral("2/1/11/-1=13"),
                                 QStringLiteral("3/1/11/111=1"),  QStringLiteral("3/1/11/112=3"),
                                 QStringLiteral("2/1/12/-1=123"), QStringLiteral("3/1/12/121=12"),
                                 QStringLiteral("1/4/-1/-1=1")};

// One write to a single node of the fund tree, starting from operator 15's rows. The node is
// addressed by layer (1 fund, 2 asset unit, 3 combi) and the three ids, with -1 for each id below
// its layer. The expected list holds all of the operator's rows, so a write that strays to another
// fund or unit fails the case too.
struct BatchCase : testsupport::LabelledCase {
    int layer;
    int fund;
    int asset;
    int combi;
    // Right digits to give, for example "12"; an empty string gives nothing.
    const char* grant;
    // Right digits to remove; the cases expect them to go from the node and from the rows below
    // it.
    const char* take;
    // False adds the granted digits to those held, so 13 with "4" becomes 134; true replaces them,
    // so 13 becomes 4.
    bool overwrite;
    QStringList expected;
};

class FundRightsBatchTest : public FundRightsFixture, public testing::WithParamInterface<BatchCase> {};

TEST_P(FundRightsBatchTest, TheNodeStatementsLeaveTheOperatorsRowsAsExpected) {
    const BatchCase& c = GetParam();
    // Stops the case early when the starting rows differ, since every expectation below is worked
    // out from them.
    ASSERT_EQ(rightsOf(15), kOperator15);
    TBatchNode node{c.layer,
                    c.fund,
                    c.asset,
                    c.combi,
                    QString::fromLatin1(c.grant),
                    FundRightNamesOf(QString::fromLatin1(c.grant)),
                    QString::fromLatin1(c.take)};
    TFundRightKeys keys;
    QString log;
    // The statements are built before run() opens its block, from the rows as they are at that
    // moment. This test ignores the keys and the log.
    run(BatchNodeStatements(15, node, c.overwrite, {}, keys, log));
    EXPECT_EQ(rightsOf(15), c.expected);
}

// A digit taken from a node also leaves the layers under it, and a row left without digits is
// deleted: taking "3" from fund 1 turns unit 12 from 123 into 12 and drops combi 112, which held
// just 3. Taking "2" from unit 12 touches that unit and combi 121, not the fund row or unit 11. A
// grant inserts the missing row of its own node alone: unit 21 gets 12 while no row for fund 2
// appears. Cases that change nothing expect the starting rows.
INSTANTIATE_TEST_SUITE_P(
    Cases, FundRightsBatchTest,
    testing::Values(
        BatchCase{{"AppendApproveToQueryAndReview"},
                  1,
                  1,
                  -1,
                  -1,
                  "4",
                  "",
                  false,
                  {"1/1/-1/-1=134", "2/1/11/-1=13", "3/1/11/111=1", "3/1/11/112=3", "2/1/12/-1=123", "3/1/12/121=12",
                   "1/4/-1/-1=1"}},
        // Query and review go from the layers below: rows of exactly "13", "1" or "3" are deleted, others stripped.
        BatchCase{{"OverwriteWithApprove"},
                  1,
                  1,
                  -1,
                  -1,
                  "4",
                  "",
                  true,
                  {"1/1/-1/-1=4", "2/1/12/-1=2", "3/1/12/121=2", "1/4/-1/-1=1"}},
        BatchCase{{"TakeEveryRightOfAFund"}, 1, 1, -1, -1, "", "12345", false, {"1/4/-1/-1=1"}},
        BatchCase{{"TakeReviewFromAFund"},
                  1,
                  1,
                  -1,
                  -1,
                  "",
                  "3",
                  false,
                  {"1/1/-1/-1=1", "2/1/11/-1=1", "3/1/11/111=1", "2/1/12/-1=12", "3/1/12/121=12", "1/4/-1/-1=1"}},
        BatchCase{{"TakeOperateFromAnAssetUnit"},
                  2,
                  1,
                  12,
                  -1,
                  "",
                  "2",
                  false,
                  {"1/1/-1/-1=13", "2/1/11/-1=13", "3/1/11/111=1", "3/1/11/112=3", "2/1/12/-1=13", "3/1/12/121=1",
                   "1/4/-1/-1=1"}},
        BatchCase{{"GrantWhereNoRowIsInserted"},
                  2,
                  2,
                  21,
                  -1,
                  "12",
                  "",
                  false,
                  {"1/1/-1/-1=13", "2/1/11/-1=13", "3/1/11/111=1", "3/1/11/112=3", "2/1/12/-1=123", "3/1/12/121=12",
                   "2/2/21/-1=12", "1/4/-1/-1=1"}},
        BatchCase{{"TakeWhereNoRowWritesNothing"}, 3, 2, 21, 211, "", "2", false, kOperator15},
        BatchCase{{"AppendOfHeldRightsWritesNothing"}, 1, 1, -1, -1, "1", "", false, kOperator15},
        BatchCase{{"OverwriteACombi"},
                  3,
                  1,
                  11,
                  111,
                  "2",
                  "",
                  true,
                  {"1/1/-1/-1=13", "2/1/11/-1=13", "3/1/11/111=2", "3/1/11/112=3", "2/1/12/-1=123", "3/1/12/121=12",
                   "1/4/-1/-1=1"}}),
    testsupport::byLabel);

using FundRightsBatchKeysTest = FundRightsFixture;

TEST_F(FundRightsBatchKeysTest, TheKeysAndTheLogDescribeTheRowsAsTheyWereBeforeTheWrite) {
    TFundRightKeys keys;
    QString log;
    const QString sql =
        BatchNodeStatements(15, {1, 1, -1, -1, QStringLiteral("4"), QStringLiteral("审批"), {}}, true, {}, keys, log);
    // An overwritten row is reported as removed and added again, not as modified, so the fund
    // row's key stands in both lists. Units 11 and its combis 111 and 112 lose their last digit
    // and are listed as removed.
    EXPECT_EQ(keys.Added, QStringList{QStringLiteral("15,1,-1,-1")});
    EXPECT_EQ(keys.Removed, (QStringList{QStringLiteral("15,1,-1,-1"), QStringLiteral("15,1,11,-1"),
                                         QStringLiteral("15,1,11,111"), QStringLiteral("15,1,11,112")}));
    EXPECT_TRUE(keys.Modified.isEmpty());
    // The old rights come from the row before the write, and the layers below are summed up in one
    // closing phrase instead of being listed.
    EXPECT_EQ(log, QStringLiteral("修改基金：1权限为13-->4(审批);---删除基金：1 相应资产单元和组合节点权限---"));
    EXPECT_EQ(rightsOf(15), kOperator15) << "building reads, it writes nothing";
    // Fresh keys and a fresh text keep the append's results apart from those of the overwrite
    // above.
    TFundRightKeys append;
    QString appendLog;
    BatchNodeStatements(15, {1, 1, -1, -1, QStringLiteral("4"), QStringLiteral("审批"), {}}, false, {}, append,
                        appendLog);
    // Appending keeps the row, so its key goes to Modified.
    EXPECT_EQ(append.Modified, QStringList{QStringLiteral("15,1,-1,-1")});
    // The node carries the name of right 4 alone, yet the text names all of the resulting 134: an
    // append has to work out the names from the merged digits.
    EXPECT_EQ(appendLog, QStringLiteral("修改基金：1权限为13-->134(查询,复核,审批);"));
}

// One copy of an operator's rights from a source node to a target node, both addressed within the
// same operator.
struct EqualCase : testsupport::LabelledCase {
    int op;
    TEqualRun run;
    QStringList expected; ///< the operator's rows on fund 2 afterwards
};

class FundRightsEqualTest : public FundRightsFixture, public testing::WithParamInterface<EqualCase> {};

TEST_P(FundRightsEqualTest, TheTargetGetsTheSourcesRights) {
    const EqualCase& c = GetParam();
    TFundRightKeys keys;
    run(EqualStatements(c.run, c.op, keys));
    EXPECT_EQ(rightsOf(c.op, 2), c.expected);
}

// Source and target are given as fund, asset unit and combi in that order, with -1 where the level
// does not reach that deep.
TEqualRun equalRun(int level, bool all, bool overwrite, std::array<int, 3> source, std::array<int, 3> target) {
    TEqualRun run;
    run.Level = level;
    run.All = all;
    run.Overwrite = overwrite;
    run.SourceFund = source[0];
    run.SourceAsset = source[1];
    run.SourceCombi = source[2];
    run.TargetFund = target[0];
    run.TargetAsset = target[1];
    run.TargetCombi = target[2];
    return run;
}

// At fund level the target's unit and combi rows are created with the fund's rights, and a source
// without rights empties the target. A combi append also raises the layers above: operator 151
// holds 24 on combi 111 and 1 on fund 2, so the fund row becomes 124 and the unit and combi rows
// 24. An asset level overwrite without All leaves the fund row as it is and stays within it: 151
// holds 12 on unit 11 but just 1 on fund 2, so unit 21 and combi 211 get 1. With All, the fund row
// is written as well.
INSTANTIATE_TEST_SUITE_P(Cases, FundRightsEqualTest,
                         testing::Values(EqualCase{{"FundLevelOverwriteGivesEveryLayerTheFundsRights"},
                                                   15,
                                                   equalRun(1, false, true, {1, -1, -1}, {2, -1, -1}),
                                                   {"1/2/-1/-1=13", "2/2/21/-1=13", "3/2/21/211=13"}},
                                         EqualCase{{"NoSourceRightsTakeEveryTargetRight"},
                                                   151,
                                                   equalRun(1, false, true, {5, -1, -1}, {2, -1, -1}),
                                                   {}},
                                         EqualCase{{"CombiLevelAppendRaisesTheLayersAbove"},
                                                   151,
                                                   equalRun(3, false, false, {1, 11, 111}, {2, 21, 211}),
                                                   {"1/2/-1/-1=124", "2/2/21/-1=24", "3/2/21/211=24"}},
                                         EqualCase{{"CombiLevelAppendCreatesMissingRows"},
                                                   15,
                                                   equalRun(3, false, false, {1, 12, 121}, {2, 21, 211}),
                                                   {"1/2/-1/-1=12", "2/2/21/-1=12", "3/2/21/211=12"}},
                                         EqualCase{{"AllLayersOverwrite"},
                                                   15,
                                                   equalRun(2, true, true, {1, 11, -1}, {2, 21, -1}),
                                                   {"1/2/-1/-1=13", "2/2/21/-1=13", "3/2/21/211=13"}},
                                         EqualCase{{"AssetLevelOverwriteKeepsWhatTheFundHolds"},
                                                   151,
                                                   equalRun(2, false, true, {1, 11, -1}, {2, 21, -1}),
                                                   {"1/2/-1/-1=1", "2/2/21/-1=1", "3/2/21/211=1"}}),
                         testsupport::byLabel);

using FundRightsReportSQLTest = FundRightsFixture;

TEST_F(FundRightsReportSQLTest, RightTextsReadAsWords) {
    // Each first value is an SQL expression, quotes included, because the helper builds a select
    // column around it. An empty string and null must both read as no rights.
    const std::pair<const char*, const char*> cases[] = {{"'4'", "审核权限"},
                                                         {"''", "无权限"},
                                                         {"null", "无权限"},
                                                         {"'12'", "查询操作权限"},
                                                         {"'135'", "查询复核基准维护权限"}};
    for (const auto& [text, words] : cases) {
        EXPECT_EQ(rows(QStringLiteral("select ") + RightWordsColumn(QString::fromLatin1(text)) +
                       QStringLiteral(" from dual")),
                  QStringList{QString::fromUtf8(words)})
            << text;
    }
}

TEST_F(FundRightsReportSQLTest, CsvValuesKeepOneFieldPerColumn) {
    EXPECT_EQ(CsvHeader(1), QStringLiteral("序号,操作员名称,基金名称,权限"));
    EXPECT_EQ(CsvHeader(3), QStringLiteral("序号,操作员名称,基金名称,资产单元名称,组合名称,权限"));
    // A comma or space inside a value becomes its full-width form, so a plain comma can only be a
    // separator.
    EXPECT_EQ(CsvLine({QStringLiteral("1"), QStringLiteral("甲,乙 丙"), QStringLiteral("一号基金"),
                       QStringLiteral("查询权限")}),
              QStringLiteral("1,甲，乙　丙,一号基金,查询权限"));
    // A value with quotes is wrapped in quotes and its own are doubled: say "hi" has its space
    // widened first or last, but ends up as one quoted field.
    EXPECT_EQ(CsvLine({QStringLiteral("2"), QStringLiteral("say \"hi\"")}), QStringLiteral("2,\"say　\"\"hi\"\"\""));
}

TEST_F(FundRightsReportSQLTest, ChosenItemsAreCheckedBeforeTheyEnterTheTexts) {
    // Items are trimmed and empty ones dropped, and a negative number such as -1 is accepted.
    EXPECT_EQ(CheckedNumbers(QStringLiteral(" 1, 22 ,,-1"), QStringLiteral("操作员")),
              (QStringList{QStringLiteral("1"), QStringLiteral("22"), QStringLiteral("-1")}));
    // Splitting at the comma leaves "2) or (1=1", which is not a number; the whole list is refused
    // instead of that item being skipped.
    EXPECT_THROW(CheckedNumbers(QStringLiteral("1,2) or (1=1"), QStringLiteral("操作员")), MavuError);
    // Codes are put between quotes by StatusCondition, so a code that brings its own quote must be
    // refused.
    EXPECT_THROW(CheckedCodes(QStringLiteral("1','2"), QStringLiteral("状态")), MavuError);
    EXPECT_EQ(StatusCondition(QStringLiteral("C_FUND_STATUS"), {QStringLiteral("1"), QStringLiteral("5")}),
              QStringLiteral("C_FUND_STATUS in ('1','5')"));
}

TEST_F(FundRightsReportSQLTest, TheSettingPrintPlacesTheRightHeadsByLevel) {
    // Pairs each level with its heads and left positions. The deeper the level, the closer the
    // right columns stand: 140 apart at level 1, 100 at level 2 and 60 at level 3, to make room
    // for the extra name columns.
    const std::pair<int, QStringList> cases[] = {
        {1, {"基金名称@0", "查询权限@145", "操作权限@285", "复核权限@425", "审批权限@565"}},
        {2, {"基金名称@0", "资产单元名称@150", "查询权限@300", "操作权限@400", "复核权限@500", "审批权限@600"}},
        {3,
         {"基金名称@0", "资产单元名称@155", "组合名称@310", "查询权限@465", "操作权限@525", "复核权限@585",
          "审批权限@645"}}};
    for (const auto& [level, heads] : cases) {
        TfrmFundRightPrint report(level, QStringLiteral("基金"));
        QStringList placed;
        for (const TReportColumn& column : report.Columns)
            placed.append(column.Head + u'@' + QString::number(column.Left));
        EXPECT_EQ(placed, heads) << level;
    }
}

TEST_F(FundRightsReportSQLTest, TheReportRowsByFundCarryEveryNameOfTheirLayer) {
    TFundRightsFilter filter;
    filter.Level = 2;
    filter.Funds = {QStringLiteral("1")};
    TFrmFundPrint report(2, QStringLiteral("基金"));
    report.SQL = FundRightsReportSelect(filter, true);
    report.Open();
    QStringList read;
    for (const QStringList& row : report.Rows())
        read.append(row.mid(2, 8).join(u'|'));
    EXPECT_EQ(read, (QStringList{QStringLiteral("复核员|1|一号基金|11|一号单元|-1||查询复核权限"),
                                 QStringLiteral("非复核员|1|一号基金|11|一号单元|-1||查询操作权限"),
                                 QStringLiteral("复核员|1|一号基金|12|十二单元|-1||查询操作复核权限")}));
    // Nothing is checked afterwards; the preview just has to get through these rows without
    // throwing.
    report.Preview(nullptr);
    TFundRightsFilter byOperator;
    byOperator.Level = 3;
    byOperator.Operators = {QStringLiteral("151")};
    QStringList names;
    // By operator the select returns the layers down to the level, and a row names its own layer
    // alone: the unit row of fund 1 has an empty fund name, unlike the rows by fund above.
    for (const QString& row : rows(FundRightsReportSelect(byOperator, false)))
        names.append(row.section(u'|', 3, 9));
    EXPECT_EQ(names, (QStringList{QStringLiteral("1|一号基金|-1||-1||查询操作权限"),
                                  QStringLiteral("1||11|一号单元|-1||查询操作权限"),
                                  QStringLiteral("1||11||111|一号组合|操作审核权限"),
                                  QStringLiteral("2|二号基金|-1||-1||查询权限")}));
}

TEST_F(FundRightsReportSQLTest, TheSettingListLeavesOutWhatItIsAskedTo) {
    TFundSettingChoice choice;
    choice.Level = 3;
    choice.ShowCancelledFunds = false;
    choice.ShowExpiredCombis = false;
    choice.ForPrint = true;
    QStringList listed;
    for (const QString& row : rows(FundSettingSelect(choice)))
        listed.append(row.section(u'|', 0, 5));
    // The first five rows are fund 1 with each unit directly before its combis. Ids below a row's
    // layer read 0 and names of other layers a single space. Combi 112 would stand between 111 and
    // unit 12 if expired combis were shown.
    EXPECT_EQ(listed.mid(0, 5),
              (QStringList{QStringLiteral("1|一号基金|0| |0| "), QStringLiteral("1| |11|一号单元|0| "),
                           QStringLiteral("1| |11| |111|一号组合"), QStringLiteral("1| |12|十二单元|0| "),
                           QStringLiteral("1| |12| |121|十二组合")}));
    // Goes through the whole list, as the five rows above say nothing about the later funds.
    for (const QString& row : listed) {
        EXPECT_FALSE(row.contains(QStringLiteral("五号基金"))) << row.toStdString();
        EXPECT_FALSE(row.contains(QStringLiteral("过期组合"))) << row.toStdString();
    }
}

} // namespace
