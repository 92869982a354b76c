/*
 * Feeds sheets built from plain cells to ImportCombiStockRows and checks what it accepts, counts
 * and reports. The helper import gathers the outcome from three places: the callback for accepted
 * rows, the returned pair of counts and the detail text of the result form. Sheets start with a
 * title row, followed by market, code and weight.
 */
#include "structure/combi/CombiStockImport.h"

#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include "common/syspublic/SysPublic.h"
#include "holdings/common/MarketTransfer.h"
#include "import/ImportResult.h"
#include "platform/host/UiDriver.h"
#include "platform/office/SheetReader.h"
#include "tests/holdings/common/HoldingsFixture.h"

namespace {

class CombiStockImportTest : public HoldingsFixture {
protected:
    CombiStockImportTest() : HoldingsFixture(QStringLiteral(MAVU_STRUCTURE_DATA_DIR "/combis.sql")) {}

    void SetUp() override {
        HoldingsFixture::SetUp();
        mavu::host::UiDriver::setBackend(&m_ui);
        // The internal codes differ from the report codes here, so the tests can tell that a row
        // was looked up and not just passed through. The exchange code on market 1 serves the
        // translation test.
        ExecuteSQLCmd(QStringLiteral(
            "begin update tmarketinfo set vc_exchange_code = 'XSHG' where c_market_no = '1'; "
            "insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, "
            "c_asset_class) values ('600001SH', '1', '600001', '甲', 'a', '2'); "
            "insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, "
            "c_asset_class) values ('600002SH', '1', '600002', '乙', 'a', '2'); "
            "insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, "
            "c_asset_class) values ('600005SH', '1', '600005', '戊', 'a', '5'); end;"));
    }
    void TearDown() override {
        mavu::host::UiDriver::setBackend(nullptr);
        HoldingsFixture::TearDown();
    }

    struct Imported {
        QStringList rows;
        std::pair<int, int> counts;
        QString summary;
    };
    // Builds a new transfer and result form on each call, so counts and messages never carry over.
    // Accepted rows are kept as internal code, market and percent; the progress callback does
    // nothing.
    static Imported import(std::vector<std::vector<QString>> cells) {
        const std::unique_ptr<mavu::office::SheetReader> sheet = mavu::office::sheetOfCells(std::move(cells));
        const TMarketTransfer transfer(0);
        TImportResultForm result;
        Imported imported;
        imported.counts = ImportCombiStockRows(
            *sheet, transfer, 114, result,
            [&imported](const RStockInfo& stock, const QString& market, double percent) {
                imported.rows.append(stock.vc_inter_code + u'|' + market + u'|' + QString::number(percent));
            },
            [](int) {});
        // Read while the form is still alive, since result is destroyed on return.
        imported.summary = result.memDetail->toPlainText();
        return imported;
    }

    mavu::host::ScriptedUiBackend m_ui;
};

// Weights are fractions from 0 to 1 and arrive in percent: 0.1 becomes 10 and 1 becomes 100, while
// 1.01 is out of range. The blanks around the market in " 1 " are ignored.
TEST_F(CombiStockImportTest, AcceptedRowsCarryTheirWeightInPercentAndTheOthersFail) {
    const Imported imported = import({{"市场", "代码", "权重"},
                                      {" 1 ", "600001", "0.1"},
                                      {"1", "600002", "1.01"},
                                      {"9", "600002", "0.2"},
                                      {"1", "600005", "0.3"},
                                      {"1", "", "0.3"},
                                      {"1", "600002", "abc"},
                                      {"1", "600002", "1"}});
    EXPECT_EQ(imported.rows, (QStringList{QStringLiteral("600001SH|1|10"), QStringLiteral("600002SH|1|100")}));
    // Two accepted and five failed make up the seven data rows; the title is not counted.
    EXPECT_EQ(imported.counts, std::make_pair(2, 5));
    // Row numbers in messages include the title: the row without a code is the fifth data row and
    // is reported as 第6行.
    for (const char* refusal :
         {"600002:权重不在合理数值范围!", "600002:证券代码不存在!", "600005:非股票、债券、基金、权证资产，不允许导入!",
          "第6行, 证券代码为空!", "600002:权重应该为实数!"}) {
        EXPECT_TRUE(imported.summary.contains(QString::fromUtf8(refusal))) << refusal << imported.summary.toStdString();
    }
}

TEST_F(CombiStockImportTest, ExchangeCodesAreTranslatedAndAnUnknownOneHasNoMarket) {
    // Inserted before import runs, because with this setting the market column holds exchange
    // codes such as XSHG.
    ExecuteSQLCmd(QStringLiteral("insert into tsysparameter (l_serial_no, vc_value) values (60520, '1')"));
    const Imported imported = import({{"市场", "代码", "权重"}, {"XSHG", "600001", "0"}, {"XXXX", "600001", "0.5"}});
    // A weight of 0 is the lower end of the range and is accepted.
    EXPECT_EQ(imported.rows, QStringList{QStringLiteral("600001SH|1|0")});
    EXPECT_EQ(imported.counts, std::make_pair(1, 1));
}

TEST_F(CombiStockImportTest, ATitleRowAloneImportsNothing) {
    EXPECT_EQ(import({{"市场", "代码", "权重"}}).counts, std::make_pair(0, 0));
}

} // namespace
