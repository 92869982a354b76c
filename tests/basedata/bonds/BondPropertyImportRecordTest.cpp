// The values the bond-information import derives from a row's texts.
#include "basedata/bonds/BondPropertyImportRecord.h"

#include <gtest/gtest.h>

#include "tests/support/LabelledCase.h"

namespace {

struct PayCountCase : testsupport::LabelledCase {
    const char* interval;
    const char* count;
};

class DerivedPayCountTest : public testing::TestWithParam<PayCountCase> {};

// The count is the reciprocal of the interval in years: 1 / 0.25 = 4, and 1 / 0.03 is cut to
// 33.33. For 0.08 the plain quotient would be 12.5, yet a monthly interval must give 12. Zero and
// text that is no number give 0 instead of a division by zero.
TEST_P(DerivedPayCountTest, PaymentsAYearFollowTheInterval) {
    EXPECT_EQ(DerivedPayCount(QString::fromUtf8(GetParam().interval)), QString::fromUtf8(GetParam().count));
}

INSTANTIATE_TEST_SUITE_P(Intervals, DerivedPayCountTest,
                         testing::Values(PayCountCase{{"Monthly"}, "0.08", "12"}, PayCountCase{{"None"}, "0", "0"},
                                         PayCountCase{{"HalfYear"}, "0.5", "2"},
                                         PayCountCase{{"ThreeHundredths"}, "0.03", "33.33"},
                                         PayCountCase{{"Quarter"}, "0.25", "4"}, PayCountCase{{"NoNumber"}, "x", "0"}),
                         testsupport::byLabel);

struct LiteralCase : testsupport::LabelledCase {
    const char* text;
    const char* literal;
};

class NumberLiteralTest : public testing::TestWithParam<LiteralCase> {};

// The literal is plain digits: blanks around it and closing zeros after the decimal point go, and
// 1e2 is written out as 100. An eight-digit date must keep all its digits and not turn into
// exponent form.
TEST_P(NumberLiteralTest, ACheckedTextIsWrittenAsANumber) {
    EXPECT_EQ(NumberLiteral(QString::fromUtf8(GetParam().text)), QString::fromUtf8(GetParam().literal));
}

INSTANTIATE_TEST_SUITE_P(Texts, NumberLiteralTest,
                         testing::Values(LiteralCase{{"Date"}, "20261224", "20261224"},
                                         LiteralCase{{"Blanks"}, " 365 ", "365"},
                                         LiteralCase{{"Decimal"}, "0.0250", "0.025"},
                                         LiteralCase{{"Exponent"}, "1e2", "100"}),
                         testsupport::byLabel);

} // namespace
