// Text, number, date and dataset helpers of SysPublic.
#include "common/syspublic/SysPublic.h"

#include <cstdint>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <QDate>
#include <QString>
#include <QTime>

#include "platform/base/MavuError.h"
#include "platform/dataset/QMQuery.h"
#include "tests/common/CommonFixture.h"

#include "tests/support/LabelledCase.h"
#include "tests/support/NativeSql.h"

namespace {

// Names each test after its case, so a failure shows the label instead of an index. Two equal
// labels in one suite would clash.
template <typename Case> std::string caseName(const testing::TestParamInfo<Case>& info) {
    return info.param.label;
}

struct CutCase : testsupport::LabelledCase {
    QString s;
    QString sep;
    QString part;
    QString rest;
};
class CutFirstFieldTest : public testing::TestWithParam<CutCase> {};
TEST_P(CutFirstFieldTest, SplitsAtTheFirstSeparator) {
    // Starts with a leftover value to prove that the call overwrites it, even when the first field
    // is empty.
    QString part = QStringLiteral("old");
    QString s = GetParam().s;
    // s is both input and output: it comes back holding what follows the separator, so repeated
    // calls can take a list apart field by field.
    CutFirstField(part, s, GetParam().sep);
    EXPECT_EQ(part, GetParam().part);
    EXPECT_EQ(s, GetParam().rest);
}
// "a|b|c" gives "a" and leaves "b|c". Without a separator the whole text becomes the field and
// nothing is left. A longer separator is removed as a whole, so "a::b" leaves "b" and not ":b".
INSTANTIATE_TEST_SUITE_P(Cases, CutFirstFieldTest,
                         testing::Values(CutCase{"Fields", "a|b|c", "|", "a", "b|c"},
                                         CutCase{"NoSeparator", "abc", "|", "abc", ""},
                                         CutCase{"EmptyFirst", "|b", "|", "", "b"},
                                         CutCase{"LongSeparator", "a::b", "::", "a", "b"},
                                         CutCase{"Empty", "", "|", "", ""}),
                         caseName<CutCase>);

struct BeforeAfterCase : testsupport::LabelledCase {
    QString s;
    QString sep;
    QString before;
    QString after;
};
class StrBeforeAfterTest : public testing::TestWithParam<BeforeAfterCase> {};
// Unlike CutFirstField, a missing separator gives an empty text on both sides, so "novalue" does
// not come back as the part before it.
TEST_P(StrBeforeAfterTest, TextAroundTheFirstSeparator) {
    EXPECT_EQ(StrBefore(GetParam().s, GetParam().sep), GetParam().before);
    EXPECT_EQ(StrAfter(GetParam().s, GetParam().sep), GetParam().after);
}
INSTANTIATE_TEST_SUITE_P(Cases, StrBeforeAfterTest,
                         testing::Values(BeforeAfterCase{"Pair", "key=value", "=", "key", "value"},
                                         BeforeAfterCase{"FirstOnly", "a=b=c", "=", "a", "b=c"},
                                         BeforeAfterCase{"Absent", "novalue", "=", "", ""},
                                         BeforeAfterCase{"DoubleByte", "代码：600000", "：", "代码", "600000"}),
                         caseName<BeforeAfterCase>);

struct CountCase : testsupport::LabelledCase {
    QString s;
    QString sub;
    int count;
};
class CountSubStrTest : public testing::TestWithParam<CountCase> {};
// The search moves on by one character after a match, not by the length of the match: "aa" is
// found in "aaa" at positions 0 and 1. An empty search text counts as 0.
TEST_P(CountSubStrTest, CountsOverlappingMatches) {
    EXPECT_EQ(CountSubStr(GetParam().s, GetParam().sub), GetParam().count);
}
INSTANTIATE_TEST_SUITE_P(Cases, CountSubStrTest,
                         testing::Values(CountCase{"Overlapping", "aaa", "aa", 2},
                                         CountCase{"Apart", "abcabc", "abc", 2}, CountCase{"None", "abc", "x", 0},
                                         CountCase{"EmptySub", "abc", "", 0},
                                         CountCase{"DoubleByte", "中国中国", "中国", 2}),
                         caseName<CountCase>);

struct DeleteCase : testsupport::LabelledCase {
    QString s;
    // A set of single characters, not a substring: "13" removes both 1 and 3.
    QString chars;
    // Selects the way of working. When empty, the characters are removed wherever they stand;
    // otherwise the text is treated as a list and matching items go together with their separator.
    QString sep;
    QString result;
};
class DeleteCharsTest : public testing::TestWithParam<DeleteCase> {};
TEST_P(DeleteCharsTest, RemovesTheCharacters) {
    EXPECT_EQ(DeleteChars(GetParam().s, GetParam().chars, GetParam().sep), GetParam().result);
}
// "a,b,c" without b keeps both commas in plain mode ("a,,c") but gives "a,c" as a list. List mode
// also drops a separator at the end: "1-2-3-" without 1 and 3 is "2". In "2024-01-05" each 0 and
// dash goes, which leaves 22415.
INSTANTIATE_TEST_SUITE_P(Cases, DeleteCharsTest,
                         testing::Values(DeleteCase{"Plain", "a,b,c", "b", "", "a,,c"},
                                         DeleteCase{"PlainSeveral", "2024-01-05", "-0", "", "22415"},
                                         DeleteCase{"Items", "a,b,c", "b", ",", "a,c"},
                                         DeleteCase{"ItemsNoTrailingSep", "1-2-3-", "13", "-", "2"},
                                         DeleteCase{"ItemsNoneLeft", "a,b", "ab", ",", ""},
                                         DeleteCase{"Empty", "", "x", ",", ""}),
                         caseName<DeleteCase>);

struct ReplaceCase : testsupport::LabelledCase {
    QString s;
    QString oldText;
    QString newText;
    QString result;
};
class ReplaceAllStrTest : public testing::TestWithParam<ReplaceCase> {};
TEST_P(ReplaceAllStrTest, ReplacesEveryOccurrence) {
    EXPECT_EQ(ReplaceAllStr(GetParam().s, GetParam().oldText, GetParam().newText), GetParam().result);
}
// Inserted text is not searched again, so replacing "a" with "aa" in "aaa" ends at six letters
// instead of growing without end. An empty old text leaves the input as it is.
INSTANTIATE_TEST_SUITE_P(Cases, ReplaceAllStrTest,
                         testing::Values(ReplaceCase{"Every", "a.b.c", ".", "::", "a::b::c"},
                                         ReplaceCase{"NoRescan", "aaa", "a", "aa", "aaaaaa"},
                                         ReplaceCase{"CaseSensitive", "Abc", "a", "x", "Abc"},
                                         ReplaceCase{"EmptyOld", "abc", "", "x", "abc"},
                                         ReplaceCase{"DoubleByte", "中文中文", "文", "字", "中字中字"}),
                         caseName<ReplaceCase>);

struct NumberTextCase : testsupport::LabelledCase {
    QString s;
    // 0 stands for a text that is not a whole number within int range, so the caller cannot tell
    // it from a real zero.
    int asInt;
    double asFloat;
    bool validFloat;
    bool validInt64;
    bool validDate;
};
class NumberTextTest : public testing::TestWithParam<NumberTextCase> {};
// The converting functions accept thousands separators and fall back to 0, while the IsValid
// functions are strict. A text can therefore convert well and still be reported as invalid.
TEST_P(NumberTextTest, ParsesTolerantly) {
    const NumberTextCase& c = GetParam();
    EXPECT_EQ(FormattedStrToInt(c.s), c.asInt);
    EXPECT_DOUBLE_EQ(FormattedStrToFloat(c.s), c.asFloat);
    EXPECT_EQ(IsValidFloat(c.s), c.validFloat);
    EXPECT_EQ(IsValidInt64(c.s), c.validInt64);
    EXPECT_EQ(IsValidDateInt(c.s), c.validDate);
}
// "1,234" converts to 1234 but fails all three checks. "1.5" as an integer gives 0, not 1.
// 20240230 is a valid number but no valid date, as February 2024 has 29 days. The largest 64-bit
// value passes the Int64 check, yet is too large for int and so gives 0 there.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberTextTest,
    testing::Values(NumberTextCase{"Thousands", "1,234", 1234, 1234, false, false, false},
                    NumberTextCase{"Fraction", "1.5", 0, 1.5, true, false, false},
                    NumberTextCase{"NegativeThousands", "-2,000.25", 0, -2000.25, false, false, false},
                    NumberTextCase{"Date", "20240105", 20240105, 20240105, true, true, true},
                    NumberTextCase{"NoDate", "20240230", 20240230, 20240230, true, true, false},
                    NumberTextCase{"Int64", "9223372036854775807", 0, 9223372036854775807.0, true, true, false},
                    NumberTextCase{"Letters", "abc", 0, 0, false, false, false},
                    NumberTextCase{"Empty", "", 0, 0, false, false, false}),
    caseName<NumberTextCase>);

