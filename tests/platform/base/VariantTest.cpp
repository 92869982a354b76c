/*
 * Checks which QVariant types isNumericVariant takes for numbers. The answer depends on the type
 * held and not on whether the value could be converted: the text "1" is no number, while a boolean
 * is one. A null variant is none either.
 */
#include "platform/base/Variant.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include "tests/support/LabelledCase.h"

namespace {

struct NumericCase : testsupport::LabelledCase {
    QVariant value;
    bool numeric;
};

class NumericVariantTest : public testing::TestWithParam<NumericCase> {};

TEST_P(NumericVariantTest, TellsNumbersFromOtherValues) {
    EXPECT_EQ(mavu::isNumericVariant(GetParam().value), GetParam().numeric);
}

// The short is made with fromValue, since QVariant has no constructor of its own for that type and
// a plain short would be stored as an int.
INSTANTIATE_TEST_SUITE_P(
    Values, NumericVariantTest,
    testing::Values(NumericCase{"boolean", QVariant(true), true}, NumericCase{"int", QVariant(1), true},
                    NumericCase{"unsigned", QVariant(1u), true}, NumericCase{"long_long", QVariant(qlonglong(1)), true},
                    NumericCase{"unsigned_long_long", QVariant(qulonglong(1)), true},
                    NumericCase{"float", QVariant(1.5f), true}, NumericCase{"double", QVariant(1.5), true},
                    NumericCase{"short", QVariant::fromValue<short>(1), true},
                    NumericCase{"numeric_text", QVariant(QStringLiteral("1")), false},
                    NumericCase{"date_time", QVariant(QDateTime::currentDateTime()), false},
                    NumericCase{"null", QVariant(), false}),
    testsupport::byLabel);

} // namespace
