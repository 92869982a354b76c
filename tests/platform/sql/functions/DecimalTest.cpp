/*
 * Checks decimal arithmetic with exact equality: rounding, sums, products, quotients, parsing,
 * ordering and magnitude. In the short cases doubles enter through decimal() and results come back
 * through valueOf(), so a result one bit off fails. Where a value has more digits than a double
 * can hold, the tests look at exactTextOf, compare or orderKeyOf instead. A sum, a conversion or a
 * parse can end without a decimal and gives an optional, while product and quotient give a Decimal
 * directly.
 */
#include "platform/sql/functions/Decimal.h"

#include <iterator>
#include <limits>
#include <optional>

#include <gtest/gtest.h>

#include "tests/support/LabelledCase.h"

namespace {

using namespace mavu::sql;
using testsupport::byLabel;

// The result goes through numberOf and then to a double, so expectations can be written as plain
// C++ literals. Digits beyond a double's precision are lost here, which is why the 38-digit tests
// compare texts.
double valueOf(const Decimal& d) {
    return numberOf(d).toDouble();
}

// The optional is dereferenced unchecked, so pass only finite values that have a decimal;
// infinity, for one, has none.
Decimal decimal(double v) {
    return *decimalOf(Number::of(v));
}

// The scale counts digits after the point, and a negative one rounds to the left of it: 1250 at
// scale -2 is rounded to hundreds, and the half goes up to 1300.
struct RoundCase : testsupport::LabelledCase {
    double value;
    int scale;
    double stored;
};

class DecimalRoundTest : public testing::TestWithParam<RoundCase> {};

// The decimal a double stands for is the one written: 1.005 is below 1.005 as a double, but rounds up.
TEST_P(DecimalRoundTest, RoundsHalfAwayFromZero) {
    EXPECT_EQ(valueOf(roundedTo(decimal(GetParam().value), GetParam().scale)), GetParam().stored);
}

// The value 2.449 at scale 1 shows that rounding is one step: going through 2.45 first would end
// at 2.5 instead of 2.4. At scale 8, 0.000001 has only six decimals and must stay as it is, while
// 1e-30 at scale 2 has nothing left but zero.
INSTANTIATE_TEST_SUITE_P(
    Scales, DecimalRoundTest,
    testing::Values(RoundCase{{"half_up"}, 1.005, 2, 1.01}, RoundCase{{"negative_half_away"}, -0.125, 2, -0.13},
                    RoundCase{{"whole_half_up"}, 2.5, 0, 3}, RoundCase{{"whole_negative_half"}, -2.5, 0, -3},
                    RoundCase{{"below_half"}, 2.449, 1, 2.4}, RoundCase{{"within_scale"}, 0.000001, 8, 0.000001},
                    RoundCase{{"negative_scale"}, 1250, -2, 1300}, RoundCase{{"far_below_the_scale"}, 1e-30, 2, 0}),
    byLabel);

// In doubles 0.1 + 0.2 is 0.30000000000000004, so these equalities hold only if the arithmetic is
// done on decimal digits. The last line also requires that a whole result is recognised as an
// integer although both operands are fractions.
TEST(DecimalTest, SumsAndProductsAreExact) {
    EXPECT_EQ(valueOf(*sum(decimal(0.1), decimal(0.2))), 0.3);
    EXPECT_EQ(valueOf(*sum(decimal(0.3), decimal(-0.1))), 0.2);
    EXPECT_EQ(valueOf(product(decimal(1.1), decimal(1.1))), 1.21);
    EXPECT_EQ(numberOf(*sum(decimal(0.5), decimal(0.5))).isInteger, true);
}

struct QuotientCase : testsupport::LabelledCase {
    double dividend;
    double divisor;
    double quotient;
};

class DecimalQuotientTest : public testing::TestWithParam<QuotientCase> {};

// Doubles miss these by their last bit (0.3 / 0.1 is 2.9999999999999996); the decimal quotient does not.
TEST_P(DecimalQuotientTest, DividesInDecimal) {
    EXPECT_EQ(valueOf(quotient(decimal(GetParam().dividend), decimal(GetParam().divisor))), GetParam().quotient);
}

// For a quotient that never ends, such as 2 / 3, the expected value is the double nearest to it.
// The decimal quotient must therefore carry enough digits to convert to that same double.
INSTANTIATE_TEST_SUITE_P(
    Quotients, DecimalQuotientTest,
    testing::Values(QuotientCase{{"ratio"}, 0.3, 0.1, 3}, QuotientCase{{"percent_to_fraction"}, 0.07, 100, 0.0007},
                    QuotientCase{{"negative"}, -0.69, 3, -0.23}, QuotientCase{{"both_negative"}, -1.21, -1.1, 1.1},
                    QuotientCase{{"repeating_rounds_to_the_nearest"}, 2, 3, 2.0 / 3},
                    QuotientCase{{"repeating_half_away"}, -5, 9, -5.0 / 9}, QuotientCase{{"zero"}, 0, 7.5, 0},
                    QuotientCase{{"long_divisor"}, 1, 1.2345678901234567, 1 / 1.2345678901234567}),
    byLabel);

TEST(DecimalTest, DigitsBeyondTheRangeAreNoDecimal) {
    // Written out, this sum runs from the 31st digit before the point to the 30th after it, 61
    // digits in all. It is refused rather than rounded, unlike a product that is too long.
    EXPECT_FALSE(sum(decimal(1e30), decimal(1e-30)));
    EXPECT_FALSE(decimalOf(Number::of(std::numeric_limits<double>::infinity())));
}

TEST(DecimalTest, AProductOfMoreThan38DigitsIsRoundedTo38HalfAwayFromZero) {
    const Decimal long17 = decimal(1.2345678901234567);
    // The square of a 17-digit number fits into 38 digits and stays exact. The cube has 48
    // decimals, so only the second product rounds, to one digit before the point and 37 after it.
    const Decimal cube = product(product(long17, long17), long17);
    EXPECT_EQ(exactTextOf(cube), "1.8816763723536573655401130379477651291");
    // Multiplying by minus one needs no further digits, so the text must be the same but for the
    // sign.
    EXPECT_EQ(exactTextOf(product(cube, Decimal{-1, 0})), "-1.8816763723536573655401130379477651291");
}

TEST(DecimalTest, ParsesANumbersTextUpTo38SignificantDigits) {
    // A case has three possible outcomes: a text, an empty text for a decimal that exactTextOf
    // writes nothing for, and nullptr for input that is refused. Neighbours mark the limits:
    // 9223372036854775808 has a text but its negative, which still fits a signed 64-bit integer,
    // does not; 1e37 has 38 digits and a text, 1e38 has none.
    const struct {
        const char* text;
        const char* exact; ///< exactTextOf the parsed decimal; nullptr: no decimal
    } cases[] = {
        {"12345678901234567890123", "12345678901234567890123"},
        {"-000.00012345678901234567890", "-.0001234567890123456789"},
        {"+1234567890123456.78", "1234567890123456.78"},
        {"1.5e3", ""},
        {".5", ""},
        {"9223372036854775808", "9223372036854775808"},
        {"-9223372036854775808", ""},
        {"1e37", "10000000000000000000000000000000000000"},
        {"1e38", ""},
        {"12345678901234567890123456789012345678e-38", ".12345678901234567890123456789012345678"},
        {"48387096774193548387096774193548387097e-39", ".048387096774193548387096774193548387097"},
        {"1.000000000000000000000000000000000000001", nullptr},
        {"1000000000000000000000000000000000000000000000", ""},
        {"", nullptr},
        {".", nullptr},
        {"1.5x", nullptr},
        {"1e", nullptr},
        {"--1", nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<Decimal> d = parseDecimal(c.text);
        ASSERT_EQ(d.has_value(), c.exact != nullptr) << c.text;
        if (d) {
            EXPECT_EQ(exactTextOf(*d), c.exact) << c.text;
        }
    }
    // The loop learns only that these forms parse, since their exact text is empty, so the values
    // of an exponent and of a missing leading zero are checked here.
    EXPECT_EQ(valueOf(*parseDecimal("1.5e3")), 1500);
    EXPECT_EQ(valueOf(*parseDecimal("-.25")), -0.25);
}

// The decimals in ascending order, neighbours that a double or a careless key would swap or merge.
TEST(DecimalTest, ComparesAndKeysOrderByValue) {
    // The index stands for the rank, so a new entry must go exactly where its value belongs and no
    // value may appear twice. As doubles, 9223372036854775807 and 9223372036854775808 would be
    // equal, and so would .5 and .50000000000000000001.
    const char* const ascending[] = {"-12345678901234567890123",
                                     "-9223372036854775809",
                                     "-1.5",
                                     "-1.25",
                                     "-1",
                                     "-.50000000000000000001",
                                     "-.5",
                                     "0",
                                     ".000000000000000000001",
                                     ".5",
                                     ".50000000000000000001",
                                     "1",
                                     "1.25",
                                     "10",
                                     "9223372036854775807",
                                     "9223372036854775808",
                                     "12345678901234567890123"};
    const size_t n = std::size(ascending);
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = 0; j < n; ++j) {
            const Decimal a = *parseDecimal(ascending[i]);
            const Decimal b = *parseDecimal(ascending[j]);
            // Gives 1, 0 or -1 from the ranks; for i = 2 and j = 5 it is 0 - 1 = -1. Where i
            // equals j, two separately parsed decimals must compare equal and have equal keys.
            const int expected = (i > j) - (i < j);
            EXPECT_EQ(compare(a, b), expected) << ascending[i] << " " << ascending[j];
            const int keyOrder = orderKeyOf(a).compare(orderKeyOf(b));
            // A string comparison promises only the sign of its result, so the sign is taken
            // before it is compared.
            EXPECT_EQ((keyOrder > 0) - (keyOrder < 0), expected) << ascending[i] << " " << ascending[j];
        }
    }
}

// The second argument is a power of ten and the limit itself is excluded: 99.99 is below 10^2 and
// 100 is not, whatever the sign. With 0 the limit is 1, with -3 it is 0.001, and a default Decimal
// passes even at -5 because it is zero.
TEST(DecimalTest, BelowComparesTheMagnitude) {
    EXPECT_TRUE(below(decimal(9999999999), 10));
    EXPECT_FALSE(below(decimal(10000000000), 10));
    EXPECT_TRUE(below(decimal(-99.99), 2));
    EXPECT_FALSE(below(decimal(-100), 2));
    EXPECT_TRUE(below(decimal(0.00001), -3));
    EXPECT_TRUE(below(decimal(0.5), 0));
    EXPECT_FALSE(below(decimal(1), 0));
    EXPECT_TRUE(below(Decimal{}, -5));
}

} // namespace
