/*
 * Checks the trading calendar answers against a small calendar of December 2026: type '00' runs
 * from the 1st to the 14th, and '01' has a trading Saturday on the 12th. Counting, listing and
 * refreshing have tests of their own, while single-date questions go through a table of lambdas
 * that CalendarTest calls. The helpers reduce each method's answer to one int so that it fits that
 * table. Questions that leave the calendar give -1, or no trading day.
 */
#include <functional>

#include "MemtableFixture.h"
#include "platform/memtable/Tabmem.h"
#include "tests/support/LabelledCase.h"

namespace {

using MarketTradeDayTest = MemtableFixture;

TEST_F(MarketTradeDayTest, TradeDayCountOverTheCalendar) {
    // Trading days of calendar '00' after the 1st up to the 11th: 2, 3, 4, 7, 8, 9, 11.
    EXPECT_EQ(MarketTradeDay().GetTradeDayCount(20261201, 20261211, QStringLiteral("00"), 4), 7);
    // Swapped ends give the same count as the ordered ones.
    EXPECT_EQ(MarketTradeDay().GetTradeDayCount(20261211, 20261201, QStringLiteral("00"), 4), 7);
    // Mode 5 counts the first day too: the 1st joins the seven days above, which makes 8.
    EXPECT_EQ(MarketTradeDay().GetTradeDayCount(20261201, 20261211, QStringLiteral("00"), 5), 8);
    // Mode 6 gives one less than the 7 of mode 4, because the 8th drops out.
    EXPECT_EQ(MarketTradeDay().GetTradeDayCount(20261201, 20261211, QStringLiteral("00"), 6), 6)
        << "the trading-only 8th is no settlement day";
    // A span of one trading day counts as 1 in mode 4, although a longer span leaves out its first
    // day.
    EXPECT_EQ(MarketTradeDay().GetTradeDayCount(20261207, 20261207, QStringLiteral("00"), 4), 1);
    EXPECT_EQ(MarketTradeDay().GetTradeDayCount(20261205, 20261206, QStringLiteral("00"), 5), 0);
}

// The calendar's last row, the 14th, is still a valid end, and with no trading day after the 11th
// the count stays 7. One day further, one day before the 1st, or an unknown type gives -1 instead
// of a partial count.
TEST_F(MarketTradeDayTest, TradeDayCountIsMinusOneOutsideTheCalendar) {
    EXPECT_EQ(MarketTradeDay().GetTradeDayCount(20261201, 20261214, QStringLiteral("00"), 4), 7) << "the last day";
    EXPECT_EQ(MarketTradeDay().GetTradeDayCount(20261201, 20261215, QStringLiteral("00"), 4), -1);
    EXPECT_EQ(MarketTradeDay().GetTradeDayCount(20261130, 20261204, QStringLiteral("00"), 4), -1);
    EXPECT_EQ(MarketTradeDay().GetTradeDayCount(20261201, 20261204, QStringLiteral("99"), 4), -1);
}

/// One call of a calendar method and its answer.
struct CalendarCase : testsupport::LabelledCase {
    // Deferred, since the call needs the database of the running test and the table is built at
    // registration.
    std::function<int()> call;
    int expected;
};

class CalendarTest : public MemtableFixture, public testing::WithParamInterface<CalendarCase> {};

TEST_P(CalendarTest, Answers) {
    EXPECT_EQ(GetParam().call(), GetParam().expected);
}

int isTradeDay(int date, const char* type, bool settlementOnly) {
    return MarketTradeDay().IsMarketTradeDay(date, QString::fromLatin1(type), settlementOnly) ? 1 : 0;
}
int nearest(int date, const char* type, int direction) {
    return MarketTradeDay().GetTradeDateByType(date, QString::fromLatin1(type), 1, direction);
}
int nearestInList(int date, const QStringList& types, int direction) {
    return MarketTradeDay().GetTradeDateByTypeList(date, types, 1, direction);
}
/// GetTraDay's date, or with `stepped` the trading days it reports stepped.
int shifted(int date, const char* type, int n, int direction, bool stepped = false) {
    // Starts at -1 so that a stepped count of 0 or more can only come from GetTraDay.
    int count = -1;
    const int result = MarketTradeDay().GetTraDay(date, QString::fromLatin1(type), n, count, direction);
    return stepped ? count : result;
}
int shiftedInList(int date, const QStringList& types, int n) {
    int count = -1;
    return MarketTradeDay().GetTraDayLs(date, types, n, count, -1);
}

const QStringList kBoth = {QStringLiteral("00"), QStringLiteral("01")};

// From Friday the 4th, three steps land on the 7th, 8th and 9th. From the 9th, two forward steps
// find only the 11th, so the date is -1 while the stepped count is 1. A shift of 0 from Saturday
// the 5th lets the direction choose: -1 gives the 4th, 1 gives the 7th. With both types a day
// counts when either one trades, so the day after the 9th is the 10th, a holiday in '00' alone.
INSTANTIATE_TEST_SUITE_P(
    Calls, CalendarTest,
    testing::Values(
        CalendarCase{{"TradingDay"}, [] { return isTradeDay(20261207, "00", false); }, 1},
        CalendarCase{{"Weekend"}, [] { return isTradeDay(20261205, "00", false); }, 0},
        CalendarCase{{"TradingOnlyDay"}, [] { return isTradeDay(20261208, "00", false); }, 1},
        CalendarCase{{"TradingOnlyDayIsNoSettlementDay"}, [] { return isTradeDay(20261208, "00", true); }, 0},
        CalendarCase{{"DayBeforeTheCalendar"}, [] { return isTradeDay(20261130, "00", false); }, 0},
        CalendarCase{{"UnknownCalendar"}, [] { return isTradeDay(20261207, "99", false); }, 0},
        CalendarCase{{"BackwardsFromSaturday"}, [] { return nearest(20261205, "00", -1); }, 20261204},
        CalendarCase{{"ForwardsFromSaturday"}, [] { return nearest(20261205, "00", 1); }, 20261207},
        CalendarCase{{"TradingDayStays"}, [] { return nearest(20261207, "00", -1); }, 20261207},
        CalendarCase{{"ForwardsOverAHoliday"}, [] { return nearest(20261210, "00", 1); }, 20261211},
        CalendarCase{{"ForwardsOffTheEnd"}, [] { return nearest(20261212, "00", 1); }, -1},
        CalendarCase{{"BackwardsOffTheStart"}, [] { return nearest(20261130, "00", -1); }, -1},
        CalendarCase{{"PastTheEnd"}, [] { return nearest(20261220, "00", -1); }, -1},
        CalendarCase{{"PreviousTradingDay"}, [] { return shifted(20261207, "00", -1, -1); }, 20261204},
        CalendarCase{{"PreviousTradingDayOfSaturday"}, [] { return shifted(20261205, "00", -1, -1); }, 20261204},
        CalendarCase{{"NextTradingDayOfSaturday"}, [] { return shifted(20261205, "00", 1, -1); }, 20261207},
        CalendarCase{{"ThirdTradingDayAfter"}, [] { return shifted(20261204, "00", 3, -1); }, 20261209},
        CalendarCase{{"ThirdTradingDayAfterStepped"}, [] { return shifted(20261204, "00", 3, -1, true); }, 3},
        CalendarCase{{"ShiftOffTheEnd"}, [] { return shifted(20261209, "00", 2, 1); }, -1},
        CalendarCase{{"ShiftOffTheEndStepped"}, [] { return shifted(20261209, "00", 2, 1, true); }, 1},
        CalendarCase{{"ShiftOffTheStart"}, [] { return shifted(20261202, "00", -2, -1); }, -1},
        CalendarCase{{"NoShiftBackwards"}, [] { return shifted(20261205, "00", 0, -1); }, 20261204},
        CalendarCase{{"NoShiftForwards"}, [] { return shifted(20261205, "00", 0, 1); }, 20261207},
        CalendarCase{{"ShiftPastTheEnd"}, [] { return shifted(20261220, "00", -1, -1); }, -1},
        CalendarCase{
            {"LastTradingDay"}, [] { return MarketTradeDay().GetLastTradeDay(QStringLiteral("00")); }, 20261211},
        CalendarCase{{"LastTradingDayOfAnotherCalendar"},
                     [] { return MarketTradeDay().GetLastTradeDay(QStringLiteral("01")); },
                     20261212},
        CalendarCase{
            {"LastTradingDayOfNoCalendar"}, [] { return MarketTradeDay().GetLastTradeDay(QStringLiteral("99")); }, -1},
        CalendarCase{{"ListOpensWhenEitherCalendarDoes"}, [] { return shiftedInList(20261209, kBoth, 1); }, 20261210},
        CalendarCase{{"ListSaturdayOfTheSecondCalendar"}, [] { return shiftedInList(20261211, kBoth, 1); }, 20261212},
        CalendarCase{{"ListBackwards"}, [] { return nearestInList(20261214, kBoth, -1); }, 20261212},
        CalendarCase{
            {"ListOfOneCalendar"}, [] { return nearestInList(20261210, {QStringLiteral("00")}, 1); }, 20261211},
        CalendarCase{{"ListOfAnEmptyType"}, [] { return nearestInList(20261207, {QString()}, -1); }, -1}),
    testsupport::byLabel);

// The first read sees the 10th as a holiday, the statement then changes the row past the cache,
// and the message with the type and date as keys makes the next read see it.
TEST_F(MarketTradeDayTest, CalendarRefreshReloadsTheDays) {
    EXPECT_FALSE(MarketTradeDay().IsMarketTradeDay(20261210, QStringLiteral("00"), false));
    execute(QStringLiteral("update tmarkettradeday set c_trade_flag = '1' where vc_tradeday_type = '00' "
                           "and l_date = 20261210"));
    RefreshTabmem(QStringLiteral("TMarketTradeDay|00|20261210"));
    EXPECT_TRUE(MarketTradeDay().IsMarketTradeDay(20261210, QStringLiteral("00"), false));
}

TEST_F(MarketTradeDayTest, GetListGivesTheDaysInTypeAndDateOrder) {
    const std::vector<RMarketTradeDay> days = MarketTradeDay().GetList();
    // Indexes 0 to 13 are the 14 days of '00' and 14 to 18 the five of '01', so the dates start
    // over where the type changes.
    ASSERT_EQ(days.size(), 19u);
    EXPECT_EQ(days.front().l_date, 20261201);
    EXPECT_EQ(days[13].l_date, 20261214);
    EXPECT_EQ(days[14].vc_tradeday_type, QStringLiteral("01"));
    EXPECT_EQ(days.back().l_date, 20261212);
}

} // namespace
