// The index-provider bond valuation import on small workbooks and DBF files, through the caller's contract.
#include "basedata/securities/valuation/objCSIBondImport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPushButton>
#include <QRadioButton>

#include "basedata/securities/valuation/CSIBondInfoConfig.h"
#include "import/QmImportPublic.h"
#include "tests/basedata/securities/ValuationImportFixture.h"
#include "tests/support/LabelledCase.h"
#include "tests/support/NativeSql.h"

namespace {

using testsupport::byLabel;
using testsupport::LabelledCase;

// Market, code, valuation date and net price; rows given to runRows follow this order.
const std::vector<const char*> kHeader = {"JYSC", "ZQDM", "GZRQ", "GZJJ"};

// Tests set the options, run the import on a file and compare prices of three bonds, one of the
// exchange (019123SH) and two of the interbank market.
class CSIBondImportTest : public ValuationImportFixture {
protected:
    void SetUp() override {
        ValuationImportFixture::SetUp();
        m_import = std::make_unique<TCSIBondImport>();
    }
    // Stores the markets and two switches. One switch is written as -1 or 0 and the other as True
    // or False, so both stored forms are used in these tests.
    void settings(const char* markets, bool update, bool onlyYesPrice) {
        const QString key = QStringLiteral("CSI_BOND_IMPORT");
        SetOpConfig(key, key + QStringLiteral("_MARKET"), QString::fromLatin1(markets));
        SetOpConfig(key, key + QStringLiteral("_UPDATE"), update ? QStringLiteral("-1") : QStringLiteral("0"));
        SetOpConfig(key, key + QStringLiteral("_ONLYYESPRICE"),
                    onlyYesPrice ? QStringLiteral("True") : QStringLiteral("False"));
    }
    // The header takes row 1, so messages count the given rows from 2. The file name can be
    // changed to try another format.
    bool runRows(const ValuationSheet& rows, const char* name = "CSIBondInfo_20261224.xlsx") {
        ValuationSheet sheet = {kHeader};
        sheet.insert(sheet.end(), rows.begin(), rows.end());
        workbook(name, "T", sheet);
        return run(*m_import);
    }
    // Sorted by code, so that the expected lists do not depend on the storage order. The
    // index-provider price starts out empty, which shows as two bars together, and the other three
    // prices start at 100.
    QStringList prices(const char* table, const char* condition = "1 = 1") {
        return rows(QStringLiteral("select vc_inter_code, en_yesterday_close_price, en_zz_price, en_last_price, "
                                   "en_fair_price2 from %1 where vc_inter_code in ('019123SH', '190123YH', '190124YH') "
                                   "and %2 order by vc_inter_code")
                        .arg(QString::fromLatin1(table), QString::fromLatin1(condition)));
    }

