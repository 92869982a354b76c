/*
 * Exercises the field, date, number and amount text helpers with fixed inputs and exact expected
 * strings. Most groups pair a struct of inputs and expected text with a parameterized suite whose
 * single body runs once per case, so a new example needs just a new list entry. Valid dates are
 * checked by a plain test instead. The cases share no state and need no order.
 */
#include <gtest/gtest.h>

#include <QString>

#include "common/comm/qmComm.h"
#include "platform/base/MavuError.h"

#include "tests/support/LabelledCase.h"

namespace {

// The base struct is the first element of the aggregate, so each brace list begins with the label
// and then follows the member order here.
struct SplitCase : testsupport::LabelledCase {
    QString text;
    int index;
    QChar separator;
    QString expected;
};

class SplitFieldTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitFieldTest, GivesTheField) {
    const SplitCase& c = GetParam();
    EXPECT_EQ(SplitField(c.text, c.index, c.separator), c.expected);
}

// Fields count from 0. An index below 0 or past the last field gives an empty text, which a caller
// can't tell from an empty field such as index 1 of "a||c". In GBK the second byte of 弢 and of 億
// is 0x7C, the code of '|', so splitting by bytes would cut those characters in two.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitFieldTest,
    testing::Values(SplitCase{"Middle", "a|b|c", 1, '|', "b"}, SplitCase{"First", "a|b|c", 0, '|', "a"},
                    SplitCase{"Last", "a|b|c", 2, '|', "c"}, SplitCase{"EmptyField", "a||c", 1, '|', ""},
                    SplitCase{"PastTheEnd", "a|b", 2, '|', ""}, SplitCase{"AfterTrailingSeparator", "a|b|", 2, '|', ""},
                    SplitCase{"NegativeIndex", "a|b", -1, '|', ""}, SplitCase{"EmptyText", "", 0, '|', ""},
                    SplitCase{"LeadingSeparator", "|b", 0, '|', ""},
                    SplitCase{"OtherSeparator", "1;22;333", 2, ';', "333"},
                    SplitCase{"TaoKeptWhole", QStringLiteral("张弢|李四"), 0, '|', QStringLiteral("张弢")},
                    SplitCase{"FieldAfterTao", QStringLiteral("张弢|李四"), 1, '|', QStringLiteral("李四")},
                    SplitCase{"PlaceholderLeftAlone", "x|@Tao@|y", 1, '|', "@Tao@"},
                    SplitCase{"PlaceholderBesideTao", QStringLiteral("弢|@Tao@"), 1, '|', "@Tao@"},
                    SplitCase{"OtherTrailByteCharacter", QStringLiteral("億|b"), 0, '|', QStringLiteral("億")}),
    testsupport::byLabel);

struct ReplaceCase : testsupport::LabelledCase {
    QString text;
    QString newValue;
    int index;
    QString expected;
};

class ReplaceFieldTest : public testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceFieldTest, RewritesTheText) {
    const ReplaceCase& c = GetParam();
    // ReplaceField changes its first argument in place, so it gets a copy of the constant case.
    QString text = c.text;
    ReplaceField(text, c.newValue, c.index, '|');
    EXPECT_EQ(text, c.expected);
}

// The rewritten text ends with a separator even if the input had none. A separator already at the
// end closes the last field and isn't doubled, so "a|b|" gives "X|b|". An index past the end first
// adds empty fields: X at 3 in "a|b" leaves field 2 empty and gives "a|b||X|".
INSTANTIATE_TEST_SUITE_P(Cases, ReplaceFieldTest,
                         testing::Values(ReplaceCase{"Middle", "a|b|c", "X", 1, "a|X|c|"},
                                         ReplaceCase{"AddsMissingFields", "a|b", "X", 3, "a|b||X|"},
                                         ReplaceCase{"EmptyText", "", "X", 0, "X|"},
                                         ReplaceCase{"KeepsTrailingSeparator", "a|b|", "X", 0, "X|b|"},
                                         ReplaceCase{"KeepsEmptyFields", "a||c", "X", 2, "a||X|"},
                                         ReplaceCase{"TaoUntouched", QStringLiteral("弢|b"), "X", 1,
                                                     QStringLiteral("弢|X|")}),
                         testsupport::byLabel);

TEST(qmIntToDateTest, WritesYearMonthAndDayWithTheSeparator) {
    EXPECT_EQ(qmIntToDate(20240105, QStringLiteral("/")), "2024/01/05");
    EXPECT_EQ(qmIntToDate(20241231, QStringLiteral("-")), "2024-12-31");
    // Year 1 is valid and padded to four digits: 10228 splits into 1, 02 and 28, joined here
    // without a separator.
    EXPECT_EQ(qmIntToDate(10228, QString()), "00010228");
    EXPECT_EQ(qmIntToDate(20240229, QString()), "20240229");
}

struct InvalidDateCase : testsupport::LabelledCase {
    int date;
};

