/*
 * Tests how an import file is found and judged: a path template is expanded, a '$' in the path is
 * resolved by searching folders, and the file's presence and date decide the outcome. The template
 * tests change the business date in the database and then clear the memory tables, so that the new
 * value is read. The search and check tests create real files below the fixture's temporary
 * folder.
 */
#include "flows/steps/FlowFilePath.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include "tests/flows/FlowsFixture.h"
#include "tests/support/LabelledCase.h"

#include "common/syspublic/SysPublic.h"

namespace {

// `values` holds the replacements by position, separated by '|': seat, fund, TA, square, member,
// account and TA path.
struct TemplateCase : testsupport::LabelledCase {
    int businessDate;
    const char* pathTemplate;
    const char* values;
    const char* expected;
};

// A '-' right after a date token selects the previous trading day and is dropped from the result,
// while the dashes inside YYYY-MM-DD stay. A single M after a dot is the month as one hex digit,
// so November gives "b05" and March "305"; "mdd" writes November as "1105" and March as "305".
// #TAPATH has to be replaced before #TA, or its first three characters would be taken for the
// shorter token.
const TemplateCase kTemplates[] = {
    {{"CurrentDate"}, 20241105, "X_YYYYMMDD.dbf", "", "X_20241105.dbf"},
    {{"PreviousTradingDay"}, 20241105, "X_YYYYMMDD-.dbf", "", "X_20241104.dbf"},
    {{"HexMonth"}, 20241105, "ab.MDD", "", "ab.b05"},
    {{"HexMonthOfPreviousDay"}, 20241105, "ab.MD-", "", "ab.b04"},
    {{"ShortYear"}, 20241105, "YYMMDD", "", "241105"},
    {{"DashedDate"}, 20241105, "YYYY-MM-DD", "", "2024-11-05"},
    {{"MonthDayShort"}, 20241105, "mdd", "", "1105"},
    {{"MonthDayPrevious"}, 20241105, "MMDD-", "", "1104"},
    {{"UnderscoreBeforeDot"}, 20241105, "a_.txt", "", "a.txt"},
    {{"MonthDayWithoutLeadingZero"}, 20240305, "mdd", "", "305"},
    {{"HexMonthOfMarch"}, 20240305, ".MDD", "", ".305"},
    {{"TaPathBeforeTa"}, 20241105, "#TAPATH/#TA.txt", "s|f|T1|q|m|a|/ta", "/ta/T1.txt"},
    {{"ValueTokens"}, 20241105, "#SEAT#FUND#SQUARE#MEMBER#ACCOUNT", "s|f|t|q|m|a|p", "sfqma"},
    {{"Version"}, 20241105, "v#version", "", "v1.0.0"},
};

class ExpandPathTemplateTest : public FlowsFixture, public testing::WithParamInterface<TemplateCase> {};

TEST_P(ExpandPathTemplateTest, ReplacesTheTokensInOrder) {
    execute(QStringLiteral("update tsysteminfo set l_init_date = %1").arg(GetParam().businessDate));
    // The March cases need trading days around their business date, so these two days are added
    // for every case.
    execute(
        QStringLiteral("insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag) values ('00', 20240304, "
                       "'1')"));
    execute(
        QStringLiteral("insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag) values ('00', 20240305, "
                       "'1')"));
    // Needed after the direct table changes, as values held in memory would otherwise still show
    // the old date.
    mavu::memtable::clearAll();
    QString path;
    ExpandPathTemplate(QString::fromUtf8(GetParam().pathTemplate), QString::fromUtf8(GetParam().values), nullptr, false,
                       0, path);
    EXPECT_EQ(path, QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Tokens, ExpandPathTemplateTest, testing::ValuesIn(kTemplates), testsupport::byLabel);

class FlowFilePathTest : public FlowsFixture {
protected:
    QString touch(const QString& relative) {
        const QString path = m_dir.filePath(relative);
        // Writing a file does not create its folders, so they are made first.
        QDir().mkpath(QFileInfo(path).absolutePath());
        testsupport::writeFile(path, "x");
        return path;
    }
};

TEST_F(FlowFilePathTest, TradingDayModeTakesTheTwoTradingDaysBefore) {
    QString path;
    ExpandPathTemplate(QStringLiteral("YYYYMMDD_YYYYMMDD-"), QString(), nullptr, true, 0, path);
    // Counted from the business day 20241105: the plain token gives the trading day before it, and
    // the one with '-' the trading day before that, across the weekend.
    EXPECT_EQ(path, QStringLiteral("20241104_20241101"));
}

TEST_F(FlowFilePathTest, FundModeTakesTheFundsClearingDate) {
    QString path;
    ExpandPathTemplate(QStringLiteral("YYYYMMDD_YYYYMMDD-"), QString(), nullptr, false, 5, path);
    // For fund 5 both tokens give 20241104, so here the '-' changes nothing.
    EXPECT_EQ(path, QStringLiteral("20241104_20241104"));
}

TEST_F(FlowFilePathTest, ProgressFormResolvesTheDollarAndShowsTheSearch) {
    const QString file = touch(QStringLiteral("in/sub/ETF_20241105.dbf"));
    QWidget form;
    // The form owns the label, so it is not deleted here. The expansion is given only the form and
    // has to find the label among its children.
    auto* label = new QLabel(&form);
    QString path;
    ExpandPathTemplate(m_dir.filePath(QStringLiteral("in$ETF_YYYYMMDD.dbf")), QString(), &form, false, 0, path);
    // The '$' also covers the folder "sub", which the template does not name.
    EXPECT_EQ(path, file);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("ETF_20241105.dbf文件路径搜索中"));
    EXPECT_EQ(label->text(), m_dir.filePath(QStringLiteral("in/sub")));
}

TEST_F(FlowFilePathTest, DollarPathFindsTheFileBelowItsLeftPart) {
    // The part after '$' matches the end of a file name, so both tx.dbf and zx.dbf fit and
    // other.txt does not. The file in b/c is found before the one in d, although it lies deeper.
    touch(QStringLiteral("in/a/other.txt"));
    const QString file = touch(QStringLiteral("in/b/c/tx.dbf"));
    touch(QStringLiteral("in/d/zx.dbf"));
    QString found;
    SearchPath(m_dir.filePath(QStringLiteral("in$x.dbf")), nullptr, found);
    EXPECT_EQ(found, file);
}

TEST_F(FlowFilePathTest, DollarPathWithoutAMatchJoinsTheTwoParts) {
    QDir().mkpath(m_dir.filePath(QStringLiteral("in")));
    QString found;
    SearchPath(m_dir.filePath(QStringLiteral("in$x.dbf")), nullptr, found);
    EXPECT_EQ(found, m_dir.filePath(QStringLiteral("in/x.dbf")));
    // The two parts are joined with the separator that the left part uses, here a backslash.
    SearchPath(QStringLiteral("D:\\in$x.dbf"), nullptr, found);
    EXPECT_EQ(found, QStringLiteral("D:\\in\\x.dbf"));
}

TEST_F(FlowFilePathTest, GetFileDateGivesTheLastWriteDateOrMinusOne) {
    const QString file = touch(QStringLiteral("f.txt"));
    // The date of a file just written depends on the day of the test, so it is compared with the
    // file's own time stamp.
    EXPECT_EQ(GetFileDate(file), DateToDateInt(QFileInfo(file).lastModified().date()));
    EXPECT_EQ(GetFileDate(m_dir.filePath(QStringLiteral("none.txt"))), -1);
}

struct CheckCase : testsupport::LabelledCase {
    bool present;
    bool dated; ///< the file's date is the business date
    const char* fileCheck;
    const char* dateCheck;
    int result;
    const char* text;
};

// Type 2 gives 1 for a file that is there and 2 for one that is missing. A missing file gives 2
// under type 3 but 3 under type 1. Date check 3 accepts a wrong date, date check 1 does not, and
// date check 4 ends with 3 and an empty text.
const CheckCase kChecks[] = {
    {{"Type2Present"}, true, false, "2", "1", 1, "不必导入"},
    {{"Type2Missing"}, false, false, "2", "1", 2, "不存在"},
    {{"Type3Missing"}, false, false, "3", "3", 2, "不存在"},
    {{"Type1Missing"}, false, false, "1", "3", 3, "不存在"},
    {{"DateCheck4"}, true, false, "1", "4", 3, ""},
    {{"DateCheck3"}, true, false, "1", "3", 0, "正常导入"},
    {{"DateCheck1Right"}, true, true, "1", "1", 0, "正常导入"},
    {{"DateCheck1Wrong"}, true, false, "3", "1", 2, "日期错误"},
};

class CheckImportFileTest : public FlowFilePathTest, public testing::WithParamInterface<CheckCase> {};

TEST_P(CheckImportFileTest, GivesTheOutcomeOfItsTypes) {
    const QString file = m_dir.filePath(QStringLiteral("import.dbf"));
    if (GetParam().present)
        touch(QStringLiteral("import.dbf"));
    // The 0 for a missing file is never used as a business date, because the only dated case has
    // its file present.
    const int fileDate = GetParam().present ? GetFileDate(file) : 0;
    // A dated case moves the business date to the file's date, which is easier than dating the
    // file. Otherwise 20241105 is used, a day on which the file was not written.
    execute(QStringLiteral("update tsysteminfo set l_init_date = %1").arg(GetParam().dated ? fileDate : 20241105));
    mavu::memtable::clearAll();
    // The old text must be replaced in every case, also by the empty text of date check 4.
    QString text = QStringLiteral("old");
    EXPECT_EQ(
        CheckImportFile(file, QString::fromUtf8(GetParam().fileCheck), QString::fromUtf8(GetParam().dateCheck), text),
        GetParam().result);
    EXPECT_EQ(text, QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Checks, CheckImportFileTest, testing::ValuesIn(kChecks), testsupport::byLabel);

TEST_F(FlowFilePathTest, FlowNameOfARowOrEmpty) {
    EXPECT_EQ(GetFlowName(100), QStringLiteral("中登ETF申赎过户文件处理"));
    // An unknown flow number gives an empty name, not an error.
    EXPECT_EQ(GetFlowName(999), QString());
}

} // namespace