struct TruncCase : testsupport::LabelledCase {
    double x;
    std::int64_t result;
};
class SafeTruncTest : public testing::TestWithParam<TruncCase> {};
TEST_P(SafeTruncTest, TruncatesAfterTheNudge) {
    EXPECT_EQ(SafeTrunc(GetParam().x), GetParam().result);
}
INSTANTIATE_TEST_SUITE_P(Cases, SafeTruncTest,
                         testing::Values(TruncCase{"AlmostThree", 2.9999999, 3},
                                         TruncCase{"AlmostMinusThree", -2.9999999, -3},
                                         TruncCase{"TinyNegative", -0.0000005, 0}, TruncCase{"Half", 2.5, 2},
                                         TruncCase{"MinusHalf", -2.5, -2}),
                         caseName<TruncCase>);

struct RoundCase : testsupport::LabelledCase {
    // Power of ten to round to: -2 means hundredths, 0 whole numbers and 2 hundreds.
    int digit;
    double value;
    double result;
};
class RoundToDigitsTest : public testing::TestWithParam<RoundCase> {};
TEST_P(RoundToDigitsTest, RoundsToTheDigit) {
    EXPECT_DOUBLE_EQ(RoundToDigits(static_cast<std::int8_t>(GetParam().digit), GetParam().value), GetParam().result);
}
// Halves go upwards, not away from zero: 2.5 gives 3 but -2.5 gives -2. 2.675 and 1.005 are stored
// as doubles slightly below the half, yet must round up to 2.68 and 1.01, so plain scaling and
// rounding of the exact stored value is not enough. With digit 2, 1251 is 12.51 hundreds and
// becomes 1300.
INSTANTIATE_TEST_SUITE_P(Cases, RoundToDigitsTest,
                         testing::Values(RoundCase{"Cents", -2, 2.675, 2.68},
                                         RoundCase{"CentsBelowHalf", -2, 1.005, 1.01}, RoundCase{"HalfUp", 0, 2.5, 3},
                                         RoundCase{"MinusHalf", 0, -2.5, -2}, RoundCase{"Hundreds", 2, 1251, 1300},
                                         RoundCase{"HundredsDown", 2, 1249, 1200}),
                         caseName<RoundCase>);