class qmIntToDateInvalidTest : public testing::TestWithParam<InvalidDateCase> {};

TEST_P(qmIntToDateInvalidTest, RaisesTheText) {
    const int date = GetParam().date;
    try {
        qmIntToDate(date, QStringLiteral("-"));
        // Reached only when the call returns normally; without it a wrongly accepted date would
        // pass unnoticed.
        FAIL() << "no error for " << date;
    } catch (const MavuError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("[qmIntToDate]该整数(%1)不能转换日期!").arg(date));
    }
}

// The day is checked against the real month length: 20230229 fails because 2023 is no leap year,
// 20240230 fails although 2024 is one.
INSTANTIATE_TEST_SUITE_P(Dates, qmIntToDateInvalidTest,
                         testing::Values(InvalidDateCase{"LeapFebruary30", 20240230},
                                         InvalidDateCase{"February30", 20230230},
                                         InvalidDateCase{"February29NotLeap", 20230229},
                                         InvalidDateCase{"Month13", 20241301}, InvalidDateCase{"Day0", 20240100},
                                         InvalidDateCase{"Zero", 0}, InvalidDateCase{"Negative", -20240105}),
                         testsupport::byLabel);

struct FormatCase : testsupport::LabelledCase {
    QString actual;
    QString expected;
};

class NumberFormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(NumberFormatTest, Formats) {
    EXPECT_EQ(GetParam().actual, GetParam().expected);
}

// The format calls run while gtest builds the case list, so the test body only compares finished
// texts. The flag of FormatAmount selects three decimals instead of two. A value that rounds to
// zero loses its sign: -0.001 gives 0.00.
INSTANTIATE_TEST_SUITE_P(Cases, NumberFormatTest,
                         testing::Values(FormatCase{"TwoDecimals", FormatAmount(false, 1234567.891), "1,234,567.89"},
                                         FormatCase{"ThreeDecimals", FormatAmount(true, 1234.5), "1,234.500"},
                                         FormatCase{"Small", FormatAmount(false, 0.5), "0.50"},
                                         FormatCase{"Negative", FormatAmount(false, -1234.5), "-1,234.50"},
                                         FormatCase{"NegativeRoundingToZero", FormatAmount(false, -0.001), "0.00"},
                                         FormatCase{"ExactThousand", FormatAmount(false, 1000), "1,000.00"},
                                         FormatCase{"Quantity", FormatQuantity(1234567), "1,234,567"},
                                         FormatCase{"NegativeQuantity", FormatQuantity(-100000), "-100,000"},
                                         FormatCase{"ShortQuantity", FormatQuantity(999), "999"},
                                         FormatCase{"RemoveSeparators", RemoveThousandSep("1,234,567.89"),
                                                    "1234567.89"}),
                         testsupport::byLabel);

struct AmountCase : testsupport::LabelledCase {
    double value;
    QString expected;
};

class AmountToChineseTest : public testing::TestWithParam<AmountCase> {};

TEST_P(AmountToChineseTest, Writes) {
    EXPECT_EQ(AmountToChinese(GetParam().value), GetParam().expected);
}

// The integer part reads in groups of four digits: 1234567890123 splits into 1, 2345, 6789 and
// 0123. An empty group is skipped and the gap is written as a single 零, as in 100005000. 整 closes
// an amount without cents, so 0.05 has none. 2e13 is too large for words and falls back to digits
// with separators and two decimals.
INSTANTIATE_TEST_SUITE_P(
    Cases, AmountToChineseTest,
    testing::Values(AmountCase{"HundredThousand", 100000, QStringLiteral("壹拾万元整")},
                    AmountCase{"HundredMillion", 100000000, QStringLiteral("壹亿元整")},
                    AmountCase{"HundredMillionAndThousands", 100005000, QStringLiteral("壹亿零伍仟元整")},
                    AmountCase{"HundredMillionAndTenThousands", 100050000, QStringLiteral("壹亿零伍万元整")},
                    AmountCase{"TenThousandGroupWithThousands", 10100, QStringLiteral("壹万零壹佰元整")},
                    AmountCase{"YuanAndCents", 1.05, QStringLiteral("壹元零伍分")},
                    AmountCase{"TenCents", 0.5, QStringLiteral("伍角整")},
                    AmountCase{"Cents", 0.05, QStringLiteral("伍分")},
                    AmountCase{"Negative", -12, QStringLiteral("负壹拾贰元整")},
                    AmountCase{"BelowOneCent", 0.004, QStringLiteral("零")},
                    AmountCase{"Trillions", 1234567890123.45,
                               QStringLiteral("壹万贰仟叁佰肆拾伍亿陆仟柒佰捌拾玖万零壹佰贰拾叁元肆角伍分")},
                    AmountCase{"TooLarge", 2e13, "20,000,000,000,000.00"},
                    AmountCase{"TooLargeNegativeKeepsSign", -2e13, "-20,000,000,000,000.00"}),
    testsupport::byLabel);

} // namespace
