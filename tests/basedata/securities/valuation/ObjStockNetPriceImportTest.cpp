// The fund net-value import on small workbooks, DBF files and its interface table, through the caller's contract.
#include "basedata/securities/valuation/ObjStockNetPriceImport.h"

#include <gtest/gtest.h>

#include <QCheckBox>

#include "tests/basedata/securities/ValuationImportFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

using testsupport::byLabel;
using testsupport::LabelledCase;

// Column order that the rows below follow. An empty text leaves a column without a value, which
// for the date means the business date 20261224.
const std::vector<const char*> kHeader = {"JJJC", "JJDM", "SCJZ", "JYSC", "JYRQ", "SBDM", "ZQLB"};

/// Funds of the over-the-counter market 6: 000011 with a cash dividend ex-dated on the business date and its
/// history row of 20261222, and the money-market fund 000022 (mixed type "2") with its history row of the
/// previous day.
class StockNetPriceImportTest : public ValuationImportFixture {
protected:
    // The order matters: the base creates the database, the script adds the funds, the in-memory
    // tables are dropped, and the import is made last.
    void SetUp() override {
        ValuationImportFixture::SetUp();
        // The known starting values are what the tests compare with: each price is 1, and the
        // dividend of 0.05 falls on the business date. Type S is registered for market 6 with
        // asset class 1, so that a class can exist there and still be no fund.
        database().executeScript(R"(
insert into tmarketinfo (c_market_no, vc_market_char, vc_market_name, vc_country_no, vc_currency_no, en_time_zone)
    values ('6', 'OF', '场外', 'CN', 'CNY', 8);
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class) values ('6', 'F', '开放式基金', '4');
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class) values ('6', 'S', '股票', '1');
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, c_asset_class,
    vc_mixed_type, en_last_price, en_avg_price) values (20261224, '000011OF', '6', '000011', '基金一', 'F', '4', 'a', 1, 1);
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, c_asset_class,
    vc_mixed_type, en_last_price, en_avg_price) values (20261224, '000022OF', '6', '000022', '货币一', 'F', '4', '2', 1, 1);
insert into tstockmarketinfo (l_date, vc_inter_code, c_market_no, vc_report_code, en_last_price)
    values (20261224, '000011OF', '6', '000011', 1);
insert into thisstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, c_asset_class,
    vc_mixed_type, en_last_price, en_avg_price) values (20261222, '000011OF', '6', '000011', '基金一', 'F', '4', 'a', 1, 1);
insert into thisstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, c_asset_class,
    vc_mixed_type, en_last_price, en_avg_price) values (20261223, '000022OF', '6', '000022', '货币一', 'F', '4', '2', 1, 1);
insert into tcorpactioninfo (vc_inter_code, vc_business_type, l_ex_date, c_valid_flag, en_dividend_price)
    values ('000011OF', '438', 20261224, '1', 0.05);
)");
        // The script wrote straight to the database. Tables held in memory from before it would
        // lack market 6 and its funds.
        mavu::memtable::clearAll();
        m_import = std::make_unique<TStockNetPriceImport>();
    }
    // Switches the flag on the interface path row of this import, type 9 and subtype a, which
    // decides whether unknown funds may be added.
    void addMissing(bool on) {
        execute(QStringLiteral("update tinterfacepath set c_sync_type = '%1' where c_interface_type = '9' and "
                               "c_interface_subtype = 'a'")
                    .arg(on ? QStringLiteral("1") : QStringLiteral("0")));
    }
    // The first given row is row 2 of the file, because the header is put above it.
    bool runRows(const ValuationSheet& rows) {
        ValuationSheet sheet = {kHeader};
        sheet.insert(sheet.end(), rows.begin(), rows.end());
        workbook("TZJJJZ_20261224.xlsx", "a", sheet);
        return run(*m_import);
    }
    // Gives last and average price as one text such as "1|1", or an empty list when the table has
    // no row for the code and date. The date needs its own arg call because it is an int and the
    // other two are strings.
    QStringList price(const char* table, const char* code, int date) {
        return rows(QStringLiteral("select en_last_price, en_avg_price from %1 where vc_report_code = '%2' and "
                                   "l_date = %3")
                        .arg(QString::fromLatin1(table), QString::fromLatin1(code))
                        .arg(date));
    }

    /// Made once the database is there: its dialog reads the interface path.
    std::unique_ptr<TStockNetPriceImport> m_import;
};

