// The prepared statement of an import run, on a schema database.
#include "import/ImportStatement.h"

#include <gtest/gtest.h>

#include "platform/base/MavuError.h"
#include "platform/dataset/QMDataBase.h"
#include "tests/common/CommonFixture.h"
#include "tests/support/LabelledCase.h"
#include "tests/support/NativeSql.h"

namespace {

// Prepares statements on a small table and checks what TImportStatement binds, returns and throws,
// then checks how ImportNumber turns text into a value to bind. Execute runs a change and gives
// the number of rows, Value runs a lookup and gives an optional value, and both report a failure
// as a MavuError. The number tests need no database and are driven by a table of texts.
class ImportStatementTest : public CommonFixture {
protected:
    void SetUp() override {
        CommonFixture::SetUp();
        testsupport::createTables(database(), "create table ttestimport (vc_code varchar2(8), en_value number(10,2))");
    }
};

TEST_F(ImportStatementTest, EveryRowBindsItsValues) {
    // One prepared statement serves the three rows below; the values fill :1 and :2 in list order.
    TImportStatement insert(database(), QStringLiteral("insert into ttestimport (vc_code, en_value) values (:1, :2)"));
    // The quote arrives unchanged because the value is bound; pasted into the SQL text it would
    // end the literal.
    EXPECT_EQ(insert.Execute({QStringLiteral("O'Neil"), 2.5}), 1);
    EXPECT_EQ(insert.Execute({QString(), qlonglong(3)}), 1);
    // An invalid QVariant is stored as NULL, just like the null QString before it, and the text
    // "4" becomes a number in the number column.
    EXPECT_EQ(insert.Execute({QVariant(), QStringLiteral("4")}), 1);

    // NULL joins as nothing, so the rows without a code read "/3" and "/4".
    EXPECT_EQ(rows(QStringLiteral("select vc_code || '/' || to_char(en_value) from ttestimport order by en_value")),
              QStringList({"O'Neil/2.5", "/3", "/4"}));
    // Oracle's '' is NULL.
    EXPECT_EQ(rows(QStringLiteral("select count(*) from ttestimport where vc_code is null")), QStringList({"2"}));
}

TEST_F(ImportStatementTest, LookupGivesTheFirstValueOrNoneForNoRowOrNull) {
    execute(QStringLiteral("insert into ttestimport (vc_code, en_value) values ('A', 0)"));
    execute(QStringLiteral("insert into ttestimport (vc_code, en_value) values ('B', null)"));
    execute(QStringLiteral("insert into ttestimport (vc_code, en_value) values ('C', 7.5)"));
    TImportStatement lookup(database(), QStringLiteral("select en_value from ttestimport where vc_code = :1"));
    // Zero is a found value and must not be taken for none.
    EXPECT_EQ(lookup.Value({QStringLiteral("A")}), std::optional<QVariant>(qlonglong(0)));
    // A row with NULL and a missing row give the same answer, so a caller cannot tell them apart
    // by the result.
    EXPECT_EQ(lookup.Value({QStringLiteral("B")}), std::nullopt);
    EXPECT_EQ(lookup.Value({QStringLiteral("Z")}), std::nullopt);
    EXPECT_EQ(lookup.Value({QStringLiteral("C")}), std::optional<QVariant>(7.5));

    // Built outside the try block: the missing table must not raise an error until Value runs the
    // statement.
    TImportStatement missing(database(), QStringLiteral("select vc_code from tnosuchtable where vc_code = :1"));
    try {
        missing.Value({QStringLiteral("A")});
        FAIL() << "looked up";
    } catch (const MavuError& error) {
        // Value reports under the name FetchSQL, while Execute reports under ExecuteSQL, as the
        // next test shows.
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("函数FetchSQL出错!")));
    }
}