struct CompareCase : testsupport::LabelledCase {
    // Holds the function under test, so one test body serves all the comparisons. They must share
    // this signature.
    std::function<bool(long double, long double)> compare;
    long double a;
    long double b;
    bool result;
};
class FloatCompareTest : public testing::TestWithParam<CompareCase> {};
// The tolerance is absolute and depends on the size of the operand: wide above 10, very narrow
// otherwise.
TEST_P(FloatCompareTest, ToleranceOfTheFirstOperand) {
    EXPECT_EQ(GetParam().compare(GetParam().a, GetParam().b), GetParam().result);
}
// 10.000001 equals 10.000002, but 10 does not, since the wide tolerance starts only above 10. A
// negative operand never gets it: -20 and -20.000001 differ although 20 and 20.000001 are equal.
// Less and greater exclude what counts as equal: 10.999995 is not less than 11, while 10.99998 is.
// For small values a gap of 0.00000001 already makes 1.00000001 greater than 1.
INSTANTIATE_TEST_SUITE_P(Cases, FloatCompareTest,
                         testing::Values(CompareCase{"EqualAboveTen", FloatEqual, 10.000001, 10.000002, true},
                                         CompareCase{"EqualAtTen", FloatEqual, 10, 10.000002, false},
                                         CompareCase{"EqualNegativeIsStrict", FloatEqual, -20, -20.000001, false},
                                         CompareCase{"EqualPositive", FloatEqual, 20, 20.000001, true},
                                         CompareCase{"LessUsesSecondOperand", FloatLess, 10.999995, 11, false},
                                         CompareCase{"LessClearly", FloatLess, 10.99998, 11, true},
                                         CompareCase{"GreaterWithinTolerance", FloatGreater, 11, 10.999995, false},
                                         CompareCase{"GreaterSmall", FloatGreater, 1.00000001, 1, true},
                                         CompareCase{"GreaterEqualWhenEqual", FloatGreaterEqual, 1, 1.0000000001, true},
                                         CompareCase{"GreaterEqualWhenLess", FloatGreaterEqual, 1, 2, false},
                                         CompareCase{"LessEqualWhenEqual", FloatLessEqual, 12, 12.000001, true},
                                         CompareCase{"LessEqualWhenGreater", FloatLessEqual, 3, 2, false}),
                         caseName<CompareCase>);