// Row 2 is dated by default, row 3 names a history date and leaves out its market, and row 4 is a
// money-market fund on a history date. Rows 2 and 3 succeed and row 4 fails, hence three valid,
// two written and one failed.
TEST_F(StockNetPriceImportTest, WritesCurrentAndHistoryValues) {
    EXPECT_TRUE(runRows({{"基金一", "000011", "1.2345", "6", "", "", ""},
                         {"基金一", "000011", "1.2", "", "20261222", "", ""},
                         {"货币一", "000022", "1.01", "6", "20261223", "", ""}}))
        << log();
    // The business date's value less the dividend ex-dated that day; the history value as it stands.
    EXPECT_EQ(price("tstockinfo", "000011", 20261224), QStringList({"1.1845|1.1845"}));
    // value(0) gives an empty text when there is no row, so a missing row fails the comparison and
    // does not end the program.
    EXPECT_EQ(price("tstockmarketinfo", "000011", 20261224).value(0), QStringLiteral("1.1845|1.1845"));
    EXPECT_EQ(price("thisstockinfo", "000011", 20261222), QStringList({"1.2|1.2"}));
    // The refused row leaves 000022 at its old price. A row without a date does change that fund,
    // as the DBF test below shows.
    EXPECT_EQ(price("tstockinfo", "000022", 20261224), QStringList({"1|1"}));
    EXPECT_TRUE(logged(QStringLiteral("第:4行:000022OF为货币基金,不做导入处理,导入当前表失败."))) << log();
    EXPECT_TRUE(logged(QStringLiteral("第:4行:000022OF为货币基金,不做导入处理,导入历史表失败."))) << log();
    EXPECT_TRUE(m_log.join(u'\n').contains(QStringLiteral("总计：3条，有效记录：3条，成功：2条，失败：1条"))) << log();
    // Both history dates were touched, also the one whose rows were refused.
    EXPECT_EQ(m_refreshed, std::vector<int>({20261222, 20261223}));
    // The adjustment service is called once something has been written; the refused rows further
    // down must not lead to this call.
    EXPECT_NE(firstCall(QStringLiteral("svc_instradjust")), nullptr);
    // The refresh empties the list of waiting dates, so a later run does not repeat them.
    EXPECT_TRUE(m_import->HistoryDates().isEmpty());
}

/// A row refused by its check.
struct RefusedCase : LabelledCase {
    // Cells in the order of kHeader, given as the single data row of the workbook.
    std::vector<const char*> row;
    // The full log line expected; its row number is 2 because of the header.
    const char* line;
};

class StockNetPriceCheckTest : public StockNetPriceImportTest, public testing::WithParamInterface<RefusedCase> {};

// A refused row does not make the run fail: it returns true, logs the reason, keeps the price at 1
// and does not call the adjustment service.
TEST_P(StockNetPriceCheckTest, RefusesTheRowAndCommitsNothing) {
    EXPECT_TRUE(runRows({GetParam().row}));
    EXPECT_TRUE(logged(QString::fromUtf8(GetParam().line))) << log();
    EXPECT_EQ(price("tstockinfo", "000011", 20261224), QStringList({"1|1"}));
    EXPECT_EQ(firstCall(QStringLiteral("svc_instradjust")), nullptr);
}

// Each row breaks one rule and is otherwise valid. The value must be neither negative nor as large
// as 1000000, and 1,2 with its comma is no number. The date may not pass the business date, here
// by one day. Class S exists in market 6 but belongs to no fund. A missing code is caught as
// incomplete data, with a message of another form.
INSTANTIATE_TEST_SUITE_P(
    Rows, StockNetPriceCheckTest,
    testing::Values(RefusedCase{{"NegativeNetValue"},
                                {"基金一", "000011", "-1", "6", "", "", ""},
                                "第 2 行数据有误：市场价值 [ -1 ] --- 市场价值超出数值范围!"},
                    RefusedCase{{"NetValueTooLarge"},
                                {"基金一", "000011", "1000000", "6", "", "", ""},
                                "第 2 行数据有误：市场价值 [ 1000000 ] --- 市场价值超出数值范围!"},
                    RefusedCase{{"NotANumber"},
                                {"基金一", "000011", "1,2", "6", "", "", ""},
                                "第 2 行数据有误：市场价值 [ 1,2 ] --- 市场价值超出长度范围或不是有效的数字!"},
                    RefusedCase{{"DateAfterBusinessDate"},
                                {"基金一", "000011", "1.1", "6", "20261225", "", ""},
                                "第 2 行数据有误：交易日期 [ 20261225 ] --- 交易日期长度超出范围或不是一个有效日期!"},
                    RefusedCase{{"ClassOfNoFund"},
                                {"基金一", "000011", "1.1", "6", "", "", "S"},
                                "第 2 行数据有误：证券类别 [ S ] --- 证券类别不正确!"},
                    RefusedCase{{"MissingCode"},
                                {"基金一", "", "1.1", "6", "", "", ""},
                                "数据有误:第2行:数据不完整,必须至少包含基金代码、交易市场和市场价值字段"}),
    byLabel);

/// A fund the security master lacks, with the add-missing flag of the interface path.
struct MissingCase : LabelledCase {
    bool addMissing;
    // The row expected in the security master, read only when adding is allowed.
    const char* stored;
};

class StockNetPriceMissingTest : public StockNetPriceImportTest, public testing::WithParamInterface<MissingCase> {};

