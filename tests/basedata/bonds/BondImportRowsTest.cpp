#include "basedata/bonds/BondImportRows.h"

#include <gtest/gtest.h>

#include "tests/framework/templates/QStringPrinter.h"
#include "tests/support/LabelledCase.h"

namespace {

struct NumberCase : testsupport::LabelledCase {
    const char* text;
    const char* sql;
};

class SqlNumberTest : public testing::TestWithParam<NumberCase> {};

// A checked number goes into a statement as a number: as written when it is a plain decimal (no digit lost), in
// plain decimal form when written with an exponent.
TEST_P(SqlNumberTest, WritesAPlainDecimal) {
    EXPECT_EQ(SqlNumber(QString::fromUtf8(GetParam().text)), QString::fromUtf8(GetParam().sql));
}

INSTANTIATE_TEST_SUITE_P(Numbers, SqlNumberTest,
                         testing::Values(NumberCase{{"fraction"}, "0.0235", "0.0235"},
                                         NumberCase{{"many_digits"}, "9999999999999.999999", "9999999999999.999999"},
                                         NumberCase{{"signs"}, " +0.5 ", "0.5"},
                                         NumberCase{{"negative"}, "-0.01", "-0.01"},
                                         NumberCase{{"exponent"}, "2.5e-2", "0.025"}),
                         testsupport::byLabel);

TEST(SqlIntegerTest, WritesTheDateAsAnInteger) {
    EXPECT_EQ(SqlInteger(QStringLiteral(" 20260101")), QStringLiteral("20260101"));
}

// Overwrite mode: a bond's delete goes into the block of its first row; when that block fails the bond's next row
// must delete again, else old and new rows would mix.
TEST(ClearedCodesTest, AFailedBlockTakesBackTheBondsItCleared) {
    TClearedCodes cleared;
    EXPECT_TRUE(cleared.Clear(QStringLiteral("A")));
    EXPECT_FALSE(cleared.Clear(QStringLiteral("A")));
    cleared.BlockRan(true);
    EXPECT_TRUE(cleared.Clear(QStringLiteral("B")));
    cleared.BlockRan(false);
    EXPECT_FALSE(cleared.Clear(QStringLiteral("A")));
    EXPECT_TRUE(cleared.Clear(QStringLiteral("B")));
    cleared.Reset();
    EXPECT_TRUE(cleared.Clear(QStringLiteral("A")));
}

// The parser learns of a failed block from the counters: rows lost in failed blocks grew.
TEST(ClearedCodesTest, FollowsTheBlocksThroughTheCounters) {
    TClearedCodes cleared;
    cleared.Clear(QStringLiteral("A"));
    cleared.FollowCounts(0, 0);
    EXPECT_FALSE(cleared.Clear(QStringLiteral("A")));
    cleared.FollowCounts(0, 2);
    EXPECT_TRUE(cleared.Clear(QStringLiteral("A")));
    cleared.FollowCounts(3, 2);
    cleared.FollowCounts(3, 2);
    EXPECT_FALSE(cleared.Clear(QStringLiteral("A")));
}

} // namespace
