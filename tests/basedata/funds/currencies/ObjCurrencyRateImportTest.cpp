// The rate import on a small rate file: priorities, a key repeated inside one batch, a refused row,
// the statistics and the operation log.
#include "basedata/funds/currencies/ObjCurrencyRateImport.h"

#include <list>

#include <gtest/gtest.h>

#include <QDate>
#include <QTemporaryDir>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "import/ImportRunLog.h"
#include "import/QmImportDataProgressFrm.h"
#include "tests/basedata/funds/CurrencyFixture.h"
#include "tests/basedata/funds/RateFile.h"
#include "tests/support/LabelledCase.h"
#include "tests/support/NativeSql.h"

namespace {

using testsupport::byLabel;
using testsupport::LabelledCase;

// Writes a small workbook, registers its path, runs the import on it and compares the stored
// rates, the progress log and the system log. rateFile has to come before run, because the import
// finds its file through tinterfacepath. Rates from the file are stored with priority 3 and those
// derived from them with 0, and most tests turn on which of the two may replace the other. Larger
// files spread their rows over several batches or date blocks, to show that a failure stays within
// its own.
class ObjCurrencyRateImportTest : public CurrencyFixture {
protected:
    /// The rate file of the business date 20261224 in the interface path of the import.
    QString rateFile(const char* extension, const std::vector<RateFileRow>& rows) {
        // The real file name has the date, while the path registered below has YYYYMMDD in its
        // place.
        const QString path = m_files.filePath(QStringLiteral("FXRate20261224.") + QString::fromLatin1(extension));
        EXPECT_TRUE(WriteRateFile(path, rows));
        execute(QStringLiteral("insert into tinterfacepath (c_interface_type, c_interface_subtype, vc_path) values "
                               "('9', 'E', '%1')")
                    .arg(m_files.filePath(QStringLiteral("FXRateYYYYMMDD.")) + QString::fromLatin1(extension)));
        return path;
    }
    bool run() {
        TCurrencyRateImport import;
        // Replaces the pauses of the run: each wait is noted in milliseconds and returns at once,
        // so the test does not sleep.
        const auto countWait = [this](int ms) { m_waits.append(ms); };
        import.SetPause(countWait);
        EXPECT_TRUE(import.InitConnection(GetMainDatabaseName()));
        const bool result = import.Execute();
        // Copied out because the import and its progress form end with this function. m_log holds
        // the last run, whereas m_waits grows with each one.
        m_log = import.ProgressForm().LogLines();
        return result;
    }
    bool logged(const QString& text) const {
        for (const QString& line : m_log) {
            // Compares the end of the line, since each line starts with a time stamp.
            if (line.endsWith(text)) {
                return true;
            }
        }
        return false;
    }

    /// The rows of a file of `dates` dates from 20260101 on, the rows of each date given with their
    /// texts; the texts stay alive with the fixture.
    std::vector<RateFileRow> datedRows(int dates, const std::vector<std::vector<QString>>& rowsOfDate) {
        std::vector<RateFileRow> file;
        for (int d = 0; d < dates; ++d) {
            for (const std::vector<QString>& row : rowsOfDate) {
                RateFileRow cells;
                for (const QString& cell : row) {
                    // Puts the date in place of %d and keeps the text in m_texts, because the cell
                    // stores just a pointer to its characters.
                    m_texts.push_back(QString(cell).replace(QStringLiteral("%d"), QString::number(dateAt(d))).toUtf8());
                    cells.push_back(m_texts.back().constData());
                }
                file.push_back(cells);
            }
        }
        return file;
    }
    // Counts from 0: dateAt(0) is 20260101 and dateAt(31) is 20260201.
    static int dateAt(int d) { return DateToDateInt(QDate(2026, 1, 1).addDays(d)); }

