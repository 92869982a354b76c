// The history back-fill statements of a new foreign contract, by market and calendar.
#include "basedata/derivatives/contracts/ForeignContracts.h"

#include <gtest/gtest.h>

#include "tests/basedata/derivatives/ForeignContractsFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

struct BackfillCase : testsupport::LabelledCase {
    const char* market;
    const char* upperDate;
    int copies;
};

class BackfillTest : public ForeignContractsFixture, public testing::WithParamInterface<BackfillCase> {
protected:
    void SetUp() override {
        ForeignContractsFixture::SetUp();
        // Hong Kong counts on a calendar of its own that holds no day.
        execute(QStringLiteral("update tmarketinfo set vc_tradeday_type = '09' where c_market_no = 'a'"));
        login(1001);
    }
};

// One insert and one update per trading day from the market's trading day before the business date up to the
// day before the upper date.
TEST_P(BackfillTest, CopiesEachTradingDayOnce) {
    const QString sql = BuildHistoryBackfill(
        {QStringLiteral("tfuturesinfo"), QStringLiteral("thisfuturesinfo"), QStringLiteral("开始补期货历史信息"),
         QStringLiteral("补期货历史信息报错：")},
        QStringLiteral("80000001"), QLatin1String(GetParam().market), QLatin1String(GetParam().upperDate));
    EXPECT_EQ(sql.count(QStringLiteral("insert into thisfuturesinfo")), GetParam().copies) << sql.toStdString();
    EXPECT_EQ(sql.count(QStringLiteral("update thisfuturesinfo set l_date = ")), GetParam().copies);
    EXPECT_EQ(m_ui.boxTexts(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Markets, BackfillTest,
                         testing::Values(BackfillCase{{"ThreeTradingDaysAhead"}, "8", "20261230", 4},
                                         BackfillCase{{"TheNextTradingDay"}, "8", "20261228", 2},
                                         BackfillCase{{"TheBusinessDate"}, "8", "20261224", 1},
                                         BackfillCase{{"NoUpperDate"}, "8", "0", 0},
                                         BackfillCase{{"DomesticMarket"}, "n", "20261230", 0},
                                         BackfillCase{{"NoTradingDayBeforeTheBusinessDate"}, "a", "20261230", 0}));

} // namespace
