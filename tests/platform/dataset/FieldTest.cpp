#include "platform/dataset/Field.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/base/MavuError.h"
#include "platform/dataset/FieldConvert.h"
#include "platform/dataset/FieldType.h"
#include "tests/support/LabelledCase.h"

namespace {

using mavu::dataset::fieldShapeOf;
using mavu::dataset::floatToStr;
using mavu::sql::ColumnInfo;
using mavu::sql::Value;

struct TypeCase : testsupport::LabelledCase {
    const char* name;
    const char* declared;
    Value::Type first;
    TFieldType expected;
    int size;
};

class FieldTypeRule : public testing::TestWithParam<TypeCase> {};

TEST_P(FieldTypeRule, FollowsDeclaredTypeThenNameThenStorage) {
    const TypeCase& c = GetParam();
    const auto shape = fieldShapeOf(ColumnInfo{c.name, c.declared, c.first});
    EXPECT_EQ(shape.type, c.expected) << c.name << " " << c.declared;
    EXPECT_EQ(shape.size, c.size) << c.name << " " << c.declared;
}

constexpr auto N = Value::Type::Null;
constexpr auto I = Value::Type::Integer;
constexpr auto R = Value::Type::Real;
constexpr auto T = Value::Type::Text;

INSTANTIATE_TEST_SUITE_P(
    Cases, FieldTypeRule,
    testing::Values(
        TypeCase{"Number4IsSmallint", "x", "NUMBER(4)", I, ftSmallint, 0},
        TypeCase{"Number5IsInteger", "x", "NUMBER(5)", I, ftInteger, 0},
        TypeCase{"Number10LowerCase", "x", "number(10)", I, ftInteger, 0},
        TypeCase{"Number10Scale0", "x", "NUMBER(10,0)", I, ftInteger, 0},
        TypeCase{"Number11IsFloat", "x", "NUMBER(11)", I, ftFloat, 0},
        TypeCase{"Number10Scale2", "x", "NUMBER(10,2)", R, ftFloat, 0},
        TypeCase{"PlainNumberIsFloat", "l_x", "NUMBER", I, ftFloat, 0},
        TypeCase{"SpacedNumber3Scale0", "x", "NUMBER ( 3 , 0 )", N, ftSmallint, 0},
        TypeCase{"Varchar2KeepsSize", "x", "VARCHAR2(32)", I, ftString, 32},
        TypeCase{"CharKeepsSize", "x", "CHAR(1)", T, ftString, 1},
        TypeCase{"TextHasNoSize", "x", "TEXT", N, ftString, 0},
        TypeCase{"DateBeatsName", "en_x", "DATE", R, ftDateTime, 0},
        TypeCase{"IntegerBeatsName", "vc_x", "INTEGER", T, ftInteger, 0},
        TypeCase{"RealBeatsName", "l_x", "REAL", I, ftFloat, 0},
        // expressions: by name, then by the first value
        TypeCase{"IntegerName", "L_COUNT", "", R, ftInteger, 0}, TypeCase{"EnName", "En_Rate", "", I, ftFloat, 0},
        TypeCase{"VcName", "vc_name", "", N, ftString, 0}, TypeCase{"CName", "C_FLAG", "", I, ftString, 0},
        TypeCase{"DName", "d_date", "", R, ftDateTime, 0}, TypeCase{"CountStar", "COUNT(*)", "", N, ftInteger, 0},
        TypeCase{"MaxOfIntegerColumn", "max(a.l_input_no)", "", N, ftInteger, 0},
        TypeCase{"SumOfEnColumnWithoutValue", "sum(en_x)", "", N, ftFloat, 0},
        TypeCase{"BlobIsString", "x", "BLOB", T, ftString, 0}, TypeCase{"IntegerValue", "1 + 1", "", I, ftInteger, 0},
        TypeCase{"SumOfEnColumnWithRealValue", "sum(en_x)", "", R, ftFloat, 0},
        TypeCase{"ConcatenationStartingWithAnIntegerColumn", "l_fund_id||'|'||c_combi_class", "", T, ftString, 0},
        TypeCase{"ArithmeticOnAnEnColumnByItsValue", "en_x*2", "", I, ftInteger, 0},
        TypeCase{"NoTypeNoValue", "x", "", N, ftUnknown, 0},
        TypeCase{"UnprefixedNameNoValue", "counter", "", N, ftUnknown, 0}),
    testsupport::byLabel);

/// A date column, as the engine marks it (declared DATE or a date expression), is a datetime field
/// whatever its name, declared type and storage say.
struct DateColumnCase : testsupport::LabelledCase {
    ColumnInfo column;
};

class DateColumnRule : public testing::TestWithParam<DateColumnCase> {};

TEST_P(DateColumnRule, IsDateTime) {
    ColumnInfo column = GetParam().column;
    EXPECT_EQ(fieldShapeOf(column).type, ftDateTime);
    column.isDate = false;
    EXPECT_NE(fieldShapeOf(column).type, ftDateTime);
}

INSTANTIATE_TEST_SUITE_P(Cases, DateColumnRule,
                         testing::Values(DateColumnCase{{"Sysdate"}, {"SYSDATE", "", R, true}},
                                         DateColumnCase{{"IntegerName"}, {"l_next", "", R, true}},
                                         DateColumnCase{{"TextName"}, {"vc_when", "", R, true}},
                                         DateColumnCase{{"WholeDays"}, {"x", "", I, true}},
                                         DateColumnCase{{"NoValue"}, {"x", "", N, true}}),
                         testsupport::byLabel);

struct FloatCase : testsupport::LabelledCase {
    double value;
    const char* text;
};

class FloatText : public testing::TestWithParam<FloatCase> {};

TEST_P(FloatText, MatchesDelphiFloatToStr) {
    EXPECT_EQ(floatToStr(GetParam().value).toStdString(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, FloatText,
                         testing::Values(FloatCase{"Half", 0.5, "0.5"}, FloatCase{"Hundred", 100.0, "100"},
                                         FloatCase{"Zero", 0, "0"}, FloatCase{"Negative", -2.25, "-2.25"},
                                         FloatCase{"FourDecimals", 1234.5678, "1234.5678"},
                                         FloatCase{"SumRoundedTo15Digits", 0.1 + 0.2, "0.3"},
                                         FloatCase{"OneThird", 1.0 / 3, "0.333333333333333"},
                                         FloatCase{"TwoThirds", 2.0 / 3, "0.666666666666667"},
                                         FloatCase{"FiveDecimalPlaces", 0.00001, "0.00001"},
                                         FloatCase{"SixDecimalPlacesAsExponent", 0.000001, "1E-6"},
                                         FloatCase{"FifteenDigits", 123456789012345.0, "123456789012345"},
                                         FloatCase{"SixteenDigitsAsExponent", 1e15, "1E15"},
                                         FloatCase{"NegativeLargeAsExponent", -1.5e20, "-1.5E20"},
                                         FloatCase{"RoundsUpToHundred", 99.999999999999999, "100"},
                                         FloatCase{"SmallAsExponent", 1.5e-7, "1.5E-7"},
                                         FloatCase{"NegativeTinyAsExponent", -2.5e-300, "-2.5E-300"},
                                         FloatCase{"LargestDouble", 1.7976931348623157e308, "1.79769313486232E308"},
                                         FloatCase{"FourSignificantDecimals", 0.0001234, "0.0001234"},
                                         FloatCase{"NegativeWithAHalf", -99999.5, "-99999.5"}),
                         testsupport::byLabel);

TEST(FieldConvert, TextOfDatesNullAndBooleans) {
    using mavu::dataset::textOf;
    EXPECT_EQ(textOf(QDateTime(QDate(2024, 1, 5), QTime(0, 0))), QStringLiteral("2024-01-05"));
    EXPECT_EQ(textOf(QDateTime(QDate(2024, 1, 5), QTime(9, 30, 15))), QStringLiteral("2024-01-05 09:30:15"));
    EXPECT_EQ(textOf(QVariant()), QString());
    EXPECT_EQ(textOf(qlonglong(-42)), QStringLiteral("-42"));
    EXPECT_EQ(textOf(true), QStringLiteral("True"));
}

TEST(FieldConvert, ConversionsOfNullAndText) {
    using namespace mavu::dataset;
    EXPECT_EQ(integerOf(QVariant()), 0);
    EXPECT_EQ(integerOf(QStringLiteral(" 17 ")), 17);
    EXPECT_EQ(integerOf(2.5), 2); // half to even
    EXPECT_EQ(integerOf(3.5), 4);
    EXPECT_DOUBLE_EQ(floatOf(QStringLiteral("1.25")), 1.25);
    EXPECT_FALSE(booleanOf(QVariant()));
    EXPECT_TRUE(booleanOf(QStringLiteral("Y")));
    EXPECT_FALSE(booleanOf(QStringLiteral("false")));
    EXPECT_FALSE(dateTimeOf(QVariant()).isValid());
    EXPECT_EQ(dateTimeOf(QStringLiteral("2024-02-29")), QDateTime(QDate(2024, 2, 29), QTime(0, 0)));
}

// An integer field reads a text as toLongLong reads it trimmed, plain digits included, and refuses the others.
TEST(FieldConvert, IntegerTextsReadAsToLongLongReadsThem) {
    for (const char* text : {"0", "-0", "007", "42", "-42", "123456789012345678", "-123456789012345678",
                             "1234567890123456789", "9223372036854775807", "-9223372036854775808", "+5", " 17 ",
                             "9223372036854775808", "1e3", "-", "--1", "1.0", "12a", "１２"}) {
        const QString value = QString::fromUtf8(text);
        bool ok = false;
        const qlonglong expected = value.trimmed().toLongLong(&ok);
        if (ok) {
            EXPECT_EQ(mavu::dataset::integerOf(value), expected) << text;
        } else {
            EXPECT_THROW(mavu::dataset::integerOf(value), MavuError) << text;
        }
    }
}

TEST(FieldConvert, BadTextRaisesDelphisMessage) {
    using namespace mavu::dataset;
    try {
        integerOf(QStringLiteral("12a"));
        FAIL() << "no error";
    } catch (const MavuError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("'12a' is not a valid integer value"));
    }
    EXPECT_THROW(floatOf(QStringLiteral("x")), MavuError);
    EXPECT_THROW(dateTimeOf(QStringLiteral("2024-02-30")), MavuError);
    EXPECT_THROW(booleanOf(QStringLiteral("maybe")), MavuError);
}

TEST(FieldConvert, JulianDayNumbersReadAsDates) {
    const QDateTime dt(QDate(2024, 1, 5), QTime(12, 0));
    EXPECT_EQ(mavu::dataset::dateTimeOf(mavu::dataset::floatOf(dt)), dt);
}

} // namespace