// Dates are integers of the form yyyymmdd and times hhmmss without leading zeros, so 93005 is
// 09:30:05. Adding days goes through the calendar: 60 days after 20231231 are 31 in January and 29
// in the leap February, which gives 20240229.
TEST(SysPublicDates, IntegerDatesAndTimes) {
    EXPECT_EQ(DateIntToDate(20240105), QDate(2024, 1, 5));
    EXPECT_EQ(TimeIntToTime(93005), QTime(9, 30, 5));
    EXPECT_EQ(DateToDateInt(QDate(2024, 1, 5)), 20240105);
    EXPECT_EQ(DateIntAddDays(20240131, 1), 20240201);
    EXPECT_EQ(DateIntAddDays(20231231, 60), 20240229);
    EXPECT_EQ(DateIntSubDays(20240301, 1), 20240229);
    // An impossible day, month 13, zero and a negative number all raise, so a caller never
    // receives an invalid QDate.
    for (const int bad : {20240230, 20241301, 0, -20240105}) {
        EXPECT_THROW(DateIntToDate(bad), MavuError) << bad;
    }
    // The fields are checked one by one: hour 24, minute 60 (96000 is 09:60:00) and second 60 are
    // refused, and so is a negative number.
    for (const int bad : {240000, 96000, 93060, -1}) {
        EXPECT_THROW(TimeIntToTime(bad), MavuError) << bad;
    }
}

struct TextCase : testsupport::LabelledCase {
    QString text;
    QString result;
};
class DateIntToTextTest : public testing::TestWithParam<TextCase> {};
// Where DateIntToDate raises, this variant hands the text back unchanged, which suits display of
// columns that may hold other content. A fraction or a sign also makes the text count as no date.
TEST_P(DateIntToTextTest, ValidDatesOnly) {
    EXPECT_EQ(DateIntToText(GetParam().text), GetParam().result);
}
INSTANTIATE_TEST_SUITE_P(Cases, DateIntToTextTest,
                         testing::Values(TextCase{"Date", "20240105", "2024-01-05"},
                                         TextCase{"Month13", "20241305", "20241305"}, TextCase{"Letters", "abc", "abc"},
                                         TextCase{"Negative", "-20240105", "-20240105"},
                                         TextCase{"Fraction", "20240105.5", "20240105.5"}, TextCase{"Empty", "", ""}),
                         caseName<TextCase>);

