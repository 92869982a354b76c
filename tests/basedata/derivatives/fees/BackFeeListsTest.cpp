// The exact decimal shift of the fee dialog's per-mille and percent conversions.
#include "basedata/derivatives/fees/BackFeeLists.h"

#include <gtest/gtest.h>

#include "tests/framework/templates/QStringPrinter.h"
#include "tests/support/LabelledCase.h"

namespace {

// Each case hands ShiftDecimal a decimal as text with a power of ten and compares the returned
// text exactly, so a result that is equal as a number but spelled differently fails. A positive
// power moves the point to the right, a negative one to the left.
struct ShiftCase : testsupport::LabelledCase {
    const char* text;
    int power;
    const char* shifted;
};

class ShiftDecimalTest : public testing::TestWithParam<ShiftCase> {};

TEST_P(ShiftDecimalTest, MovesThePointWithoutRounding) {
    const ShiftCase& c = GetParam();
    EXPECT_EQ(ShiftDecimal(QLatin1String(c.text), c.power), QLatin1String(c.shifted));
}

// 12.50000 shifted by 3 must read 12500 rather than 12500.00, and 0.00000 must read 0. Text that
// holds no number comes back unchanged instead of turning into 0.
INSTANTIATE_TEST_SUITE_P(Shifts, ShiftDecimalTest,
                         testing::Values(ShiftCase{"PerMilleToFraction", "0.3", -3, "0.0003"},
                                         ShiftCase{"FractionToPerMille", "0.0003", 3, "0.3"},
                                         ShiftCase{"PercentToFraction", "5", -2, "0.05"},
                                         ShiftCase{"TrailingZerosDropped", "12.50000", 3, "12500"},
                                         ShiftCase{"WholeNumberGrows", "7", 3, "7000"},
                                         ShiftCase{"NegativeKeepsItsSign", "-1.25", -2, "-0.0125"},
                                         ShiftCase{"ZeroStaysZero", "0.00000", 3, "0"},
                                         ShiftCase{"NoNumberStaysAsItIs", "abc", 3, "abc"},
                                         ShiftCase{"LeadingPoint", ".5", 1, "5"}),
                         testsupport::byLabel);

} // namespace