    QTemporaryDir m_files;
    QStringList m_log;
    QList<int> m_waits;
    // Owns the characters the file cells point to. Adding to a std::list does not move its
    // elements, so earlier pointers stay valid.
    std::list<QByteArray> m_texts;
};

struct FileCase : LabelledCase {
    const char* extension;
};

class RateFileImportTest : public ObjCurrencyRateImportTest, public testing::WithParamInterface<FileCase> {};

TEST_P(RateFileImportTest, ImportsRowsWithReverseAndUnitRatesKeepingManualRates) {
    // A manual rate with priority 10, above the 3 of the file rates.
    execute(QStringLiteral("insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, "
                           "en_bid_price, en_ask_price, en_mid_price, en_direct_price, l_unit_amount, "
                           "l_priority_level, vc_origin) values (20261224, 0, 'USD', 'CNY', 7.1, 7.1, 7.1, 7.1, 1, "
                           "10, '1')"));
    // The cells are rate set, date, source, target, unit, direct price and origin. The second row
    // has no date and the third no rate set, yet both land on the same USD→HKD rate of 20261224.
    rateFile(GetParam().extension, {{"0", "20261224", "USD", "CNY", "1", "7.2", "1"},
                                    {"0", "", "USD", "HKD", "1", "7.8", "1"},
                                    {"", "20261224", "USD", "HKD", "1", "7.81", ""},
                                    {"0", "20261224", "AUD", "CNY", "1", "5", "1"}});
    EXPECT_TRUE(run()) << m_log.join(u'\n').toStdString();
    // USD→CNY keeps its manual 7.1, but the reverse comes from the 7.2 of the file: 1 / 7.2 =
    // .1389, where 7.1 would give .1408. The later USD→HKD row wins with 7.81, so its reverse is
    // .1280, and its empty origin leaves the 1 in place.
    EXPECT_EQ(rates(20261224),
              QStringList({"CNY|CNY|1|1|1|1|1|0|0", "CNY|USD|1|1|.1389|.1389|1|0|0", "HKD|HKD|1|1|1|1|1|0|0",
                           "HKD|USD|1|1|.128|.128|1|0|0", "USD|CNY|7.1|7.1|7.1|7.1|1|10|1",
                           "USD|HKD|1|1|7.81|7.81|1|3|1", "USD|USD|1|1|1|1|1|0|0"}));
    EXPECT_TRUE(logged(QStringLiteral("第 5 行数据有误：源币种 [ AUD ] --- 系统不存在当前为主币种的源币种!")));
    const QString statistics =
        QStringLiteral("导入记录统计，总计：4条，有效记录：4条，成功：3条，失败：1条，异常：0条.");
    EXPECT_TRUE(logged(statistics));
    EXPECT_EQ(rows(QStringLiteral("select vc_opcontent, vc_remarks from tsystemlog")),
              QStringList({QStringLiteral("汇率信息导入|汇率信息导入详细信息为:导入用户:1001;") + statistics}));
}

INSTANTIATE_TEST_SUITE_P(Workbooks, RateFileImportTest,
                         testing::Values(FileCase{{"Xlsx"}, "xlsx"}, FileCase{{"Xls"}, "xls"}), byLabel);

TEST_F(ObjCurrencyRateImportTest, AnUpdateKeepsTheBidAndAskAndTheDataSourceTheFileDoesNotGive) {
    // The stored USD→HKD rate has priority 3, equal to that of the file, and is therefore updated,
    // unlike a manual rate with priority 10.
    execute(QStringLiteral("insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, "
                           "en_bid_price, en_ask_price, en_mid_price, en_direct_price, l_unit_amount, "
                           "l_priority_level, vc_origin) select 20261224, 0, 'USD', 'HKD', 7.774, 7.8051, 7.79, 7.79, "
                           "1, 3, '2' from dual union all select 20261224, 0, 'HKD', 'USD', .1281, .1286, .1284, "
                           ".1284, 1, 0, '0' from dual"));
    rateFile("xlsx",
             {{"0", "20261224", "USD", "HKD", "1", "7.8", ""}, {"0", "20261224", "USD", "CNY", "1", "7.2", "5"}});
    EXPECT_TRUE(run()) << m_log.join(u'\n').toStdString();
    // USD→HKD takes 7.8 but keeps its bid, ask and origin 2. Its reverse becomes 1 / 7.8 = .1282
    // and keeps its own bid and ask. The new USD→CNY rate gets 1 for bid and ask and the origin 5
    // of the file.
    EXPECT_EQ(rates(20261224),
              QStringList({"CNY|CNY|1|1|1|1|1|0|0", "CNY|USD|1|1|.1389|.1389|1|0|0", "HKD|HKD|1|1|1|1|1|0|0",
                           "HKD|USD|.1281|.1286|.1282|.1282|1|0|0", "USD|CNY|1|1|7.2|7.2|1|3|5",
                           "USD|HKD|7.774|7.8051|7.8|7.8|1|3|2", "USD|USD|1|1|1|1|1|0|0"}));
}

TEST_F(ObjCurrencyRateImportTest, TheRunWithoutWindowsWritesTheRatesAndLogOfTheImportInItsDialogs) {
    rateFile("xlsx",
             {{"0", "20261224", "USD", "HKD", "1", "7.8", "1"}, {"0", "20261224", "AUD", "CNY", "1", "5", "1"}});
    // This class does the import without a progress form, so its log is read from RunLog().
    TCurrencyRateRun plain;
    plain.SetPause([](int) {});
    ASSERT_TRUE(plain.InitConnection(GetMainDatabaseName()));
    EXPECT_TRUE(plain.Execute()) << plain.RunLog().LogLines().join(u'\n').toStdString();
    const QStringList written = rates(20261224);
    const QStringList plainLog = plain.RunLog().LogLines();
    // Clears the table so that the second run starts from the same state and inserts its rates
    // anew.
    execute(QStringLiteral("delete from tcurrencyrate"));
    EXPECT_TRUE(run());
    EXPECT_EQ(rates(20261224), written);
    // Two equal but empty results would pass the comparison above. The accepted row must leave
    // four rates: USD→HKD, its reverse and both unit rates.
    EXPECT_EQ(written.size(), 4);
    // The lines past their time stamps: the file read, the refused row, the statistics.
    ASSERT_EQ(plainLog.size(), m_log.size());
    // Drops everything up to the first bracket that closes the time stamp; a line without one is
    // compared whole.
    const auto text = [](const QString& line) { return line.mid(line.indexOf(u']') + 1); };
    for (qsizetype i = 0; i < m_log.size(); ++i) {
        EXPECT_EQ(text(plainLog[i]), text(m_log[i]));
    }
}

/// A valid row with one cell changed, and the error that refuses it.
struct RowCase : LabelledCase {
    // Index into the cells of the row: 0 is the rate set, 1 the date, 3 the target, 4 the unit and
    // 5 the direct price.
    size_t column;
    const char* value;
    // The text without the line prefix and the closing exclamation mark, which the test adds.
    const char* error;
};

class RateRowCheckTest : public ObjCurrencyRateImportTest, public testing::WithParamInterface<RowCase> {};

TEST_P(RateRowCheckTest, RefusesTheRowWithItsMessage) {
    RateFileRow row = {"0", "20261224", "USD", "CNY", "1", "7.2", "1"};
    row[GetParam().column] = GetParam().value;
    rateFile("xlsx", {row});
    // The result is not checked here; the log line and the empty date decide.
    run();
    const QString error = QStringLiteral("第 2 行数据有误：") + QString::fromUtf8(GetParam().error) + u'!';
    EXPECT_TRUE(logged(error)) << m_log.join(u'\n').toStdString();
    // A refused row must not leave derived rates either.
    EXPECT_EQ(rates(20261224), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RateRowCheckTest,
    testing::Values(
        RowCase{{"SevenDigitDate"}, 1, "2026122", "数据日期 [ 2026122 ] --- 数据日期不是一个有效日期！(YYYYMMDD)"},
        RowCase{{"UnknownRateSet"}, 0, "9", "汇率组编号 [ 9 ] --- 系统不存在当前汇率套号"},
        RowCase{{"UnknownTarget"}, 3, "AUD", "目标币种 [ AUD ] --- 系统不存在当前为主币种的目标币种"},
        RowCase{{"ZeroUnit"}, 4, "0", "单位数量 [ 0 ] --- 单位数量不是一个大于0的整数"},
        RowCase{{"DirectPriceNotANumber"}, 5, "7,2", "直接兑换价 [ 7,2 ] --- 直接兑换价不是一个实数"},
        RowCase{{"DirectPriceZero"}, 5, "0", "直接兑换价 [ 0 ] --- 直接兑换价不能大于99999999.9999或者小于等于0"}),
    byLabel);

TEST_F(ObjCurrencyRateImportTest, FileRatesAreNotOverwrittenByTheReversePassOfALaterRow) {
    rateFile("xlsx",
             {{"0", "20261224", "USD", "CNY", "1", "7.2", "1"}, {"0", "20261224", "CNY", "USD", "1", "0.14", "1"}});
    EXPECT_TRUE(run());
    // The second row replaces the .1389 derived from the first, because a file rate outranks a
    // derived one.
    EXPECT_EQ(rates(20261224).mid(1, 1), QStringList({"CNY|USD|1|1|.14|.14|1|3|1"}));
    // The reverse of .14 would be 7.1429; it must not replace the 7.2, which came from the file
    // with priority 3.
    EXPECT_EQ(rates(20261224).mid(2, 1), QStringList({"USD|CNY|1|1|7.2|7.2|1|3|1"}));
}

/// Rows of other dates between the two put them into batches of their own: the rate the first batch wrote is
/// known to the second as stored.
TEST_F(ObjCurrencyRateImportTest, FileRatesOfAnEarlierBatchAreNotOverwrittenByTheReversePassOfALaterOne) {
    std::vector<RateFileRow> rows = {{"0", "20261224", "USD", "CNY", "1", "7.2", "1"}};
    const char* const others[] = {"20261201", "20261202", "20261203", "20261204", "20261205",
                                  "20261206", "20261207", "20261208", "20261209", "20261210"};
    for (const char* date : others) {
        rows.push_back({"0", date, "USD", "HKD", "1", "7.8", "1"});
    }
    // The reverse of the very first row, now ten dates later in the file.
    rows.push_back({"0", "20261224", "CNY", "USD", "1", "0.14", "1"});
    rateFile("xlsx", rows);
    EXPECT_TRUE(run()) << m_log.join(u'\n').toStdString();
    EXPECT_EQ(rates(20261224).mid(1, 1), QStringList({"CNY|USD|1|1|.14|.14|1|3|1"}));
    EXPECT_EQ(rates(20261224).mid(2, 1), QStringList({"USD|CNY|1|1|7.2|7.2|1|3|1"}));
    // The last of the dates in between was written too, with 1 / 7.8 = .1282 as its reverse.
    EXPECT_EQ(rates(20261210).mid(1, 1), QStringList({"HKD|USD|1|1|.1282|.1282|1|0|0"}));
}

/// The reverse price of the first row does not fit its column: its batch is rolled back whole and logged, the
/// batches after it are written.
TEST_F(ObjCurrencyRateImportTest, AFailingBatchLosesOnlyItsOwnRows) {
    // The reverse would be 9999999999 / 0.0001 = 99999999990000. The second row is valid in itself
    // but shares the batch.
    std::vector<RateFileRow> file = {{"0", "20261201", "USD", "CNY", "9999999999", "0.0001", "1"},
                                     {"0", "20261202", "USD", "CNY", "1", "7.2", "1"}};
    const char* const others[] = {"20261203", "20261204", "20261205", "20261206", "20261207",
                                  "20261208", "20261209", "20261210", "20261211", "20261212"};
    for (const char* date : others) {
        file.push_back({"0", date, "USD", "HKD", "1", "7.8", "1"});
    }
    rateFile("xlsx", file);
    // The run still reports success; the failed batch shows in the logs alone.
    EXPECT_TRUE(run()) << m_log.join(u'\n').toStdString();
    EXPECT_TRUE(logged(QStringLiteral("汇率信息导入出错,详细信息请查看操作日志！")));
    EXPECT_EQ(rates(20261201), QStringList());
    // The valid row of 20261202 is lost with its batch, while the last date of the file is
    // written.
    EXPECT_EQ(rates(20261202), QStringList());
    EXPECT_EQ(rates(20261212).mid(1, 1), QStringList({"HKD|USD|1|1|.1282|.1282|1|0|0"}));
    // One entry, written in records of its own continued by "[续前一条]".
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tsystemlog where vc_opcontent = '汇率信息导入出错' and "
                                  "vc_remarks like '错误:%'")),
              QStringList({"1"}));
}

