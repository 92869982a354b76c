/*
 * Checks how values are held, converted, parsed and shown. Value carries a number, a text, a date
 * or NULL, and the tests take it to integers, doubles, text and Qt variants and back. Number
 * literals are tested for the choice between a 64-bit integer, a double and an exact digit string
 * kept beside the double. Dates are held as Julian day numbers, so showing one depends on the
 * column's declared type as well as on the value. Bind names close the file.
 */
#include <gtest/gtest.h>

#include <charconv>

#include <QDateTime>

#include "platform/sql/Binds.h"
#include "platform/sql/ResultSet.h"
#include "platform/sql/SqlError.h"
#include "platform/sql/Value.h"
#include "platform/sql/functions/Decimal.h"
#include "platform/sql/functions/JulianDay.h"
#include "platform/sql/translate/Translator.h"
#include "tests/support/LabelledCase.h"

using namespace mavu::sql;

namespace {

struct ConversionCase : testsupport::LabelledCase {
    Value value;
    int64_t asInt;
    double asReal;
    // Left empty for a value that is not null, it means that the text is not compared, as for
    // 1e300.
    std::string asText;
};

class ValueConversionTest : public ::testing::TestWithParam<ConversionCase> {};

// Converting to an integer drops the fraction and stops at the ends of the 64-bit range, so
// -18446744073709551616, which is -2^64, gives INT64_MIN. The integer text 9007199254740993 is
// 2^53 + 1: it is exact as an integer, but as a double it becomes 9007199254740992. Text that is
// no number converts to 0.
const ConversionCase kConversionCases[] = {
    {"null", Value(), 0, 0, ""},
    {"integer", Value::integer(-42), -42, -42, "-42"},
    {"real_truncates", Value::real(2.75), 2, 2.75, "2.75"},
    {"real_out_of_range_saturates", Value::real(1e300), INT64_MAX, 1e300, ""},
    {"numeric_text", Value::text(" 12.5 "), 12, 12.5, " 12.5 "},
    {"integer_text", Value::text("9007199254740993"), 9007199254740993, 9007199254740992.0, "9007199254740993"},
    {"other_text", Value::text("abc"), 0, 0, "abc"},
    {"empty_text_is_null", Value::text(""), 0, 0, ""},
    {"wide_integer", Value::exactNumber("-18446744073709551616"), INT64_MIN, -18446744073709551616.0,
     "-18446744073709551616"},
    {"exact_decimal", Value::exactNumber("-.12345678901234567891"), 0, -0.12345678901234567891,
     "-.12345678901234567891"},
};

TEST_P(ValueConversionTest, Converts) {
    const ConversionCase& c = GetParam();
    EXPECT_EQ(c.value.toInt(), c.asInt);
    EXPECT_DOUBLE_EQ(c.value.toReal(), c.asReal);
    if (!c.asText.empty() || c.value.isNull()) {
        EXPECT_EQ(c.value.toText(), c.asText);
    }
}

TEST(ValueTest, AnExactNumberIsANumberThatKeepsItsDigits) {
    const Value wide = Value::exactNumber("12345678901234567890123");
    EXPECT_EQ(wide.type(), Value::Type::Real);
    EXPECT_TRUE(wide.isNumber());
    EXPECT_EQ(wide.exactText(), "12345678901234567890123");
    EXPECT_TRUE(Value::real(1.5).exactText().empty());
    // The two differ by one in the 23rd digit, far below what a double can resolve at that size,
    // so equality has to look at the digits.
    EXPECT_FALSE(wide == Value::exactNumber("12345678901234567890124"));
    // The accepted form has one spelling per number: no zero before the point, no trailing zeros
    // after it, no exponent, no blanks. That is why .5 passes while 0.5 and 1.50 do not.
    for (const char* digits : {"1", "-9223372036854775809", "12345678901234567890123", "1.5", ".5", "-.125", "10.01"})
        EXPECT_TRUE(isExactNumberText(digits)) << digits;
    for (const char* other : {"", "-", "012", "0.5", "1.50", "1.", ".", "-.", "1.2.3", "1e30", " 1", "--1"})
        EXPECT_FALSE(isExactNumberText(other)) << other;
}

INSTANTIATE_TEST_SUITE_P(Value, ValueConversionTest, ::testing::ValuesIn(kConversionCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(ValueTest, VariantsRoundTrip) {
    EXPECT_TRUE(Value::fromVariant(QVariant()).isNull());
    EXPECT_TRUE(Value::fromVariant(QVariant(QString())).isNull());
    EXPECT_EQ(Value::fromVariant(QVariant(7)), Value::integer(7));
    EXPECT_EQ(Value::fromVariant(QVariant(true)), Value::integer(1));
    EXPECT_EQ(Value::fromVariant(QVariant(0.5)), Value::real(0.5));
    EXPECT_EQ(Value::fromVariant(QVariant(QStringLiteral("基金"))), Value::text("基金"));
    const QDateTime when(QDate(2024, 1, 5), QTime(9, 30));
    const Value date = Value::fromVariant(QVariant(when));
    EXPECT_TRUE(date.isDate());
    // A date has the type Real like any other fraction; isDate is what tells them apart, and a
    // caller that tests the type alone will take a date for a number.
    EXPECT_EQ(date.type(), Value::Type::Real);
    EXPECT_DOUBLE_EQ(date.toReal(), toJulianDay(when)); // held as a DATE is stored
    EXPECT_EQ(date.toVariant(), QVariant(when));
    EXPECT_EQ(Value::fromVariant(QVariant(QDate(2024, 1, 5))).toDateTime(), QDate(2024, 1, 5).startOfDay());
    // The same number built with Value::real is not a date, so the mark comes from how the value
    // was made and not from its size.
    EXPECT_FALSE(Value::real(toJulianDay(when)).isDate());
    // An invalid date-time binds NULL, not the number of no day.
    EXPECT_TRUE(Value::fromVariant(QVariant(QDateTime())).isNull());
    EXPECT_EQ(Value::text("基金").toVariant(), QVariant(QStringLiteral("基金")));
    EXPECT_EQ(Value::integer(7).toVariant(), QVariant(qlonglong(7)));
    EXPECT_FALSE(Value().toVariant().isValid());
}

TEST(ValueTest, SetTextEncodesEachTextWhateverTheValueHeldBefore) {
    // One value is reused throughout, going from number to long text to shorter text to NULL and
    // back, so that anything left over from an earlier content would show up in a comparison.
    Value v = Value::integer(3);
    v.setText(u"a longer text than the next");
    EXPECT_EQ(v, Value::text("a longer text than the next"));
    v.setText(u"基金 A");
    EXPECT_EQ(v, Value::text("基金 A"));
    v.setText(u"ab");
    EXPECT_EQ(v, Value::text("ab"));
    v.setText(u"é");
    EXPECT_EQ(v, Value::text("é"));
    v.setText(u"\U0001F600"); // a surrogate pair
    EXPECT_EQ(v, Value::text("\U0001F600"));
    v.setText(u"");
    EXPECT_TRUE(v.isNull()); // Oracle's '' is NULL
    v.setText(u"x");
    EXPECT_EQ(v, Value::text("x"));
}

// A number literal's value is what parsing its text gives: integers stay integers while they
// fit, every other text is the double nearest to it.
TEST(NumberLiteralTest, IsTheValueItsTextParsesTo) {
    // The integral flag needs digits alone and a value that fits: 9223372036854775807 is the
    // largest int64_t, and one more makes the literal a double. A point or an exponent also makes
    // it a double, even where the value is whole, as in "1." and "1e3".
    const struct {
        const char* text;
        bool integral;
    } cases[] = {
        {"0", true},
        {"007", true},
        {"999999999999999999", true},
        {"9223372036854775807", true},
        {"9223372036854775808", false},
        {"99999999999999999999", false},
        {"1.", false},
        {".5", false},
        {"0.1", false},
        {"123.25", false},
        {"0.000001", false},
        {"9007199254740.991", false},
        {"9007199254740.993", false},
        {"4503599627370495.5", false},
        {"1.2345678901234567", false},
        {"123456789012.345678", false},
        {"0.30000000000000004", false},
        {"1e3", false},
        {"2.5E-3", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string_view text = c.text;
        const NumberLiteral n = numberLiteral(text);
        // Stops the case here on a mismatch, since the flag decides which of the two number fields
        // is compared below.
        ASSERT_EQ(n.integral, c.integral);
        if (c.integral) {
            int64_t expected = 0;
            std::from_chars(text.data(), text.data() + text.size(), expected);
            EXPECT_EQ(n.integer, expected);
        } else {
            double expected = 0;
            std::from_chars(text.data(), text.data() + text.size(), expected);
            EXPECT_EQ(n.real, expected); // the same double, not a near one
        }
    }
}

// A Julian day number with the text it must show as. A number outside the years 1 to 9999 is shown
// as a plain number.
struct DateTextCase : testsupport::LabelledCase {
    double julianDay;
    const char* text;
};

class DateTextTest : public ::testing::TestWithParam<DateTextCase> {};

TEST_P(DateTextTest, ShowsADateAsOracleDoes) {
    EXPECT_EQ(formatOracleDate(GetParam().julianDay), GetParam().text);
    const ColumnInfo date{"d_x", "DATE", Value::Type::Real, true};
    EXPECT_EQ(displayText(Value::real(GetParam().julianDay), date), GetParam().text);
}

// Julian days begin at noon, so midnight ends in .5. For 2461398.8958912035 the part past midnight
// is 0.3958912035 of a day, or 34205 seconds, which is 09:30:05. Half a second before midnight
// still shows 23:59:59, but 0.4 milliseconds before it counts as rounding error and shows the next
// day.
INSTANTIATE_TEST_SUITE_P(
    Days, DateTextTest,
    ::testing::Values(DateTextCase{{"Midnight"}, 2461398.5, "2026-12-24 00:00:00"},
                      DateTextCase{{"TimeOfDay"}, 2461398.8958912035, "2026-12-24 09:30:05"},
                      DateTextCase{{"HalfASecondShort"}, 2461399.5 - 0.5 / 86400, "2026-12-24 23:59:59"},
                      DateTextCase{
                          {"AMillisecondShortIsTheNextDay"}, 2461399.5 - 0.0004 / 86400, "2026-12-25 00:00:00"},
                      DateTextCase{{"FirstYear"}, 1721425.5, "0001-01-01 00:00:00"},
                      DateTextCase{{"LastSecond"}, 5373484.4999884255, "9999-12-31 23:59:59"},
                      DateTextCase{{"BeforeTheFirstYearIsANumber"}, 1721424.5, "1721424.5"},
                      DateTextCase{{"AfterTheLastYearIsANumber"}, 20261224, "20261224"}),
    testsupport::byLabel);

TEST(DisplayTextTest, OnlyNumbersOfADateColumnAreDates) {
    const ColumnInfo date{"d_x", "DATE", Value::Type::Real, true};
    const ColumnInfo number{"en_x", "NUMBER(15,2)", Value::Type::Real, false};
    // A whole number is noon of its day, and an integer in a date column is shown as a date just
    // as a real is.
    EXPECT_EQ(displayText(Value::integer(2461399), date), "2026-12-24 12:00:00");
    EXPECT_EQ(displayText(Value::text("2026-12-24"), date), "2026-12-24");
    EXPECT_EQ(displayText(Value(), date), "");
    EXPECT_EQ(displayText(Value::real(2461398.5), number), "2461398.5");
}

// Beyond a double's range: too large is Oracle's numeric overflow, too small is 0.
TEST(NumberLiteralTest, ANumberOfMoreDigitsThanAnIntegerOrADoubleShowsKeepsThemUpTo38) {
    // The exact text stays empty when the integer or the double already shows the number, and also
    // beyond 38 digits. Zeros at either end do not count: 0.1000000000000000 needs no exact text,
    // while the 16 digits of 0.1234567890123456 do. An exponent is worked into the digits, so
    // 1.2345678901234567890e5 becomes 123456.7890123456789.
    const struct {
        const char* text;
        const char* exact;
    } cases[] = {
        {"9223372036854775807", ""},
        {"9223372036854775808", "9223372036854775808"},
        {"00012345678901234567890123", "12345678901234567890123"},
        {"12345678901234567890123456789012345678", "12345678901234567890123456789012345678"},
        {"123456789012345678901234567890123456789", ""},
        {"12345678901234567890.5", "12345678901234567890.5"},
        {"0.12345678901234567891", ".12345678901234567891"},
        {"-0.0000000000000000000000000000000000001", ""},
        {"0.1234567890123456", ".1234567890123456"},
        {"0.123456789012345", ""},
        {"0.1000000000000000", ""},
        {"1.2345678901234567890e5", "123456.7890123456789"},
        {"1.000000000000000000000000000000000000000001", ""},
        {"1e30", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numberLiteral(c.text).exact, c.exact) << c.text;
}

TEST(NumberLiteralTest, OutOfRangeOverflowsOrIsZero) {
    // The size is judged from digits and exponent together: 0.0001e313 is 1e309 and overflows, and
    // 0.00000000001e-320 is 1e-331 and becomes 0. Some exponents here are too long for a 64-bit
    // integer themselves, and must still fall on the right side.
    const struct {
        const char* text;
        bool overflows;
    } cases[] = {
        {"1e309", true},   {"1e999999999999999999999", true},     {"0.0001e313", true},
        {"1e-400", false}, {"123e-999999999999999999999", false}, {"0.00000000001e-320", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.overflows) {
            EXPECT_THROW(numberLiteral(c.text), SqlError);
        } else {
            const NumberLiteral n = numberLiteral(c.text);
            EXPECT_FALSE(n.integral);
            EXPECT_EQ(n.real, 0.0);
        }
    }
    // The same two limits reached without an exponent, by 401 digits before the point and by 400
    // zeros after it.
    const std::string digits = "1" + std::string(400, '0');
    EXPECT_THROW(numberLiteral(digits), SqlError);
    EXPECT_EQ(numberLiteral("0." + std::string(400, '0') + "1").real, 0.0);
}

TEST(BindsTest, NamesAreCaseInsensitiveWithOrWithoutColon) {
    Binds b;
    b.set(":Fund_ID", Value::integer(3));
    // Asserted, because the next line dereferences what find returns for this name.
    ASSERT_NE(b.find("fund_id"), nullptr);
    EXPECT_EQ(*b.find(":FUND_ID"), Value::integer(3));
    EXPECT_EQ(b.find("fund"), nullptr);
    // The stored key is in lower case and has no colon, so code that walks the map directly must
    // compare against that form.
    EXPECT_EQ(b.named.begin()->first, "fund_id");
}

} // namespace