// The same unknown code 000099 is run with the flag on and off. With it off, the master must stay
// without the code and the log must name code and market.
TEST_P(StockNetPriceMissingTest, AddsTheFundOnlyWhenThePathAllowsIt) {
    addMissing(GetParam().addMissing);
    EXPECT_TRUE(runRows({{"新基金", "000099", "1.05", "6", "", "", ""}})) << log();
    EXPECT_EQ(rows(QStringLiteral("select c_asset_class, c_stock_type, vc_stock_name, en_last_price from tstockinfo "
                                  "where vc_report_code = '000099'")),
              GetParam().addMissing ? QStringList({QString::fromUtf8(GetParam().stored)}) : QStringList());
    if (!GetParam().addMissing) {
        EXPECT_TRUE(logged(QStringLiteral(
            "第 2 行数据有误：证券代码,交易市场 [ 000099,6 ] --- 该市场的证券代码在证券资料表中不存在!")))
            << log();
    }
}

// The file gives no class, yet the added fund has asset class 4 and type F, the values registered
// for open-ended funds in market 6. Name and price come from the row.
INSTANTIATE_TEST_SUITE_P(Flags, StockNetPriceMissingTest,
                         testing::Values(MissingCase{{"Added"}, true, "4|F|新基金|1.05"},
                                         MissingCase{{"Refused"}, false, ""}),
                         byLabel);

TEST_F(StockNetPriceImportTest, TheSecondTradingDayBackReachesTheCurrentTableOnlyForMixedTypeZ) {
    EXPECT_TRUE(runRows({{"基金一", "000011", "1.3", "6", "20261222", "", ""}})) << log();
    EXPECT_EQ(price("tstockinfo", "000011", 20261224), QStringList({"1|1"}));
    execute(QStringLiteral("update tstockinfo set vc_mixed_type = 'z' where vc_inter_code = '000011OF'"));
    EXPECT_TRUE(runRows({{"基金一", "000011", "1.4", "6", "20261222", "", ""}})) << log();
    EXPECT_EQ(price("tstockinfo", "000011", 20261224), QStringList({"1.35|1.35"}));
    EXPECT_EQ(price("thisstockinfo", "000011", 20261222), QStringList({"1.4|1.4"}));
}

// The import object remembers history dates between runs. The first run leaves the refresh option
// off, so the date waits; the second run, with the option left as it is, refreshes it.
TEST_F(StockNetPriceImportTest, HistoryDatesWaitForARunWithTheRefreshOption) {
    ValuationSheet sheet = {kHeader, {"基金一", "000011", "1.3", "6", "20261222", "", ""}};
    workbook("TZJJJZ_20261224.xlsx", "a", sheet);
    // The callback gets the dialog before the import starts, which makes it the place to change an
    // option for this run alone.
    EXPECT_TRUE(run(*m_import, [](QDialog& dialog) {
        dialog.findChild<QCheckBox*>(QStringLiteral("chkHisNetPrice"))->setChecked(false);
    }));
    EXPECT_TRUE(m_refreshed.empty());
    EXPECT_EQ(m_import->HistoryDates(), QStringList({"20261222"}));
    EXPECT_TRUE(run(*m_import));
    // The second run reads the same file and meets the same date again, yet it is refreshed once.
    EXPECT_EQ(m_refreshed, std::vector<int>({20261222}));
}

// The DBF file has three of the columns in an order of its own, so the values can only be found by
// name. Market and date are absent, and the price still reaches the current row.
TEST_F(StockNetPriceImportTest, ADbfFileAndTheInterfaceTableAreReadByName) {
    EXPECT_TRUE(
        WriteValuationDbf(file("TZJJJZ_20261224.dbf", "a"), {{"JJDM", "SCJZ", "JJJC"}, {"000022", "1.5", "货币一"}}));
    EXPECT_TRUE(run(*m_import)) << log();
    EXPECT_EQ(price("tstockinfo", "000022", 20261224), QStringList({"1.5|1.5"}));
    // The date is 0 and not empty here. It counts as no date, because 1.6 goes to the business
    // date's row.
    execute(QStringLiteral("insert into tifinvestfundnav (jjjc, jjdm, scjz, jysc, jyrq, sbdm) values "
                           "('货币一', '000022', '1.6', '6', '0', null)"));
    execute(QStringLiteral("update tinterfacepath set vc_path = 'ORACLE@tifinvestfundnav' where "
                           "c_interface_type = '9' and c_interface_subtype = 'a'"));
    EXPECT_TRUE(run(*m_import)) << log();
    EXPECT_EQ(price("tstockinfo", "000022", 20261224), QStringList({"1.6|1.6"}));
}

// The name is put into an SQL text, where a single quote that is not doubled would end the literal
// early. The date 20261222 directs the row to the history table, whose stored name is replaced by
// the one from the file.
TEST_F(StockNetPriceImportTest, QuotesInTheNameStayInsideTheirLiteral) {
    EXPECT_TRUE(runRows({{"O'Fund", "000011", "1.1", "6", "20261222", "", ""}})) << log();
    EXPECT_EQ(rows(QStringLiteral("select vc_stock_name from thisstockinfo where vc_report_code = '000011'")),
              QStringList({"O'Fund"}));
}

} // namespace