/// Many dates and prices, each number of the file a value of its own: every rate keeps the values of its row.
TEST_F(ObjCurrencyRateImportTest, EveryRateOfAFileOfManyNumbersKeepsTheValuesOfItsRow) {
    std::vector<RateFileRow> file;
    QStringList expected;
    for (int d = 0; d < 150; ++d) {
        // Prices run from 7.0000 to 7.0149 in steps of 0.0001, so a value taken from a
        // neighbouring row would be noticed.
        const QString price = QString::number(7 + d / 10000.0, 'f', 4);
        m_texts.push_back(QByteArray::number(dateAt(d)));
        // This pointer is still used after the next push_back, which a std::list allows.
        const char* date = m_texts.back().constData();
        m_texts.push_back(price.toUtf8());
        file.push_back({"0", date, "USD", "CNY", "1", m_texts.back().constData(), "1"});
        // Converting to a number and back drops trailing zeros, as the query does: 7.0010 becomes
        // 7.001.
        expected.append(QString::number(dateAt(d)) + QStringLiteral("|USD|CNY|") + QString::number(price.toDouble()) +
                        QStringLiteral("|3"));
    }
    rateFile("xlsx", file);
    EXPECT_TRUE(run()) << m_log.join(u'\n').toStdString();
    // Priority 3 keeps the rates of the file and leaves out the derived ones.
    EXPECT_EQ(rows(QStringLiteral("select l_date, vc_currency_source, vc_currency_target, en_direct_price, "
                                  "l_priority_level from tcurrencyrate where l_priority_level = 3 order by l_date")),
              expected);
    // 150 dates with four rates each: the rate, its reverse and two unit rates.
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tcurrencyrate")), QStringList({"600"}));
}

