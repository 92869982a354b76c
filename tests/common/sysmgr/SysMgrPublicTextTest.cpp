/*
 * Exercises the shared helpers against the fixture's database. A typical test seeds rows through
 * execute or the add helpers, calls the helper and reads the outcome back as one text or count
 * through valueAt or countOf. The market-table functions only build statement text, so a test sees
 * a changed table only after passing that text through WrapSQLBlock and ExecuteSQLCmd.
 * Table-driven suites keep their inputs and expected texts in case structs, and byLabel turns the
 * label of a case into the name of its test.
 */
#include "common/sysmgr/SysMgrPublic.h"

#include <tuple>

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

#include "common/syspublic/SysPublic.h"
#include "platform/base/MavuError.h"
#include "tests/common/SysMgrPublicFixture.h"

#include "tests/support/LabelledCase.h"
#include "tests/support/NativeSql.h"

namespace {

// The label becomes the suffix of the test name, so googletest needs it to be unique within its
// suite and made of letters, digits and underscores. A case type fits as soon as it has a label
// that converts to std::string.
template <typename Case> std::string byLabel(const testing::TestParamInfo<Case>& info) {
    return info.param.label;
}

// ---- FloatToChinese and SpreadChars -------------------------------------------------------------

struct ChineseCase : testsupport::LabelledCase {
    // Decimals past the second are cut, not rounded: 0.009 is expected as 零, where rounding would
    // have given one hundredth. From 1e13 on, in either direction, the text falls back to grouped
    // Western digits with two decimals.
    double value;
    QString expected;
};

class FloatToChineseTest : public testing::TestWithParam<ChineseCase> {};

TEST_P(FloatToChineseTest, WritesChineseNumerals) {
    EXPECT_EQ(FloatToChinese(GetParam().value), GetParam().expected);
}

// Digits are read in groups of four from the right. 9876543210123 splits into 9, 8765, 4321 and
// 0123, so the leading 9 counts 万 of 亿 and the last group opens with 零 for its missing thousands.
// A run of zeros between digits gives a single 零: 1005 becomes 壹仟零伍. A zero integer part is left
// out before the point, so 0.5 is just 点伍.
INSTANTIATE_TEST_SUITE_P(
    Cases, FloatToChineseTest,
    testing::Values(ChineseCase{"InnerZero", 1005, QStringLiteral("壹仟零伍")},
                    ChineseCase{"OnlyDecimals", 0.5, QStringLiteral("点伍")},
                    ChineseCase{"Negative", -12.34, QStringLiteral("负壹拾贰点叁肆")},
                    ChineseCase{"TenThousand", 10000, QStringLiteral("壹万")},
                    ChineseCase{"HundredMillion", 100000000, QStringLiteral("壹亿")},
                    ChineseCase{"ZerosAcrossUnits", 100010001, QStringLiteral("壹亿零壹万零壹")},
                    ChineseCase{"ThirteenDigits", 9876543210123,
                                QStringLiteral("玖万捌仟柒佰陆拾伍亿肆仟叁佰贰拾壹万零壹佰贰拾叁")},
                    ChineseCase{"BelowACent", 0.009, QStringLiteral("零")},
                    ChineseCase{"AboveTheLimit", 1e13, QStringLiteral("10,000,000,000,000.00")},
                    ChineseCase{"NegativeAboveTheLimitKeepsItsSign", -1e13, QStringLiteral("-10,000,000,000,000.00")}),
    byLabel<ChineseCase>);

// The separator also follows the last character, so three characters give three separators. A text
// without characters gives none, not a lone separator.
TEST(SpreadCharsTest, FollowsEveryCharacterWithTheSeparator) {
    EXPECT_EQ(SpreadChars(QStringLiteral("a中c"), QStringLiteral(",")), QStringLiteral("a,中,c,"));
    EXPECT_EQ(SpreadChars(QString(), QStringLiteral(",")), QString());
}

// ---- QryFieldToString -----------------------------------------------------------------------------

using QryFieldToStringTest = SysMgrPublicFixture;

// The column is counted from zero, so 1 picks l_fund_id although it stands second in the select.
// The separator goes between values only, with none at the end, and an empty one runs the values
// together as 123. The order by matters, because the joined text follows the row order. A select
// without rows gives an empty text, not an error.
TEST_F(QryFieldToStringTest, JoinsOneColumnOfEveryRow) {
    addFund(1);
    addFund(2);
    addFund(3);
    const QString sql = QStringLiteral("select vc_fund_name, l_fund_id from tfundinfo order by l_fund_id");
    EXPECT_EQ(QryFieldToString(sql, 1, QStringLiteral(",")), QStringLiteral("1,2,3"));
    EXPECT_EQ(QryFieldToString(sql, 0, QStringLiteral(" | ")), QStringLiteral("Fund1 | Fund2 | Fund3"));
    EXPECT_EQ(QryFieldToString(sql, 1, QString()), QStringLiteral("123"));
    EXPECT_EQ(QryFieldToString(QStringLiteral("select l_fund_id from tfundinfo where 1 = 0"), 0, QStringLiteral(",")),
              QString());
}

// A failing statement must do two things: raise to the caller and leave a log line that names the
// function and the statement. Checking the exception alone would miss a lost log entry.
TEST_F(QryFieldToStringTest, LogsAndRaisesAFailingSelect) {
    const QString sql = QStringLiteral("select nothing from no_such_table");
    EXPECT_THROW(QryFieldToString(sql, 0, QStringLiteral(",")), MavuError);
    bool logged = false;
    for (const HostLogLine& line : hostLog()) {
        // Only the start and the end of the line are compared, so the text between them may vary.
        // The leading logged || keeps an earlier match when later lines differ.
        logged = logged ||
                 (line.level == 0 && line.text.startsWith(QStringLiteral("函数【QryFieldToString】执行sql语句失败!")) &&
                  line.text.endsWith(QStringLiteral(" SQL语句:") + sql));
    }
    EXPECT_TRUE(logged);
}

// ---- TStockLog ------------------------------------------------------------------------------------

struct StockLogCase : testsupport::LabelledCase {
    QStringList steps; ///< "+code" adds, "-code" removes
    // Expected entries in the form "mark|code": 1 for an added code, 2 for a removed one, and 0
    // for a code that leaves no text in the log line.
    QStringList entries;
    QString line;
};

class StockLogTest : public SysMgrPublicFixture, public testing::WithParamInterface<StockLogCase> {};

// The entries are compared before WriteLog, so a wrong bookkeeping step shows up apart from a
// wrong log text. Clear comes last because it empties the list that both earlier checks depend on.
TEST_P(StockLogTest, WritesTheNetChangeAsOneLogRow) {
    QObject owner;
    auto* log = new TStockLog(&owner);
    for (const QString& step : GetParam().steps) {
        // The sign selects the call and mid(1) strips it, so "-A" becomes LogRemove("A").
        step.startsWith(u'+') ? log->LogAdd(step.mid(1)) : log->LogRemove(step.mid(1));
    }
    EXPECT_EQ(log->Entries(), GetParam().entries);
    // A row is written even when nothing changed on balance; its remark is then just the given
    // prefix, 组合[A].
    log->WriteLog(5, QStringLiteral("组合证券维护"), QStringLiteral("组合[A]"));
    EXPECT_EQ(valueAt(QStringLiteral("select count(*) from tsystemlog")), QStringLiteral("1"));
    EXPECT_EQ(valueAt(QStringLiteral("select vc_remarks from tsystemlog")), GetParam().line);
    // The operator number is not an argument of WriteLog, so the 1001 in the row has to come from
    // the session state the fixture sets up.
    EXPECT_EQ(valueAt(QStringLiteral("select l_operator_no || ':' || vc_opcontent from tsystemlog")),
              QStringLiteral("1001:组合证券维护"));
    log->Clear();
    EXPECT_TRUE(log->Entries().isEmpty());
}

// Cancelling works in one direction only. "-A" then "+A" ends as the single entry 0|A, while "+C"
// then "-C" keeps 1|C and appends 2|C, so the remark names C as both added and removed. Adding B
// twice also ends at 0|B. The added part carries its own "; ", which is why it remains at the end
// when no removal follows.
INSTANTIATE_TEST_SUITE_P(
    Cases, StockLogTest,
    testing::Values(StockLogCase{"RemovedThenAdded", {"-A", "+A"}, {"0|A"}, QStringLiteral("组合[A]")},
                    StockLogCase{"AddedTwice", {"+B", "+B"}, {"0|B"}, QStringLiteral("组合[A]")},
                    StockLogCase{"AddedAndRemoved",
                                 {"+C", "+D", "-E", "-F"},
                                 {"1|C", "1|D", "2|E", "2|F"},
                                 QStringLiteral("组合[A]新增证券:C、D; 删除证券:E、F")},
                    StockLogCase{"OnlyAdded", {"+C"}, {"1|C"}, QStringLiteral("组合[A]新增证券:C; ")},
                    StockLogCase{"AnEarlierAddStaysOnRemove",
                                 {"+C", "-C"},
                                 {"1|C", "2|C"},
                                 QStringLiteral("组合[A]新增证券:C; 删除证券:C")}),
    byLabel<StockLogCase>);

// ---- Market-table statements ----------------------------------------------------------------------

class MarketInfoSQLTest : public SysMgrPublicFixture {
protected:
    // The base SetUp has to run first, since execute needs its database. 600000SS points to
    // 600001SS as its assigned code, and 600001SS points to itself. The row named 'stale' makes it
    // visible whether a statement renews the assigned code or leaves it alone.
    void SetUp() override {
        SysMgrPublicFixture::SetUp();
        addStock(QStringLiteral("600000SS"), QStringLiteral("600001SS"), QStringLiteral("浦发"),
                 QStringLiteral("null"));
        addStock(QStringLiteral("600001SS"), QStringLiteral("600001SS"), QStringLiteral("浦发配"),
                 QStringLiteral("'USD'"));
        execute(
            QStringLiteral("insert into tstockmarketinfo (l_date, vc_inter_code, c_market_no, vc_stock_name) values "
                           "(20261224, '600001SS', '1', 'stale')"));
    }
    // tradeCurrency is pasted in as an SQL literal, so the caller passes null or a value with its
    // own quotes, such as 'USD'. The other values get their quotes from the template. %1 fills
    // both the inter code and the report code.
    void addStock(const QString& code, const QString& assign, const QString& name, const QString& tradeCurrency) {
        execute(QStringLiteral("insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, "
                               "vc_stock_name, vc_assign_code, vc_currency_no, vc_trade_currency_no) values (20261224, "
                               "'%1', '1', '%1', '%3', '%2', 'CNY', %4)")
                    .arg(code, assign, name, tradeCurrency));
    }
    // Folds the whole table into one comparable text, such as 600000SS=浦发/-. The nvl is needed
    // because a null trade currency would otherwise look like an empty one, and the sort keeps the
    // result independent of insertion order.
    QString marketRows() {
        return valueAt(QStringLiteral("select sf_z9_concat(x) from (select vc_inter_code || '=' || vc_stock_name || "
                                      "'/' || nvl(vc_trade_currency_no, '-') x from tstockmarketinfo order by 1)"));
    }
};

// Copying 600000SS also replaces the row of its assigned code, so 'stale' turns into 浦发配 with its
// USD. The null trade currency of 600000SS is copied as null and shows as "-".
TEST_F(MarketInfoSQLTest, CopiesTheSecurityAndRenewsItsAssignedCode) {
    ExecuteSQLCmd(WrapSQLBlock(GetStockMarketInfoSQL(QStringLiteral("600000SS"))));
    EXPECT_EQ(marketRows(), QStringLiteral("600000SS=浦发/-,600001SS=浦发配/USD"));
}

// The parameter has to be set before the text is built, because the choice is already visible in
// the text: it holds no delete. The assigned code therefore keeps its 'stale' row.
TEST_F(MarketInfoSQLTest, WithParameter60113OffOnlyTheSecurityIsCopied) {
    setParameter(60113, QStringLiteral("0"));
    const QString sql = GetStockMarketInfoSQL(QStringLiteral("600000SS"));
    EXPECT_FALSE(sql.contains(QStringLiteral("delete")));
    ExecuteSQLCmd(WrapSQLBlock(sql));
    EXPECT_EQ(marketRows(), QStringLiteral("600000SS=浦发/-,600001SS=stale/-"));
}

// Unlike the copy for a single security, this one fills a null trade currency: 600000SS comes out
// with CNY, the value of its vc_currency_no. An existing USD is kept. The table name is accepted
// in mixed case.
TEST_F(MarketInfoSQLTest, TheTableCopyDefaultsTheTradeCurrency) {
    ExecuteSQLCmd(WrapSQLBlock(
        GetTableMarketInfoSQL(QStringLiteral("600000SS"), QStringLiteral("TStockInfo"), QStringLiteral("1 = 1"))));
    EXPECT_EQ(marketRows(), QStringLiteral("600000SS=浦发/CNY,600001SS=浦发配/USD"));
}

TEST_F(MarketInfoSQLTest, TheConditionRestrictsEveryStatement) {
    for (const auto& [date, code, name] : {std::tuple{20261223, "600000SS", "浦发旧"},
                                           {20261224, "600000SS", "浦发新"},
                                           {20261223, "600001SS", "浦发配旧"},
                                           {20261224, "600001SS", "浦发配新"}}) {
        // The first arg fills %1 with the date, and the two-argument call then fills %2 and %3 in
        // one pass. The trade currency is left out and so is null, which is why CNY appears in the
        // result.
        execute(QStringLiteral("insert into thisstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, "
                               "vc_stock_name, vc_assign_code, vc_currency_no) values (%1, '%2', '1', '%2', '%3', "
                               "'600001SS', 'CNY')")
                    .arg(date)
                    .arg(QString::fromUtf8(code), QString::fromUtf8(name)));
    }
    // Gives the assigned code a second market row, on the other date, so that a delete ignoring
    // the condition would show by also removing the 'stale' row of 20261224.
    execute(QStringLiteral("insert into tstockmarketinfo (l_date, vc_inter_code, c_market_no, vc_stock_name) values "
                           "(20261223, '600001SS', '1', 'old')"));
    ExecuteSQLCmd(WrapSQLBlock(GetTableMarketInfoSQL(QStringLiteral("600000SS"), QStringLiteral("thisstockinfo"),
                                                     QStringLiteral("l_date = 20261223"))));
    // The dated copy of the assigned code replaces its row of that date only.
    EXPECT_EQ(marketRows(), QStringLiteral("600000SS=浦发旧/CNY,600001SS=stale/-,600001SS=浦发配旧/CNY"));
}

// The code is a value, so its quote is doubled: A'B becomes 'A''B'. A table name cannot be quoted
// that way, so a text with blanks, a semicolon, a quote or no characters raises before any
// statement text is returned. The blanks inside the expected text are matched literally.
TEST_F(MarketInfoSQLTest, QuotesTheCodeAndRefusesWhatIsNoTableName) {
    EXPECT_TRUE(GetStockMarketInfoSQL(QStringLiteral("A'B")).contains(QStringLiteral("vc_inter_code =    'A''B';")));
    for (const QString& table :
         {QStringLiteral("tstockinfo where 1=1 --"), QStringLiteral("tstockinfo;"), QStringLiteral("t'x"), QString()}) {
        EXPECT_THROW(GetTableMarketInfoSQL(QStringLiteral("600000SS"), table, QStringLiteral("1 = 1")), MavuError)
            << table.toStdString();
    }
}

// The error comes while the text is being built, without any ExecuteSQLCmd, so the call can raise
// for a well-formed table name too.
TEST_F(MarketInfoSQLTest, ATableWithoutTheSecurityColumnsRaisesTheDatabasesError) {
    EXPECT_THROW(
        GetTableMarketInfoSQL(QStringLiteral("600000SS"), QStringLiteral("toperator"), QStringLiteral("1 = 1")),
        MavuError);
}

// ---- SaveGridFontSize -----------------------------------------------------------------------------

using SaveGridFontSizeTest = SysMgrPublicFixture;

TEST_F(SaveGridFontSizeTest, StoresTheChoiceAndResizesTheGrid) {
    QStandardItemModel model(1, 2);
    QTableView grid;
    grid.setModel(&model);
    grid.setColumnWidth(0, 100);
    grid.setColumnWidth(1, 60);
    // The apostrophe makes sure the key is escaped when stored; the select below has to double it
    // as well.
    const QString key = QStringLiteral("grd'Main");
    const QString stored =
        QStringLiteral("select vc_key_value || c_key_status from topconfigure where l_role_id = -1 "
                       "and l_operator_no = 1001 and vc_key_no1 = 'grd''Main' and vc_key_no2 = 'FONT'");

    SaveGridFontSize(true, key, &grid);
    // Two columns are read as one text, so the step from 22 to 12 shows that only the first part,
    // the stored choice, changed.
    EXPECT_EQ(valueAt(stored), QStringLiteral("22"));
    EXPECT_EQ(grid.font().pointSize(), 11);
    EXPECT_EQ(grid.horizontalHeader()->font().pointSize(), 11);
    // Columns grow by a fixed 10, not in proportion to the font: 100 becomes 110 and 60 becomes
    // 70. The smaller choice takes the same 10 off again.
    EXPECT_EQ(grid.columnWidth(0), 110);
    EXPECT_EQ(grid.columnWidth(1), 70);

    SaveGridFontSize(false, key, &grid);
    EXPECT_EQ(valueAt(stored), QStringLiteral("12"));
    // The second save updates the existing row instead of adding another.
    EXPECT_EQ(countOf(QStringLiteral("select count(*) from topconfigure")), 1);
    EXPECT_EQ(grid.font().pointSize(), 9);
    EXPECT_EQ(grid.columnWidth(0), 100);
}

// Storing the choice and applying it are independent: the refused insert raises nothing to the
// caller, and the font and width still change. The zero count proves that the refusal took effect.
TEST_F(SaveGridFontSizeTest, AFailingWriteStillAppliesTheFont) {
    QStandardItemModel model(1, 1);
    QTableView grid;
    grid.setModel(&model);
    grid.setColumnWidth(0, 100);
    // The database refuses the write.
    testsupport::refuse(database(), {.table = "topconfigure", .write = testsupport::Write::Insert});
    SaveGridFontSize(true, QStringLiteral("grid"), &grid);
    EXPECT_EQ(countOf(QStringLiteral("select count(*) from topconfigure")), 0);
    EXPECT_EQ(grid.font().pointSize(), 11);
    EXPECT_EQ(grid.columnWidth(0), 110);
}

} // namespace