class TimeIntToTextTest : public testing::TestWithParam<TextCase> {};
// Follows the same rule as DateIntToText. "0" is a valid time here, midnight, although 0 is
// refused as a date.
TEST_P(TimeIntToTextTest, ValidTimesOnly) {
    EXPECT_EQ(TimeIntToText(GetParam().text), GetParam().result);
}
INSTANTIATE_TEST_SUITE_P(Cases, TimeIntToTextTest,
                         testing::Values(TextCase{"Time", "93005", "09:30:05"}, TextCase{"Midnight", "0", "00:00:00"},
                                         TextCase{"Hour25", "250000", "250000"}, TextCase{"Letters", "x", "x"},
                                         TextCase{"Negative", "-1", "-1"}),
                         caseName<TextCase>);

struct MaskCase : testsupport::LabelledCase {
    QString mask;
    QDate date;
    QString result;
};
class FormatDateByMaskTest : public testing::TestWithParam<MaskCase> {};
// The mask is also run with the date in integer form, so the two entry points cannot drift apart.
TEST_P(FormatDateByMaskTest, ReplacesThePatterns) {
    EXPECT_EQ(FormatDateByMask(GetParam().mask, GetParam().date), GetParam().result);
    EXPECT_EQ(FormatDateIntByMask(GetParam().mask, DateToDateInt(GetParam().date)), GetParam().result);
}
// Patterns work in upper or lower case and the text around them stays. MDD writes the month as one
// hexadecimal digit: December 31 is C31 and March 5 is 305. MMDD has to be replaced before MDD;
// otherwise the MDD inside MMDD would match first and "a_MMDD" would become "a_MC31" instead of
// "a_1231".
INSTANTIATE_TEST_SUITE_P(Cases, FormatDateByMaskTest,
                         testing::Values(MaskCase{"FileName", "ZQXX_YYYYMMDD.XLS", QDate(2024, 1, 5),
                                                  "ZQXX_20240105.XLS"},
                                         MaskCase{"LowerShort", "yymmdd", QDate(2024, 1, 5), "240105"},
                                         MaskCase{"Dashes", "YYYY-MM-DD", QDate(2024, 1, 5), "2024-01-05"},
                                         MaskCase{"Dots", "yy.mm.dd", QDate(2024, 1, 5), "24.01.05"},
                                         MaskCase{"Chinese", "YYYY年MM月DD日", QDate(2024, 1, 5), "2024年01月05日"},
                                         MaskCase{"MonthDay", "mm-dd.txt", QDate(2024, 1, 5), "01-05.txt"},
                                         MaskCase{"HexMonthDecember", "gh_MDD", QDate(2024, 12, 31), "gh_C31"},
                                         MaskCase{"HexMonthMarch", "gh_mdd", QDate(2024, 3, 5), "gh_305"},
                                         MaskCase{"MmddBeforeMdd", "a_MMDD_MDD", QDate(2024, 12, 31), "a_1231_C31"},
                                         MaskCase{"NoPattern", "plain.txt", QDate(2024, 1, 5), "plain.txt"}),
                         caseName<MaskCase>);

class SysPublicHostTest : public CommonFixture {};

// The address is looked up by computer name in the fixture's sources. An unknown name gives an
// empty text, not an error, and so does an empty name, even while the entry for WS-TEST is still
// present.
TEST_F(SysPublicHostTest, HostAddressResolvesTheComputerName) {
    EXPECT_EQ(GetHostIPAddress(), "");
    m_sources->hostAddresses.insert(QStringLiteral("WS-TEST"), QStringLiteral("10.1.2.3"));
    EXPECT_EQ(GetHostIPAddress(), "10.1.2.3");
    m_sources->computer.clear();
    EXPECT_EQ(GetHostIPAddress(), "");
}

