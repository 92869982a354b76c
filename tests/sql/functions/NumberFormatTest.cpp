/*
 * Checks both directions between numbers and Oracle's text form with tables of cases: doubles to
 * text, and texts to numbers or to no result.
 */
#include "platform/sql/functions/NumberFormat.h"

#include <gtest/gtest.h>

#include "platform/sql/Value.h"

namespace {

using mavu::sql::formatOracleNumber;

struct TextCase {
    double value;
    const char* text;
};

// GoogleTest finds this overload by the argument's type and names a case by its text instead of
// dumping the struct's bytes.
void PrintTo(const TextCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class OracleNumberTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(OracleNumberTextTest, writesOraclesTextForm) {
    EXPECT_EQ(formatOracleNumber(GetParam().value), GetParam().text);
}

// Fifteen significant digits are kept: 123456789.123456789 has nine before the point, so six
// remain after it, and 0.1 + 0.2 loses its rounding error and becomes .3. Negative zero drops its
// sign. 1e38 is still written out, 1e-50 takes an exponent.
INSTANTIATE_TEST_SUITE_P(Values, OracleNumberTextTest,
                         testing::Values(TextCase{0, "0"}, TextCase{-0.0, "0"}, TextCase{100.0, "100"},
                                         TextCase{0.5, ".5"}, TextCase{-0.25, "-.25"}, TextCase{0.1 + 0.2, ".3"},
                                         TextCase{123.456, "123.456"}, TextCase{1.0 / 3, ".333333333333333"},
                                         TextCase{-2.0 / 3, "-.666666666666667"}, TextCase{1e-5, ".00001"},
                                         TextCase{123456789.123456789, "123456789.123457"},
                                         TextCase{9999999999999.99, "9999999999999.99"},
                                         TextCase{1e20, "100000000000000000000"},
                                         TextCase{1e38, "100000000000000000000000000000000000000"},
                                         TextCase{-1.5e45, "-1.5E+45"}, TextCase{1e-50, "1E-50"}));

TEST(ParseOracleNumberTest, integralTextsBecomeIntegers) {
    // The value decides, not the notation: 4200e-2 is 42 and so an integer.
    for (const char* text : {"42", " 42 ", "+42", "42.", "42.000", "4.2e1", "4200e-2"}) {
        const auto n = mavu::sql::parseOracleNumber(text);
        ASSERT_TRUE(n) << text;
        EXPECT_TRUE(n->isInteger) << text;
        EXPECT_EQ(n->integer, 42) << text;
    }
}

TEST(ParseOracleNumberTest, rejectsWhatIsNotANumber) {
    for (const char* text : {"", "   ", "-", ".", "1.2.3", "1e", "1e+", "1,234", "0x10", "12a", "1 2", "--1", "inf"})
        EXPECT_FALSE(mavu::sql::parseOracleNumber(text)) << text;
}

} // namespace
