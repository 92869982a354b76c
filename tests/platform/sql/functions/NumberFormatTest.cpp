/*
 * Checks the text form of a double in Oracle's style and the parsing of number texts. Formatting
 * is tested with one table of value and text pairs, parsing with a list of spellings of 42 and a
 * list of texts that must be refused.
 */
#include "platform/sql/functions/NumberFormat.h"

#include <gtest/gtest.h>

#include "platform/sql/Value.h"
#include "tests/support/LabelledCase.h"

namespace {

using mavu::sql::formatOracleNumber;

struct TextCase : testsupport::LabelledCase {
    double value;
    const char* text;
};

class OracleNumberTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(OracleNumberTextTest, writesOraclesTextForm) {
    EXPECT_EQ(formatOracleNumber(GetParam().value), GetParam().text);
}

// Fifteen significant digits are kept, which turns 0.1 + 0.2 into .3 and leaves
// 123456789.123456789 six decimals. The zero before the point is dropped, and negative zero loses
// its sign. 1e38 is still written out in full, while -1.5e45 and 1e-50 take an exponent.
INSTANTIATE_TEST_SUITE_P(
    Values, OracleNumberTextTest,
    testing::Values(TextCase{"Zero", 0, "0"}, TextCase{"NegativeZero", -0.0, "0"}, TextCase{"Hundred", 100.0, "100"},
                    TextCase{"Half", 0.5, ".5"}, TextCase{"NegativeFraction", -0.25, "-.25"},
                    TextCase{"SumRoundedTo15Digits", 0.1 + 0.2, ".3"}, TextCase{"Decimals", 123.456, "123.456"},
                    TextCase{"OneThird", 1.0 / 3, ".333333333333333"},
                    TextCase{"NegativeTwoThirds", -2.0 / 3, "-.666666666666667"},
                    TextCase{"SmallFraction", 1e-5, ".00001"},
                    TextCase{"FifteenSignificantDigits", 123456789.123456789, "123456789.123457"},
                    TextCase{"FifteenDigitsExact", 9999999999999.99, "9999999999999.99"},
                    TextCase{"TwentyOneDigits", 1e20, "100000000000000000000"},
                    TextCase{"ThirtyNineDigits", 1e38, "100000000000000000000000000000000000000"},
                    TextCase{"LargeAsExponent", -1.5e45, "-1.5E+45"}, TextCase{"TinyAsExponent", 1e-50, "1E-50"}),
    testsupport::byLabel);

// The value decides whether the result is an integer, not the spelling: 4.2e1 and 4200e-2 both
// come to 42.
TEST(ParseOracleNumberTest, integralTextsBecomeIntegers) {
    for (const char* text : {"42", " 42 ", "+42", "42.", "42.000", "4.2e1", "4200e-2"}) {
        const auto n = mavu::sql::parseOracleNumber(text);
        ASSERT_TRUE(n) << text;
        EXPECT_TRUE(n->isInteger) << text;
        EXPECT_EQ(n->integer, 42) << text;
    }
}

// Some of these, such as 0x10 and inf, are accepted by strtod, so a parser that simply relied on
// it would fail here.
TEST(ParseOracleNumberTest, rejectsWhatIsNotANumber) {
    for (const char* text : {"", "   ", "-", ".", "1.2.3", "1e", "1e+", "1,234", "0x10", "12a", "1 2", "--1", "inf"})
        EXPECT_FALSE(mavu::sql::parseOracleNumber(text)) << text;
}

} // namespace