class SysPublicKeyFieldsTest : public CommonFixture {
protected:
    // The query gets its database and statement but stays closed. Tests open it themselves,
    // because one of them needs the closed state first.
    void SetUp() override {
        CommonFixture::SetUp();
        testsupport::createTables(database(), "create table tkeyrows (l_id number(10), vc_code varchar2(8));");
        execute(QStringLiteral("insert into tkeyrows values (1, 'a')"));
        execute(QStringLiteral("insert into tkeyrows values (2, 'b')"));
        execute(QStringLiteral("insert into tkeyrows values (3, 'c')"));
        m_query.setDatabaseName(GetMainDatabaseName());
        m_query.SQL().Add(QStringLiteral("select l_id, vc_code from tkeyrows order by l_id"));
    }
    TQMQuery m_query;
};

TEST_F(SysPublicKeyFieldsTest, KeysOfTheCurrentRecord) {
    // The list starts with a stale entry to prove that a call on a closed dataset clears it, so a
    // caller cannot go on with keys of an earlier record.
    TKeyFields keys{{QStringLiteral("stale"), QStringLiteral("x")}};
    GetKeyFieldValues(&m_query, QStringLiteral("l_id;vc_code"), keys);
    EXPECT_TRUE(keys.empty()) << "closed dataset";

    m_query.Open();
    // Moves to the second record, so that the expected 2 and b show that the current record is
    // read and not simply the first.
    m_query.Next();
    GetKeyFieldValues(&m_query, QStringLiteral("  "), keys);
    EXPECT_TRUE(keys.empty()) << "blank list";
    // The result follows the order of the field list, and values are kept as text, so the number 2
    // comes back as "2".
    GetKeyFieldValues(&m_query, QStringLiteral("l_id;vc_code"), keys);
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].FieldName, "l_id");
    EXPECT_EQ(keys[0].Value, "2");
    EXPECT_EQ(keys[1].FieldName, "vc_code");
    EXPECT_EQ(keys[1].Value, "b");
}

// All given fields must match in the same record. The pair 3 and "a" exists only spread over two
// records, so the cursor stays on record 3 instead of moving to the one with "a". An empty key
// list moves nothing either.
TEST_F(SysPublicKeyFieldsTest, LocateKeyFieldsFindsTheRecord) {
    m_query.Open();
    LocateKeyFields(&m_query, {{QStringLiteral("l_id"), QStringLiteral("3")}, {QStringLiteral("vc_code"), "c"}});
    EXPECT_EQ(m_query.RecNo(), 3);
    LocateKeyFields(&m_query, {{QStringLiteral("l_id"), QStringLiteral("3")}, {QStringLiteral("vc_code"), "a"}});
    EXPECT_EQ(m_query.RecNo(), 3) << "no match leaves the record";
    LocateKeyFields(&m_query, {});
    EXPECT_EQ(m_query.RecNo(), 3);
}

// The comparison respects case unless loCaseInsensitive is passed, so "B" finds the row 'b' only
// with that option.
TEST_F(SysPublicKeyFieldsTest, LocateRecordOptions) {
    m_query.Open();
    EXPECT_FALSE(LocateRecord(m_query, QStringLiteral("vc_code"), {QStringLiteral("B")}));
    EXPECT_TRUE(LocateRecord(m_query, QStringLiteral("vc_code"), {QStringLiteral("B")}, loCaseInsensitive));
    EXPECT_EQ(m_query.RecNo(), 2);
    // Two field names with one value raise; the call does not search by the first field alone.
    EXPECT_THROW(LocateRecord(m_query, QStringLiteral("l_id;vc_code"), {1}), MavuError);
}

} // namespace