TEST_F(ImportStatementTest, FailureNamesTheRoutineAndTheStatement) {
    TImportStatement insert(database(), QStringLiteral("insert into tnosuchtable (vc_code) values (:1)"));
    try {
        insert.Execute({QStringLiteral("A")});
        FAIL() << "inserted";
    } catch (const MavuError& error) {
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("函数ExecuteSQL出错!")));
        // The message ends with the statement as prepared, so it shows the placeholder :1 and not
        // the bound "A".
        EXPECT_TRUE(
            error.message().endsWith(QStringLiteral("\r\n出错SQL: insert into tnosuchtable (vc_code) values (:1)")));
    }
}

struct NumberCase : testsupport::LabelledCase {
    const char* text;
    QVariant expected; ///< invalid: no number
};

class ImportNumberTest : public testing::TestWithParam<NumberCase> {};

TEST_P(ImportNumberTest, GivesTheBoundValue) {
    const QVariant value = ImportNumber(QString::fromUtf8(GetParam().text));
    // The type is compared on its own because QVariant's equality converts between numeric types:
    // an integer 12 would pass for a double 12.0.
    EXPECT_EQ(value.typeId(), GetParam().expected.typeId());
    EXPECT_EQ(value, GetParam().expected);
}

// Plain digits with an optional sign give an integer up to 9223372036854775807; beyond that, or
// with a point or an exponent, the result is a double, so "1." and "1e3" are doubles. Blanks, a
// decimal comma, full-width digits, "inf" and "nan" give an invalid value. The fractions around 15
// and 16 digits must equal the C++ literal exactly, so a result that is one rounding step off
// fails.
INSTANTIATE_TEST_SUITE_P(
    Texts, ImportNumberTest,
    testing::Values(NumberCase{{"Integer"}, "12", qlonglong(12)}, NumberCase{{"Negative"}, "-1.5", -1.5},
                    NumberCase{{"Plus"}, "+3", qlonglong(3)}, NumberCase{{"Exponent"}, "1e3", 1000.0},
                    NumberCase{{"PointFirst"}, ".5", 0.5},
                    NumberCase{{"TooLongForAnInteger"}, "12345678901234567890", 12345678901234567890.0},
                    NumberCase{{"Word"}, "x", QVariant()}, NumberCase{{"Infinity"}, "inf", QVariant()},
                    NumberCase{{"NotANumber"}, "nan", QVariant()}, NumberCase{{"Empty"}, "", QVariant()},
                    NumberCase{{"DecimalComma"}, "1,5", QVariant()}, NumberCase{{"Blank"}, " 1", QVariant()},
                    NumberCase{{"SignAlone"}, "+", QVariant()}, NumberCase{{"TwoSigns"}, "+-5", QVariant()},
                    NumberCase{{"FullWidthDigit"}, "１", QVariant()}, NumberCase{{"Fraction"}, "12.25", 12.25},
                    NumberCase{{"NegativeInteger"}, "-42", qlonglong(-42)},
                    NumberCase{{"EighteenDigitInteger"}, "123456789012345678", qlonglong(123456789012345678)},
                    NumberCase{{"LargestInteger"}, "9223372036854775807", qlonglong(9223372036854775807)},
                    NumberCase{{"FifteenDigitFraction"}, "999999999999.999", 999999999999.999},
                    NumberCase{{"FifteenDecimals"}, "0.000000000000001", 1e-15},
                    NumberCase{{"SixteenDigitFraction"}, "1234567.123456789", 1234567.123456789},
                    NumberCase{{"TenthRoundsToNearest"}, "0.1", 0.1},
                    NumberCase{{"NegativeFraction"}, "-2.675", -2.675}, NumberCase{{"PointLast"}, "1.", 1.0},
                    NumberCase{{"SignedPointFirst"}, "-.5", -0.5}, NumberCase{{"TwoPoints"}, "1.2.3", QVariant()},
                    NumberCase{{"PointAlone"}, ".", QVariant()}),
    testsupport::byLabel);

} // namespace
