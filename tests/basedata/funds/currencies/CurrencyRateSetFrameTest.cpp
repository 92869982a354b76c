// The rate frame's own commands: the rate import, the recalculation of one day and the delete.
#include "basedata/funds/currencies/CurrencyRateSetFrame.h"

#include <memory>

#include <gtest/gtest.h>

#include <QDialog>
#include <QTemporaryDir>
#include <QToolButton>

#include "basedata/funds/currencies/CurrencyRateMidPrices.h"
#include "framework/host/LoadFrameForm.h"
#include "platform/dataset/QMQuery.h"
#include "tests/basedata/funds/CurrencyFixture.h"
#include "tests/basedata/funds/RateFile.h"

namespace {

// Opens the rate frame on one stored USD→CNY rate with mid price 0 and calls the click handlers of
// its buttons directly. Dialog handlers and box answers are queued before the click that needs
// them. Each command is then judged by the mid prices in the table, the notices sent and the dates
// left in ChangedRateDates.
class CurrencyRateSetFrameTest : public CurrencyFixture {
protected:
    void SetUp() override {
        CurrencyFixture::SetUp();
        execute(QStringLiteral("insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, "
                               "en_direct_price, en_mid_price, l_unit_amount) values (20261224, 0, 'USD', 'CNY', 7.2, "
                               "0, 1)"));
        m_host.reset(OpenFrameHost(nullptr, "3103;0;", 22));
        m_frame = m_host->findChild<TCurrencyRateSetFrameForm*>();
        // Loads the row inserted above into the frame; the delete test relies on it.
        m_frame->RefreshQuery();
    }
    void TearDown() override {
        // Destroying the host also destroys m_frame. The shared date list is cleared after that,
        // so that no date reaches the next test.
        m_host.reset();
        ChangedRateDates.reset();
        CurrencyFixture::TearDown();
    }
    QStringList mids() {
        return rows(QStringLiteral("select vc_currency_source, vc_currency_target, en_mid_price from tcurrencyrate "
                                   "order by vc_currency_source, vc_currency_target"));
    }

    std::unique_ptr<QWidget> m_host;
    TCurrencyRateSetFrameForm* m_frame = nullptr;
};

// The rate set and the data source show their dictionary names, the update mark its text; no source shows blank.
TEST_F(CurrencyRateSetFrameTest, TheGridNamesTheRateSetTheDataSourceAndTheUpdateMark) {
    for (const char* values : {"'USD', 'HKD', '1', '1'", "'HKD', 'JPY', '0', '0'"}) {
        // %1 takes four values at once: source, target, origin and update mark.
        execute(QStringLiteral("insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, "
                               "vc_origin, c_updated, en_mid_price, l_unit_amount) values (20261224, 0, %1, 1, 1)")
                    .arg(QString::fromLatin1(values)));
    }
    m_frame->RefreshQuery();
    // The numbers pick the grid columns for source, target, rate set, data source and update mark.
    // Origin 1 shows as 手工录入 and 0 as 系统生成. The row from SetUp gives neither origin nor mark and
    // shows a blank and 未更新.
    EXPECT_EQ(shown(m_frame->dbgridEhInfo, {2, 3, 1, 13, 9}),
              QStringList({"港币|日元|默认汇率|系统生成|未更新", "美元|人民币|默认汇率||未更新",
                           "美元|港币|默认汇率|手工录入|已更新"}));
}

TEST_F(CurrencyRateSetFrameTest, ImportRunsTheConfiguredFileAndAnnouncesTheWholeTable) {
    QTemporaryDir files;
    ASSERT_TRUE(WriteRateFile(files.filePath(QStringLiteral("FXRate20261224.xlsx")),
                              {{"0", "20261224", "USD", "HKD", "1", "7.8", "1"}}));
    // The path holds the pattern YYYYMMDD while the file on disk carries 20261224, so the import
    // has to fill in the date to find it.
    execute(QStringLiteral("insert into tinterfacepath (c_interface_type, c_interface_subtype, vc_path) values "
                           "('9', 'E', '%1')")
                .arg(files.filePath(QStringLiteral("FXRateYYYYMMDD.xlsx"))));
    m_ui.pushDialog([](QDialog& config) { config.accept(); });
    m_frame->btnImpRateClick();
    // The row has its mid price 7.8 as well, so the recalculation belongs to the import.
    EXPECT_TRUE(mids().contains(QStringLiteral("USD|HKD|7.8")));
    EXPECT_TRUE(notices().contains(QStringLiteral("TCurrencyRate|0")));
    // The button must be usable again once the run is over.
    EXPECT_TRUE(m_frame->btnImpRate->isEnabled());
}

TEST_F(CurrencyRateSetFrameTest, RecalculatingTheChosenDayTakesItOffTheChangedDates) {
    AddChangedRateDate(ChangedRateDates, QStringLiteral("20261224"));
    // The picker is accepted as it opens, so the day recalculated is the one it proposes.
    m_ui.pushDialog([](QDialog& picker) { picker.accept(); });
    m_frame->btnResetMidPriceClick();
    EXPECT_EQ(mids(), QStringList({"USD|CNY|7.2"}));
    // The list is empty but still there, unlike after RecalcRateMidPrices on the whole list, which
    // removes it.
    EXPECT_EQ(*ChangedRateDates, QStringList());
    EXPECT_EQ(notices(), QStringList({"TCurrencyRate|0"}));
}

TEST_F(CurrencyRateSetFrameTest, DeletingARateAddsItsDateAndAnnouncesTheRow) {
    // Answers yes to the question the delete asks.
    m_ui.pushAnswer(6);
    m_frame->btnDeleteClick(false);
    // The query is not limited to a date, so the table is now empty.
    EXPECT_EQ(mids(), QStringList());
    EXPECT_EQ(*ChangedRateDates, QStringList({"20261224"}));
    EXPECT_EQ(notices(), QStringList({"TCURRENCYRATE|2"}));
}

} // namespace
