// The term rules of the bond dialog.
#include "basedata/bonds/BondTerms.h"

#include <gtest/gtest.h>

#include "tests/framework/templates/QStringPrinter.h"
#include "tests/support/LabelledCase.h"

namespace {

// Checks the pure date and number rules behind the bond dialog, without a database or a window.
// Each rule has a table of labelled cases and a parameterised test that passes one case to one
// function, so a new edge case needs only a new table row. Dates are numbers in the form yyyymmdd,
// and 19000101 stands for a date that is not there.
struct TermCase : testsupport::LabelledCase {
    int until;
    int businessDate;
    int days;
};

// From 20240201 to 20250301 are 366 days to the next 1 February, because 29 February 2024 lies
// between, and 28 more, which makes 394. Past, absent and impossible dates give 0, never a
// negative term.
const TermCase kTerms[] = {
    {{"DaysToTheEnd"}, 20270101, 20261224, 8},
    {{"AcrossALeapYear"}, 20250301, 20240201, 394},
    {{"EndedBondNeverBelowZero"}, 20200101, 20261224, 0},
    {{"SameDay"}, 20261224, 20261224, 0},
    {{"NoNextDateGivesZero"}, 19000101, 20261224, 0},
    {{"InvalidDateGivesZero"}, 20261340, 20261224, 0},
};

class RemainingTermTest : public testing::TestWithParam<TermCase> {};

TEST_P(RemainingTermTest, CountsCalendarDaysFromTheBusinessDate) {
    EXPECT_EQ(RemainingTermDays(GetParam().until, GetParam().businessDate), GetParam().days);
}

INSTANTIATE_TEST_SUITE_P(Terms, RemainingTermTest, testing::ValuesIn(kTerms), testsupport::byLabel);

// A term in years, the largest value the edit box takes and the expected payments a year.
struct PayCountCase : testsupport::LabelledCase {
    double term;
    double maximum;
    double count;
};

// From one year upwards the count is the reciprocal of the term, so 5 years give 0.2. Half a year
// would give 2 but counts as 1, and the maximum is applied last, which cuts that 1 to 0.5. A zero
// term gives 0 instead of a division by zero.
const PayCountCase kPayCounts[] = {
    {{"NoTerm"}, 0, 9999999.99, 0},       {{"FiveYears"}, 5, 9999999.99, 0.2},
    {{"OneYear"}, 1, 9999999.99, 1},      {{"HalfAYearCountsOne"}, 0.5, 9999999.99, 1},
    {{"FourYears"}, 4, 9999999.99, 0.25}, {{"CappedByTheBox"}, 0.5, 0.5, 0.5},
};

class PayCountTest : public testing::TestWithParam<PayCountCase> {};

TEST_P(PayCountTest, DerivesThePaymentsAYearFromTheTerm) {
    EXPECT_DOUBLE_EQ(PayCountFromTerm(GetParam().term, GetParam().maximum), GetParam().count);
}

INSTANTIATE_TEST_SUITE_P(PayCounts, PayCountTest, testing::ValuesIn(kPayCounts), testsupport::byLabel);

struct DeadlineCase : testsupport::LabelledCase {
    int end;
    int lastTradeDay;
    int threeBefore;
    int deadline;
};

// An end date beyond the last calendar day is its own deadline, as is one for which the calendar
// returns 0. The last calendar day itself still counts as covered, so 20241231 moves to 20241226.
const DeadlineCase kDeadlines[] = {
    {{"EndAfterTheCalendar"}, 99991231, 20241231, 0, 99991231},
    {{"ThreeTradingDaysEarlier"}, 20240614, 20241231, 20240611, 20240611},
    {{"LastDayOfTheCalendar"}, 20241231, 20241231, 20241226, 20241226},
    {{"CalendarGivesNone"}, 20240614, 20241231, 0, 20240614},
};

class TradingDeadlineRuleTest : public testing::TestWithParam<DeadlineCase> {};

TEST_P(TradingDeadlineRuleTest, FollowsTheMarketsCalendar) {
    const DeadlineCase& c = GetParam();
    EXPECT_EQ(TradingDeadline(c.end, c.lastTradeDay, c.threeBefore), c.deadline);
}

INSTANTIATE_TEST_SUITE_P(Deadlines, TradingDeadlineRuleTest, testing::ValuesIn(kDeadlines), testsupport::byLabel);

TEST(NextInterestDateTest, ANonNumericResultMeansTheFirstDayOf1900) {
    EXPECT_EQ(NextInterestDate(QVariant(QStringLiteral("20270218"))), 20270218);
    // An empty result becomes 19000101, for which RemainingTermDays() then gives 0 days.
    EXPECT_EQ(NextInterestDate(QVariant(QString())), 19000101);
    EXPECT_EQ(NextInterestDateSQL(20260818, 2),
              QStringLiteral("select sf_next_interest_date( 20260818,2) nextDate from dual"));
}

} // namespace
