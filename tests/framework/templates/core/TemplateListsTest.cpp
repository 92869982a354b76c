/*
 * Checks the helpers that turn separated codes into the text of an SQL in-list and the one that
 * finds a row by the value of one column. The rows are plain strings whose columns are parted by a
 * bar.
 */
#include "framework/templates/core/TemplateLists.h"

#include <gtest/gtest.h>

#include "tests/framework/templates/QStringPrinter.h"
#include "tests/support/LabelledCase.h"

namespace {

using testsupport::byLabel;
using testsupport::LabelledCase;

struct QuotedListCase : LabelledCase {
    int kind;
    QString text;
    QString result;
};

class SplitToQuotedListTest : public testing::TestWithParam<QuotedListCase> {};

TEST_P(SplitToQuotedListTest, TurnsPickedCodesIntoAnInList) {
    EXPECT_EQ(SplitToQuotedList(GetParam().kind, QStringLiteral(";"), GetParam().text), GetParam().result);
}

// Kind 1 only swaps the separator for a comma, so its items stay unquoted. Kind 2 quotes each item
// and doubles inner quotes: a;b'c becomes 'a','b''c'. Another kind, such as 3, gives an empty
// text.
INSTANTIATE_TEST_SUITE_P(Kinds, SplitToQuotedListTest,
                         testing::Values(QuotedListCase{{"KindOneReplacesSeparators"}, 1, "1;2;3", "1,2,3"},
                                         QuotedListCase{{"KindTwoQuotesEachItem"}, 2, "a;b'c", "'a','b''c'"},
                                         QuotedListCase{{"EmptyText"}, 2, "", ""},
                                         QuotedListCase{{"OtherKind"}, 3, "a;b", ""}),
                         byLabel);

TEST(ListToQuotedList, StopsAtTheFirstEmptyItem) {
    EXPECT_EQ(ListToQuotedList(QStringLiteral("1,2"), u','), QStringLiteral("'1','2'"));
    // The empty item ends the walk, so b is dropped although it follows. A trailing separator, as
    // in the next line, therefore does no harm.
    EXPECT_EQ(ListToQuotedList(QStringLiteral("a,,b"), u','), QStringLiteral("'a'"));
    EXPECT_EQ(ListToQuotedList(QStringLiteral("o'k,"), u','), QStringLiteral("'o''k'"));
}

struct RowCase : LabelledCase {
    QString value;
    QStringList rows;
    int column;
    int index;
};

class FindRowByColumnTest : public testing::TestWithParam<RowCase> {};

TEST_P(FindRowByColumnTest, FindsTheFirstRowWithTheValue) {
    EXPECT_EQ(FindRowByColumn(GetParam().value, GetParam().rows, GetParam().column, u'|'), GetParam().index);
}

// Columns and row indexes count from zero, and -1 means not found. The value 0 also matches a row
// whose column is blank, so it finds "|(none)" at index 0; without such a row it is missing like
// any other value.
INSTANTIATE_TEST_SUITE_P(Rows, FindRowByColumnTest,
                         testing::Values(RowCase{{"SecondColumn"}, "two", {"1|one", "2|two"}, 1, 1},
                                         RowCase{{"Missing"}, "3", {"1|one", "2|two"}, 0, -1},
                                         RowCase{{"ZeroFindsTheRowOfNoChoice"}, "0", {"|(none)", "1|one"}, 0, 0},
                                         RowCase{{"ZeroWithoutARowOfNoChoice"}, "0", {"1|one"}, 0, -1},
                                         RowCase{{"ZeroInAnEmptyList"}, "0", {}, 0, -1}),
                         byLabel);

} // namespace