/// The database refuses the mid prices of one date: the progress log names the dates of its block, every other
/// date gets its cross price, the refused date keeps the price its row was inserted with.
TEST_F(ObjCurrencyRateImportTest, AFailingMidPriceDateNamesItsBlockAndTheOtherDatesAreRecomputed) {
    const int dates = 60;
    // HKD→CNY is given as 1, but through USD it is 1 / 8 * 7.2 = .9, so a recomputed date can be
    // told from an untouched one.
    rateFile("xlsx", datedRows(dates, {{"0", "%d", "USD", "CNY", "1", "7.2", "1"},
                                       {"0", "%d", "USD", "HKD", "1", "8", "1"},
                                       {"0", "%d", "HKD", "CNY", "1", "1", "1"}}));
    const int refused = dateAt(31);
    // Just updates that set en_mid_price are refused for this date, so its rates are still
    // inserted.
    testsupport::refuse(database(), {.table = "tcurrencyrate",
                                     .write = testsupport::Write::Update,
                                     .where = {{"l_date", refused}},
                                     .setting = "en_mid_price"});
    EXPECT_TRUE(run()) << m_log.join(u'\n').toStdString();
    QString failed;
    int errors = 0;
    for (const QString& line : m_log) {
        const qsizetype at = line.indexOf(QStringLiteral("重算日期["));
        if (at >= 0 && line.endsWith(QStringLiteral("]的中间价出错!"))) {
            // Cuts out the dates between the brackets: 5 characters stand before them and 8 after.
            failed = line.mid(at + 5, line.size() - at - 5 - 8);
        }
        // A line counts when it has both the heading of the error and the database's own refusal.
        errors += line.contains(QStringLiteral("计算汇率中间价出错:")) && line.contains(QStringLiteral("refused"));
    }
    const QStringList failedDates = failed.split(u',');
    EXPECT_TRUE(failedDates.contains(QString::number(refused))) << failed.toStdString();
    EXPECT_LT(failedDates.size(), 10);
    // One refused date makes one error, however many dates its block holds.
    EXPECT_EQ(errors, 1) << m_log.join(u'\n').toStdString();
    const auto hkdCny = [this](int date) {
        return rows(QStringLiteral("select en_mid_price from tcurrencyrate where l_date = %1 and "
                                   "vc_currency_source = 'HKD' and vc_currency_target = 'CNY'")
                        .arg(date));
    };
    EXPECT_EQ(hkdCny(refused), QStringList({"1"}));
    // Dates in the failed block are passed over; each date outside it must have the cross price.
    for (int d = 0; d < dates; ++d) {
        if (!failedDates.contains(QString::number(dateAt(d)))) {
            EXPECT_EQ(hkdCny(dateAt(d)), QStringList({".9"})) << dateAt(d);
        }
    }
}