    /// Made once the database is there: its dialog reads the interface path.
    std::unique_ptr<TCSIBondImport> m_import;
};

// Six rows, each with its own outcome. Row 6 belongs to a market that is not configured, and row 3
// gives way to row 7, since the name and the number 5 mean the same market. That leaves four valid
// rows: two are written, while row 4 fails on its price and row 5 on its unknown code.
TEST_F(CSIBondImportTest, WritesTheValuationPricesOfTheConfiguredMarkets) {
    settings("1,5", false, false);
    EXPECT_TRUE(runRows({{"上交所", "019123", "20261224", "101.5"},
                         {"银行间债券市场", "190123", "20261224", "99.1"},
                         {"银行间债券市场", "190124", "20261224", "abc"},
                         {"银行间债券市场", "190999", "20261224", "98"},
                         {"深交所", "000001", "20261224", "5"},
                         {"5", "190123", "20261224", "99.25"}}))
        << log();
    // The exchange bond takes 101.5 in the index-provider price alone, while the interbank bond
    // has all four prices set to 99.25 from row 7. The price abc leaves 190124 as it was.
    EXPECT_EQ(prices("tstockinfo"),
              QStringList({"019123SH|100|101.5|100|100", "190123YH|99.25|99.25|99.25|99.25", "190124YH|100||100|100"}));
    // The per-day table has the first two bonds only on the business date, with the same prices as
    // the master.
    EXPECT_EQ(prices("tstockmarketinfo", "l_date = 20261224"), prices("tstockinfo").mid(0, 2));
    // The update switch is off, so the previous day keeps its prices.
    EXPECT_EQ(prices("tstockmarketinfo", "l_date = 20261223"), QStringList({"190123YH|100||100|100"}));
    EXPECT_TRUE(logged(QStringLiteral("第3行数据与第7 行数据相同，只保留第7行数据。"))) << log();
    EXPECT_TRUE(logged(QStringLiteral("第 4 行数据有误：估价净价[abc]，估值净价超出取值范围"))) << log();
    EXPECT_TRUE(logged(QStringLiteral("第 5 行数据有误：债券代码[190999]，交易市场[银行间债券市场]不存在，导入失败!")));
    // A row outside the configured markets is left out silently, with no line about its code.
    EXPECT_FALSE(m_log.join(u'\n').contains(QStringLiteral("000001")));
    const QString statistics =
        QStringLiteral("导入记录统计，总计：6条，有效记录：4条，成功：2条，失败：2条，异常：0条");
    EXPECT_TRUE(m_log.join(u'\n').contains(statistics)) << log();
    const QStringList logRows = rows(QStringLiteral("select vc_opcontent, vc_remarks from tsystemlog"));
    // Stops the test if the count is wrong, because the next check reads the first element.
    ASSERT_EQ(logRows.size(), 1);
    EXPECT_TRUE(logRows[0].startsWith(QStringLiteral("中证估值数据导入|基金证券估值信息导入详细信息为:导入用户:1001;") +
                                      statistics))
        << logRows[0].toStdString();
    EXPECT_TRUE(m_refreshed.empty());
}

// With this switch on, the interbank bond takes 99.1 as yesterday's close and index-provider
// price, and its last and fair prices stay at 100.
TEST_F(CSIBondImportTest, OnlyYesterdaysPriceKeepsTheLastAndFairPrices) {
    settings("5", false, true);
    EXPECT_TRUE(runRows({{"银行间债券市场", "190123", "20261224", "99.1"}}));
    EXPECT_EQ(prices("tstockinfo", "vc_inter_code = '190123YH'"), QStringList({"190123YH|99.1|99.1|100|100"}));
}

/// A valuation date of the file and the history refresh it leads to.
struct HistoryCase : LabelledCase {
    const char* date;
    // Date of the last initialisation, set in the system table before the run.
    const char* lastInitDate;
    // Code that the refresh gives back; 0 stands for success.
    int failure;
    // Whether the interbank bond's prices of 20261223 are expected to change.
    bool corrected;
    // Dates for which the refresh must have been called, including a call that fails.
    std::vector<int> refreshed;
    const char* line;
};

class CSIBondHistoryTest : public CSIBondImportTest, public testing::WithParamInterface<HistoryCase> {};

// The date under test comes from the interbank row; the exchange row before it has none.
// Corrections must reach both the history table and the per-day table on 20261223.
TEST_P(CSIBondHistoryTest, CorrectsThePreviousDayOfInterbankBonds) {
    const HistoryCase& c = GetParam();
    execute(QStringLiteral("update tsysteminfo set l_lastinit_date = %1").arg(QString::fromLatin1(c.lastInitDate)));
    m_refreshFailure = c.failure;
    settings("1,5", true, true);
    EXPECT_TRUE(runRows({{"上交所", "019123", "", "101.5"}, {"银行间债券市场", "190123", c.date, "99.1"}})) << log();
    // A corrected row keeps its close of 100 and takes 99.1 in the other three prices. The switch
    // for yesterday's price alone is on here, so it does not hold back the last and fair prices of
    // the previous day.
    const QString corrected =
        c.corrected ? QStringLiteral("190123YH|100|99.1|99.1|99.1") : QStringLiteral("190123YH|100||100|100");
    EXPECT_EQ(prices("thisstockinfo", "l_date = 20261223"), QStringList({corrected}));
    EXPECT_EQ(prices("tstockmarketinfo", "l_date = 20261223"), QStringList({corrected}));
    EXPECT_EQ(m_refreshed, c.refreshed);
    EXPECT_TRUE(logged(QString::fromUtf8(c.line))) << log();
}

// The dashed date is read as 20261223. In the third case the date equals the last initialisation
// date but is no trading day, so it is neither corrected nor refreshed. When the refresh fails
// with 42 the corrections stay in place, the code is logged and the run still returns true.
INSTANTIATE_TEST_SUITE_P(
    Dates, CSIBondHistoryTest,
    testing::Values(HistoryCase{{"DashedPreviousDay"},
                                "2026-12-23",
                                "20261223",
                                0,
                                true,
                                {20261223},
                                "提示:估值日期[20261223]是上一交易日，将同步更新前一日证劵资料价格和公允收益率."},
                    HistoryCase{{"BusinessDate"},
                                "20261224",
                                "20261223",
                                0,
                                false,
                                {},
                                "提示:估值日期[20261224]不是上一交易日，不同步更新前一日证劵资料价格和公允收益率."},
                    HistoryCase{{"NotATradingDay"},
                                "20261226",
                                "20261226",
                                0,
                                false,
                                {},
                                "历史日期:20261226不是系统交易日，不刷新历史资产:"},
                    HistoryCase{{"RefreshFails"},
                                "20261223",
                                "20261223",
                                42,
                                true,
                                {20261223},
                                "调用存储过程：sp_refresh_hisasset,刷新历史资产失败,历史日期:20261223;出错代码:42"}),
    byLabel);

// The valuation date is taken from the last row that passes the market filter. The first row's
// 20261223 would allow the correction, but the empty date after it rules it out.
TEST_F(CSIBondImportTest, TheLastFilteredRowWithoutADateCorrectsNothing) {
    settings("5", true, false);
    EXPECT_TRUE(runRows({{"银行间债券市场", "190123", "20261223", "99.1"}, {"银行间债券市场", "190124", "", "99.2"}}));
    EXPECT_TRUE(logged(
        QStringLiteral("导入文件中估值日期为空，无法同步更新前一日证劵资料价格和公允收益率，不影响其他正常的导入")));
    EXPECT_EQ(prices("thisstockinfo", "l_date = 20261223"), QStringList({"190123YH|100||100|100"}));
}

TEST_F(CSIBondImportTest, ByNameFindsLowerCaseHeadersInAnyOrder) {
    settings("5", false, false);
    const QString key = QStringLiteral("CSI_BOND_IMPORT");
    // The value 1 selects the lookup by column name. The header below is in lower case, in another
    // order and with a column that is not configured.
    SetOpConfig(key, key + QStringLiteral("_DEFAULT_SEL"), QStringLiteral("1"));
    workbook("CSIBondInfo_20261224.xlsx", "T",
             {{"gzjj", "other", "zqdm", "gzrq", "jysc"}, {"99.5", "x", "190123", "", "银行间债券市场"}});
    EXPECT_TRUE(run(*m_import)) << log();
    EXPECT_EQ(prices("tstockinfo", "vc_inter_code = '190123YH'"), QStringList({"190123YH|99.5|99.5|99.5|99.5"}));
}

// With lookup by name, a configured column that the file lacks ends the run before any row is
// written. The caller gets false, and the same text in LastError as in the log.
TEST_F(CSIBondImportTest, AMissingConfiguredNameEndsTheRunWithNothingWritten) {
    settings("5", false, false);
    const QString key = QStringLiteral("CSI_BOND_IMPORT");
    SetOpConfig(key, key + QStringLiteral("_DEFAULT_SEL"), QStringLiteral("1"));
    workbook("CSIBondInfo_20261224.xlsx", "T", {{"JYSC", "ZQDM", "GZRQ"}, {"银行间债券市场", "190123", "20261224"}});
    EXPECT_FALSE(run(*m_import));
    EXPECT_TRUE(logged(QStringLiteral("字段配置界面中 列名 [GZJJ] 在 文件中不存在!导入被终止！"))) << log();
    EXPECT_EQ(m_import->LastError, QStringLiteral("字段配置界面中 列名 [GZJJ] 在 文件中不存在!导入被终止！"));
    EXPECT_EQ(prices("tstockinfo", "vc_inter_code = '190123YH'"), QStringList({"190123YH|100||100|100"}));
}

// The fields stand in another order than in kHeader and no lookup setting is stored, so a DBF file
// is read by name without being told to.
TEST_F(CSIBondImportTest, ADbfFileIsReadByFieldName) {
    settings("5", false, false);
    EXPECT_TRUE(
        WriteValuationDbf(file("CSIBondInfo_20261224.dbf", "T"),
                          {{"GZJJ", "ZQDM", "GZRQ", "JYSC"}, {"98.5", "190124", "20261224", "银行间债券市场"}}));
    EXPECT_TRUE(run(*m_import)) << log();
    EXPECT_EQ(prices("tstockinfo", "vc_inter_code = '190124YH'"), QStringList({"190124YH|98.5|98.5|98.5|98.5"}));
}

// Differs from the other runs in the file name's ending alone, which decides the format.
TEST_F(CSIBondImportTest, AnXlsWorkbookIsReadLikeAnXlsxOne) {
    settings("5", false, false);
    EXPECT_TRUE(runRows({{"银行间债券市场", "190124", "20261224", "97"}}, "CSIBondInfo_20261224.xls")) << log();
    EXPECT_EQ(prices("tstockinfo", "vc_inter_code = '190124YH'"), QStringList({"190124YH|97|97|97|97"}));
}

// Rows that were checked and then lost in a failing block count as exceptions, not as failures.
// Both rows are in the one block, hence two exceptions and no success, and the run still returns
// true.
TEST_F(CSIBondImportTest, AFailingBlockCountsItsRowsAsExceptionsAndIsLogged) {
    settings("5", false, false);
    // The per-day table refuses every update: the block's first statements succeed, then it rolls back.
    testsupport::refuse(database(), {.table = "tstockmarketinfo", .write = testsupport::Write::Update});
    EXPECT_TRUE(runRows({{"银行间债券市场", "190123", "20261224", "99"}, {"银行间债券市场", "190124", "", "98"}}));
    EXPECT_TRUE(logged(QStringLiteral("中证估值数据导入出错,详细信息请查看操作日志！")));
    EXPECT_TRUE(m_log.join(u'\n').contains(QStringLiteral("成功：0条，失败：0条，异常：2条"))) << log();
    // The error and its block (continued over further rows when long).
    const QString error = rows(QStringLiteral("select vc_remarks from tsystemlog where vc_opcontent = "
                                              "'中证估值数据导入出错' order by l_serial_no"))
                              .value(0);
    EXPECT_TRUE(error.startsWith(QStringLiteral("错误:"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral(",出错SQL: begin  update tstockinfo")));
    // The update of tstockinfo had succeeded inside the block, so the old prices here prove the
    // rollback.
    EXPECT_EQ(prices("tstockinfo", "vc_inter_code = '190123YH'"), QStringList({"190123YH|100||100|100"}));
}

// A stop during reading makes the run return false, with the rows not imported named in the log
// and no price changed.
TEST_F(CSIBondImportTest, AStopWhileReadingWritesNothing) {
    settings("5", false, false);
    // The queued call waits until events are processed, so the click arrives while the import is
    // running. A direct call would come before the run had started.
    QMetaObject::invokeMethod(
        &m_import->ProgressForm(), [this] { m_import->ProgressForm().btnStopClick(); }, Qt::QueuedConnection);
    EXPECT_FALSE(runRows({{"银行间债券市场", "190123", "20261224", "99"}, {"银行间债券市场", "190124", "", "98"}}));
    EXPECT_TRUE(logged(QStringLiteral("中证估值数据导入被用户中止！"))) << log();
    EXPECT_TRUE(m_log.join(u'\n').contains(QStringLiteral(",未导："))) << log();
    EXPECT_EQ(prices("tstockinfo", "vc_inter_code = '190123YH'"), QStringList({"190123YH|100||100|100"}));
}

// No data rows is no error: the run returns true and still writes its closing line and its log
// row. The update switch is on, but without a valuation date there is nothing to refresh.
TEST_F(CSIBondImportTest, AHeaderOnlyFileEndsWithItsStatisticsAndLogRow) {
    settings("5", true, false);
    EXPECT_TRUE(runRows({}));
    EXPECT_TRUE(logged(QStringLiteral("中证估值数据导入结束！")));
    EXPECT_EQ(rows(QStringLiteral("select vc_opcontent from tsystemlog")), QStringList({"中证估值数据导入"}));
    EXPECT_TRUE(m_refreshed.empty());
}

// This import reads files only. A path of the ORACLE@ form, which the fund and depository imports
// accept, ends the run with a message and false.
TEST_F(CSIBondImportTest, ADatabaseSourceIsRefused) {
    settings("5", false, false);
    execute(QStringLiteral("update tinterfacepath set vc_path = 'ORACLE@tifbondvaluationinfo' where "
                           "c_interface_type = '9' and c_interface_subtype = 'T'"));
    EXPECT_FALSE(run(*m_import));
    EXPECT_TRUE(logged(QStringLiteral("只支持文档导入,请设置正确的路径!")));
}

// The caller makes imports from their class names, so a lost registration would show here as a
// null pointer. The returned object belongs to the test.
TEST_F(CSIBondImportTest, TheClassIsRegisteredByName) {
    std::unique_ptr<TClsBase> parser(TClsBase::CreateByName(QStringLiteral("TCSIBondImport")));
    EXPECT_NE(dynamic_cast<TCSIBondImport*>(parser.get()), nullptr);
}

} // namespace
