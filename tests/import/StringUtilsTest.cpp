// The text splitting of the data-file parser.
#include "import/StringUtils.h"

#include <gtest/gtest.h>

#include "tests/support/LabelledCase.h"

namespace {

struct SplitCase : testsupport::LabelledCase {
    const char* s;
    const char* delimiters;
    int maxParts;
    bool keepEmpty;
    QStringList expected;
};

class SplitStringTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitStringTest, Splits) {
    const SplitCase& c = GetParam();
    EXPECT_EQ(SplitString(QString::fromLatin1(c.s), QString::fromLatin1(c.delimiters), c.maxParts, c.keepEmpty),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SplitStringTest,
                         testing::Values(SplitCase{{"MaxPartsRunsToTheEnd"}, "a,b,c", ",", 2, true, {"a", "b,c"}},
                                         SplitCase{{"KeepsEmpty"}, "a,,b,", ",", -1, true, {"a", "", "b", ""}},
                                         SplitCase{{"DropsEmpty"}, "a,,b,", ",", -1, false, {"a", "b"}},
                                         SplitCase{{"AnyOfSeveral"}, "a;b,c", ",;", -1, true, {"a", "b", "c"}},
                                         SplitCase{{"BlankByDefault"}, "a b", "", -1, true, {"a", "b"}},
                                         SplitCase{{"Empty"}, "", ",", -1, true, {}}),
                         testsupport::byLabel);

TEST(StringUtilsTest, RangesAndPositions) {
    EXPECT_EQ(StrCopyRange(QStringLiteral("abcdef"), 1, 3), QStringLiteral("cd"));
    EXPECT_EQ(StrIndexOf(QStringLiteral("cd"), QStringLiteral("abcdef")), 2);
    EXPECT_EQ(StrIndexOf(QString(), QStringLiteral("abc")), -1);
}

} // namespace