TEST_F(ObjCurrencyRateImportTest, TheRunWaitsTwiceHalfASecond) {
    rateFile("xlsx", {{"0", "20261224", "USD", "CNY", "1", "7.2", "1"}});
    EXPECT_TRUE(run());
    // Both waits go through the function given to SetPause, in the order they were asked for.
    EXPECT_EQ(m_waits, QList<int>({500, 500}));
}

TEST_F(ObjCurrencyRateImportTest, AFundsBaseCurrencyGetsItsRatesThroughUsdOnTheBusinessDate) {
    // A fund kept in HKD makes the import look for rates between HKD and other currencies, which
    // the file does not give.
    execute(QStringLiteral("insert into tfundinfo (l_fund_id, vc_currency_no, l_set_no) values (1, 'HKD', 0)"));
    rateFile("xlsx",
             {{"0", "20261224", "USD", "CNY", "1", "7.2", "1"}, {"0", "20261224", "USD", "HKD", "1", "7.8", "1"}});
    EXPECT_TRUE(run());
    const QStringList written = rates(20261224);
    // The rounded reverse rates are used: .1282 * 7.2 = .92304 is stored as .923, and the other
    // way .1389 * 7.8 = 1.08342 as 1.0834. Both carry priority 0 and origin 0, as derived rates
    // do.
    EXPECT_TRUE(written.contains(QStringLiteral("HKD|CNY|1|1|.923|.923|1|0|0"))) << written.join(u' ').toStdString();
    EXPECT_TRUE(written.contains(QStringLiteral("CNY|HKD|1|1|1.0834|1.0834|1|0|0")))
        << written.join(u' ').toStdString();
    // There is no USD→JPY rate to go through, so HKD→JPY cannot be derived. The log asks for it to
    // be entered by hand, and the run still succeeds.
    EXPECT_TRUE(
        logged(QStringLiteral("汇率信息表中不存在当前日期套号为0美元对日元的汇率信息，试图生成基金本币：（港币）对日元"
                              "汇率信息失败，请手工维护！")));
}

} // namespace
