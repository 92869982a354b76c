/*
 * Checks the local time of a market, its trading state and the limits for history queries, all
 * against a server clock that each test sets first. The clock is shifted by the market's zone
 * difference, and the trading periods and the calendar turn the time into a state: 1 while
 * trading, 2 before or between periods, 3 once the day is over or on a day without trading. The
 * state in turn selects the limits for days and rows, which are tighter during trading.
 */
#include "common/reference/MarketClock.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include "tests/common/BaseDataFixture.h"

#include "tests/support/LabelledCase.h"

namespace {

/// Market "1" trades 09:30-11:30 and 13:00-15:00 on weekdays of December 2026; its third period is 0 to 0.
class MarketClockFixture : public BaseDataFixture {
protected:
    void SetUp() override {
        BaseDataFixture::SetUp();
        addMarket(QStringLiteral("1"), QStringLiteral("SH"));
        addMarket(QStringLiteral("8"), QStringLiteral("JP"), QStringLiteral("00"), 9.5);
        addMarket(QStringLiteral("9"), QStringLiteral("NY"), QStringLiteral("00"), -4.9);
        addCalendar(QStringLiteral("00"), 20261201, 20261231);
    }
    // Splits the numbers by their decimal digits: 20261224 gives 2026, 12 and 24, and 93000 gives
    // 9, 30 and 0. Write morning times without a leading zero, which would make the literal octal.
    void at(int date, int time) {
        setServerClock(QDateTime(QDate(date / 10000, date / 100 % 100, date % 100),
                                 QTime(time / 10000, time / 100 % 100, time % 100)));
    }
};

TEST_F(MarketClockFixture, MarketNowShiftsByWholeMinutesOfTheZoneDifference) {
    at(20261224, 120000);
    EXPECT_EQ(GetMarketNow(QStringLiteral("1")), QDateTime(QDate(2026, 12, 24), QTime(12, 0)));
    // The zone is counted against eight hours: 9.5 - 8 is 1.5 hours or 90 minutes, so 12:00
    // becomes 13:30. Market 1, added without a zone, is not shifted.
    EXPECT_EQ(GetMarketTime(QStringLiteral("8")), 133000);
    // -12.9 hours is -774 minutes.
    EXPECT_EQ(GetMarketNow(QStringLiteral("9")), QDateTime(QDate(2026, 12, 23), QTime(23, 6)));
    // The shift crosses midnight, so the date has to come from the shifted time and not from the
    // server's date.
    EXPECT_EQ(GetMarketDate(QStringLiteral("9")), 20261223);
}

struct StateCase : testsupport::LabelledCase {
    int date;
    int time;
    int expected;
};

class TradeStateTest : public MarketClockFixture, public testing::WithParamInterface<StateCase> {};

TEST_P(TradeStateTest, FollowsThePeriods) {
    at(GetParam().date, GetParam().time);
    EXPECT_EQ(GetMarketTradeState(QStringLiteral("1")), GetParam().expected);
}

// Both ends of a period belong to it: 11:30:00 and 15:00:00 still count as trading, and one second
// after 15:00:00 the day is over. The third period of 0 to 0 must be ignored when the last one is
// sought. 20261226 is a Saturday, so the state is 3 even at 10:00.
INSTANTIATE_TEST_SUITE_P(Cases, TradeStateTest,
                         testing::Values(StateCase{"BeforeFirstPeriod", 20261224, 80000, 2},
                                         StateCase{"PeriodBegin", 20261224, 93000, 1},
                                         StateCase{"PeriodEnd", 20261224, 113000, 1},
                                         StateCase{"BetweenPeriods", 20261224, 120000, 2},
                                         StateCase{"SecondPeriodEnd", 20261224, 150000, 1},
                                         StateCase{"AfterLastPeriod", 20261224, 150001, 3},
                                         StateCase{"NotATradingDay", 20261226, 100000, 3}),
                         [](const auto& info) { return info.param.label; });

TEST_F(MarketClockFixture, CheckOffCountsAsTrading) {
    // With this parameter at 0 the periods and the calendar no longer matter. Saturday at 20:00
    // counts as trading, and the row limit follows with 50000 instead of the 150000 that applies
    // outside trading.
    setParameter(40704, QStringLiteral("0"));
    at(20261226, 200000);
    EXPECT_EQ(GetMarketTradeState(QStringLiteral("1")), 1);
    EXPECT_EQ(GetHisQueryMaxRows(), 50000);
}

struct DaysCase : testsupport::LabelledCase {
    int time; ///< on 20261224
    int beginDate;
    int endDate;
    bool reported;
    const char* message;
};

class HisQueryDaysTest : public MarketClockFixture, public testing::WithParamInterface<DaysCase> {};

TEST_P(HisQueryDaysTest, ReportsSpansAboveTheLimit) {
    const DaysCase& c = GetParam();
    at(20261224, c.time);
    // The message may be written only when the limit is exceeded; otherwise the caller's text must
    // survive.
    QString msg = QStringLiteral("untouched");
    EXPECT_EQ(CheckHisQueryDays(c.beginDate, c.endDate, msg), c.reported);
    EXPECT_EQ(msg, QString::fromUtf8(c.message));
}

// The limit itself is still allowed: 24 November to 24 December is 30 days, and 25 September to 24
// December is 90. One day more is reported. TradingOneDayMore passes the later date first and is
// still counted as 31 days, so the order of the dates does not matter.
INSTANTIATE_TEST_SUITE_P(
    Cases, HisQueryDaysTest,
    testing::Values(DaysCase{"EqualDates", 100000, 20261224, 20261224, false, "untouched"},
                    DaysCase{"TradingExactlyTheLimit", 100000, 20261124, 20261224, false, "untouched"},
                    DaysCase{"TradingOneDayMore", 100000, 20261224, 20261123, true,
                             "目前为交易时间，查询历史数据的时间间隔不允许大于30天"},
                    DaysCase{"ClosedExactlyTheLimit", 200000, 20260925, 20261224, false, "untouched"},
                    DaysCase{"ClosedOneDayMore", 200000, 20260924, 20261224, true,
                             "目前为非交易时间，查询历史数据的时间间隔不允许大于90天"}),
    [](const auto& info) { return info.param.label; });

struct RowsCase : testsupport::LabelledCase {
    int time;
    int rows;
    bool reported;
    const char* message;
};

class HisQueryRowsTest : public MarketClockFixture, public testing::WithParamInterface<RowsCase> {};

TEST_P(HisQueryRowsTest, ReportsResultsAtTheLimit) {
    const RowsCase& c = GetParam();
    at(20261224, c.time);
    QString msg = QStringLiteral("untouched");
    EXPECT_EQ(CheckHisQueryRows(c.rows, msg), c.reported);
    EXPECT_EQ(msg, QString::fromUtf8(c.message));
}

// Unlike the days, the rows are reported at the limit itself. A query cut off at 50000 returns
// exactly that many, so reaching the number already means that records may have been left out.
INSTANTIATE_TEST_SUITE_P(Cases, HisQueryRowsTest,
                         testing::Values(RowsCase{"TradingBelowLimit", 100000, 49999, false, "untouched"},
                                         RowsCase{"TradingAtLimit", 100000, 50000, true,
                                                  "目前为交易时间，查询历史数据只返回50000条，其余记录已被过滤"},
                                         RowsCase{"ClosedBelowLimit", 200000, 149999, false, "untouched"},
                                         RowsCase{"ClosedAtLimit", 200000, 150000, true,
                                                  "目前为非交易时间，查询历史数据只返回150000条，其余记录已被过滤"}),
                         [](const auto& info) { return info.param.label; });

} // namespace
