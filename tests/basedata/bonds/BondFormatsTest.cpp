// The display formats of the bond lists.
#include "basedata/bonds/BondFormats.h"

#include <gtest/gtest.h>

#include "tests/framework/templates/QStringPrinter.h"
#include "tests/support/LabelledCase.h"

namespace {

struct FormatCase : testsupport::LabelledCase {
    // Values come as text; an empty one stands for null.
    const char* stored;
    // Counted in the shown text, after any scaling to percent: 0.035 with 6 gives "3.500000".
    int decimals;
    // Drops zeros at the end of the decimals, and the point too when none are left: 2.000 becomes
    // "2".
    bool trimZeros;
    // Chooses FormatPercentText, which multiplies by 100 and adds no percent sign.
    bool percent;
    const char* shown;
};

// Null stays blank but zero is shown, so the two can be told apart. Rounding looks at the first
// digit cut off: 1.1852054795 to eight decimals gives 1.18520548. In the last row 12.345 becomes
// 1234.5, gets its thousands comma and loses the two zeros of its three decimals. Text that is no
// number passes through unchanged.
const FormatCase kFormats[] = {
    {{"CouponInPercentSixDecimals"}, "0.035", 6, false, true, "3.500000"},
    {{"PercentOfNullIsBlank"}, "", 6, false, true, ""},
    {{"PercentOfZero"}, "0", 4, false, true, "0.0000"},
    {{"ThousandsSeparated"}, "1234567.5", 2, false, false, "1,234,567.50"},
    {{"TwelveDecimals"}, "1.878082191781", 12, false, false, "1.878082191781"},
    {{"EightDecimalsRound"}, "1.1852054795", 8, false, false, "1.18520548"},
    {{"NegativeNumber"}, "-12.5", 4, false, false, "-12.5000"},
    {{"BlankStaysBlank"}, "", 8, false, false, ""},
    {{"NoNumberShownAsItIs"}, "abc", 8, false, false, "abc"},
    {{"BasisBoundTrimsZeros"}, "0.0125", 3, true, true, "1.25"},
    {{"BasisBoundWholeNumber"}, "0.02", 3, true, true, "2"},
    {{"BasisBoundThousands"}, "12.345", 3, true, true, "1,234.5"},
};

class FormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatTest, ShowsTheStoredValueInItsMask) {
    const FormatCase& c = GetParam();
    const QString stored = QString::fromUtf8(c.stored);
    EXPECT_EQ(c.percent ? FormatPercentText(stored, c.decimals, c.trimZeros)
                        : FormatNumberText(stored, c.decimals, c.trimZeros),
              QString::fromUtf8(c.shown));
}

INSTANTIATE_TEST_SUITE_P(Masks, FormatTest, testing::ValuesIn(kFormats), testsupport::byLabel);

struct InterestCase : testsupport::LabelledCase {
    const char* market;
    int decimals;
};

// Markets 1 and 2 take 8 decimals; the other codes here, and a blank one, take 12.
const InterestCase kInterest[] = {
    {{"Shanghai"}, "1", 8},   {{"Shenzhen"}, "2", 8},     {{"Interbank"}, "3", 12}, {{"MarketFive"}, "5", 12},
    {{"MarketSix"}, "6", 12}, {{"MarketSeven"}, "7", 12}, {{"Foreign"}, "b", 12},   {{"NoMarket"}, "", 12},
};

class InterestDecimalsTest : public testing::TestWithParam<InterestCase> {};

TEST_P(InterestDecimalsTest, HundredYuanInterestTakesTheDecimalsOfTheRowsMarket) {
    EXPECT_EQ(BondInterestDecimals(QString::fromUtf8(GetParam().market)), GetParam().decimals);
}

INSTANTIATE_TEST_SUITE_P(Markets, InterestDecimalsTest, testing::ValuesIn(kInterest), testsupport::byLabel);

struct DateCase : testsupport::LabelledCase {
    const char* stored;
    // Touches only a stored "0", which then shows as blank; real dates look the same either way.
    bool zeroEmpty;
    const char* shown;
};

// 20241341 has the right length but names month 13 and day 41, so it is shown as stored instead of
// being split into parts. 99991231 is formatted like an ordinary date.
const DateCase kDates[] = {
    {{"Date"}, "20240614", false, "2024-06-14"}, {{"ZeroShownAsStored"}, "0", false, "0"},
    {{"ZeroBlankWhereAsked"}, "0", true, ""},    {{"NoDateShownAsStored"}, "20241341", false, "20241341"},
    {{"BlankStaysBlank"}, "", true, ""},         {{"EndOfTime"}, "99991231", true, "9999-12-31"},
};

class DateTextTest : public testing::TestWithParam<DateCase> {};

TEST_P(DateTextTest, ShowsAStoredDateAsYearMonthDay) {
    EXPECT_EQ(FormatDateText(QString::fromUtf8(GetParam().stored), GetParam().zeroEmpty),
              QString::fromUtf8(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(Dates, DateTextTest, testing::ValuesIn(kDates), testsupport::byLabel);

} // namespace
