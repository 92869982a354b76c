/*
 * Checks the conversion between plain values and SQL literals in both directions. ColumnLiteral
 * writes one value for a quoted or a bare column, ParseLiteralList reads a comma-separated list of
 * literals, and UnquoteLiteral turns a single quoted literal back into its text. The two readers
 * report unusable input as an empty optional.
 */
#include "framework/templates/core/SqlLiteral.h"

#include <gtest/gtest.h>

#include "tests/framework/templates/QStringPrinter.h"
#include "tests/support/LabelledCase.h"

namespace {

using testsupport::byLabel;
using testsupport::LabelledCase;

struct ColumnCase : LabelledCase {
    bool quoted;
    QString value;
    QString literal;
};

class ColumnLiteralTest : public testing::TestWithParam<ColumnCase> {};

TEST_P(ColumnLiteralTest, WritesTheValueAsALiteralOfItsColumn) {
    EXPECT_EQ(ColumnLiteral(GetParam().quoted, GetParam().value), GetParam().literal);
}

// A bare column takes only what reads as a decimal number, trimmed: " -12.5 " becomes -12.5 and
// 1e3 stays as it is. Other text, including 0x10, is quoted instead of being written bare. Blank
// input differs by column: '' when quoted, null when bare.
INSTANTIATE_TEST_SUITE_P(
    Values, ColumnLiteralTest,
    testing::Values(ColumnCase{{"QuotedText"}, true, "it's", "'it''s'"},
                    ColumnCase{{"QuotedBlankIsAnEmptyLiteral"}, true, "", "''"},
                    ColumnCase{{"BareNumber"}, false, " -12.5 ", "-12.5"},
                    ColumnCase{{"BareExponent"}, false, "1e3", "1e3"},
                    ColumnCase{{"BareBlankIsNull"}, false, "  ", "null"},
                    ColumnCase{{"BareTextIsQuoted"}, false, "1; delete tsystemlog", "'1; delete tsystemlog'"},
                    ColumnCase{{"BareHexIsQuoted"}, false, "0x10", "'0x10'"}),
    byLabel);

struct ListCase : LabelledCase {
    QString list;
    // Holds no value when the whole list must be refused; there is no partial result.
    std::optional<QStringList> literals;
};

class ParseLiteralListTest : public testing::TestWithParam<ListCase> {};

TEST_P(ParseLiteralListTest, ReadsQuotedTextsAndNumbers) {
    EXPECT_EQ(ParseLiteralList(GetParam().list), GetParam().literals);
}

// Accepted items keep their quotes and doubled quotes and lose only the blanks around them, so "
// 'a,b' , 3 " gives 'a,b' and 3. One bad item refuses the list, even after a good one, as in
// 'a',abc.
INSTANTIATE_TEST_SUITE_P(Lists, ParseLiteralListTest,
                         testing::Values(ListCase{{"One"}, "'USD'", QStringList{"'USD'"}},
                                         ListCase{{"CommaInsideQuotes"}, " 'a,b' , 3 ", QStringList{"'a,b'", "3"}},
                                         ListCase{{"DoubledQuote"}, "'it''s'", QStringList{"'it''s'"}},
                                         ListCase{{"Empty"}, "", std::nullopt},
                                         ListCase{{"TrailingComma"}, "'a',", std::nullopt},
                                         ListCase{{"OpenQuote"}, "'a", std::nullopt},
                                         ListCase{{"TextAfterLiteral"}, "'a' or 1=1", std::nullopt},
                                         ListCase{{"BareWord"}, "'a',abc", std::nullopt}),
                         byLabel);

TEST(UnquoteLiteral, TakesExactlyOneLiteral) {
    EXPECT_EQ(UnquoteLiteral(QStringLiteral(" 'it''s' ")), QStringLiteral("it's"));
    // Two literals are refused rather than cut to the first, and so is the unquoted number below.
    EXPECT_EQ(UnquoteLiteral(QStringLiteral("'a','b'")), std::nullopt);
    EXPECT_EQ(UnquoteLiteral(QStringLiteral("12")), std::nullopt);
}

} // namespace
