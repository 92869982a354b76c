#include "platform/base/FixedDecimals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "tests/support/LabelledCase.h"

namespace {

struct FixedCase : testsupport::LabelledCase {
    double value;
    int decimals;
    const char* text;
};

class FixedDecimalsTest : public testing::TestWithParam<FixedCase> {};

TEST_P(FixedDecimalsTest, WritesTheValueAsQtDoes) {
    const FixedCase& c = GetParam();
    QString text = QStringLiteral("x");
    AppendFixedDecimals(text, c.value, c.decimals);
    EXPECT_EQ(text, u'x' + QString::fromUtf8(c.text));
    EXPECT_EQ(text, u'x' + QString::number(c.value, 'f', c.decimals));
}

INSTANTIATE_TEST_SUITE_P(Cases, FixedDecimalsTest,
                         testing::Values(FixedCase{"Tenth", 0.1, 4, "0.1000"}, FixedCase{"Price", 10.25, 4, "10.2500"},
                                         FixedCase{"HalfwayRoundsAwayFromZero", 1.0 / 32, 4, "0.0313"},
                                         FixedCase{"NegativeHalfway", -3.0 / 32, 4, "-0.0938"},
                                         FixedCase{"HalfwayOfTwelve", 1.0 / 8192, 12, "0.000122070313"},
                                         FixedCase{"LargeHalfway", 262883703.94934082, 12, "262883703.949340820313"},
                                         FixedCase{"NegativeZero", -0.0, 4, "0.0000"},
                                         FixedCase{"ZeroWithoutDecimals", 0.0, 0, "0"},
                                         FixedCase{"NegativeBelowHalfADigit", -1e-5, 4, "-0.0000"},
                                         FixedCase{"HalfwayWithoutDecimals", 2.5, 0, "3"},
                                         FixedCase{"LargeAmount", 123456789012.5, 4, "123456789012.5000"},
                                         FixedCase{"Large", 1e22, 4, "10000000000000000000000.0000"}),
                         testsupport::byLabel);

// Values of every magnitude, and exact halfway values among them, at every number of decimals the module writes.
TEST(FixedDecimalsSweep, AgreesWithQtOnRandomValues) {
    std::mt19937_64 random(20261230);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-70, 1020);
    std::uniform_int_distribution<int> halves(-4000, 4000);
    for (int i = 0; i < 20000; ++i) {
        for (int decimals : {0, 2, 4, 6, 8, 12}) {
            const double value = i % 4 == 0 ? std::ldexp(2 * halves(random) + 1, -(decimals + 1))
                                            : std::ldexp(mantissa(random), exponent(random));
            QString text;
            AppendFixedDecimals(text, value, decimals);
            ASSERT_EQ(text, QString::number(value, 'f', decimals)) << value << " with " << decimals;
        }
    }
}

} // namespace
