/*
 * Runs the ora_ SQL functions inside an in-memory database and compares each result, written as
 * text, with an expected text. A case travels from its table through evaluate(), which prepares
 * and steps a one-row select, to render(), which makes the SQL type of the result visible. Errors
 * become text as well, so failures are tested in the same tables as values. SetUp fixes the clock
 * and fills a small table before each case, so results depend neither on the time of day nor on
 * other cases.
 */
#include <charconv>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/sql/Database.h"
#include "tests/support/LabelledCase.h"

namespace {

/// One case: an expression of the backend's own dialect and what it gives, written as
/// 'text' for a text, digits for an integer, a number with a point or exponent for a real,
/// NULL, or "ERROR: <message>".
struct Case {
    // Only "select " is put before it, so it may bring its own from clause, as the regexp case
    // that reads t does.
    const char* expression;
    const char* expected;
};

// GoogleTest finds this by its name and parameter type and prints the expression instead of the
// raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.expression;
}

constexpr auto byExpression = testsupport::byText<&Case::expression>;

// Looks at the first column alone and keeps the types apart: the integer 2 gives 2, the real 2
// gives 2.0 and the text gives '2'. A function that returns the right value with the wrong type
// therefore fails its case.
std::string render(const mavu::sql::NativeStatement& stmt) {
    switch (stmt.type(0)) {
    case mavu::sql::Value::Type::Null:
        return "NULL";
    case mavu::sql::Value::Type::Integer:
        return std::to_string(stmt.integer(0));
    case mavu::sql::Value::Type::Real: {
        // The shortest form that reads back as the same double needs at most 24 characters, so the
        // buffer suffices and the error code is not looked at.
        char buffer[32];
        // std::to_chars writes no terminating zero, so the string is built from the start and end
        // pointers.
        std::string text(buffer, std::to_chars(buffer, buffer + sizeof buffer, stmt.real(0)).ptr);
        // A real such as 2451545 comes without a point and gets ".0" added; 1e+30 already has its
        // exponent and stays as it is.
        return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
    }
    case mavu::sql::Value::Type::Text:
        break;
    }
    return "'" + std::string(stmt.text(0)) + "'";
}

class OracleFunctionsTest : public testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        // The milliseconds tell the two clocks apart: ora_sysdate() must drop the .123 and
        // ora_systimestamp() must keep it. The date is a Thursday and day 64 of its year, which
        // the formatting cases rely on.
        m_db.setClock([] { return QDateTime(QDate(2026, 3, 5), QTime(9, 7, 3, 123)); });
        // The columns have no declared type, so v keeps texts, a real, an integer and a NULL side
        // by side just as inserted. The values of o give the rows a fixed order for the aggregate
        // cases, and rows 2 and 5 hold the NULL and the empty text.
        m_db.executeNative("create table t(g, v, o);"
                           "insert into t values (1, 'b', 1), (1, NULL, 2), (2, 1.5, 3), (1, 'a', 4),"
                           " (2, '', 5), (1, 10, 6);");
    }

    /// The expression selected untranslated, so that each function is called as written.
    std::string evaluate(const std::string& expression) {
        // Held by pointer because the statement is created inside one try block but is stepped and
        // read after it.
        std::unique_ptr<mavu::sql::NativeStatement> stmt;
        try {
            stmt = std::make_unique<mavu::sql::NativeStatement>(m_db.prepareNative("select " + expression));
        } catch (const mavu::sql::SqlError& e) {
            // Failing to prepare has its own prefix, which no expected text uses, so an unknown
            // function or a syntax error cannot pass for an error that the function itself raised.
            return "PREPARE: " + e.message().toStdString();
        }
        // The functions run while the statement is stepped, so their ORA- errors arrive here.
        try {
            if (!stmt->step())
                return "ERROR: no row";
        } catch (const mavu::sql::SqlError& e) {
            return "ERROR: " + e.message().toStdString();
        }
        return render(*stmt);
    }

    mavu::sql::Database m_db{QStringLiteral(":memory:")};
};

TEST_P(OracleFunctionsTest, evaluates) {
    EXPECT_EQ(evaluate(GetParam().expression), GetParam().expected);
}

// NULL and the empty text add nothing, and if nothing is left the result is NULL. Numbers are
// joined in their Oracle text form, so 0.25 contributes .25 and the third case reads x, 1.5, 10,
// .25.
INSTANTIATE_TEST_SUITE_P(Concat, OracleFunctionsTest,
                         testing::Values(Case{"ora_concat('a', NULL, 'b')", "'ab'"},
                                         Case{"ora_concat(NULL, '')", "NULL"},
                                         Case{"ora_concat('x', 1.5, 10, 0.25)", "'x1.510.25'"},
                                         Case{"ora_concat('a')", "ERROR: ORA-00909: invalid number of arguments"}),
                         byExpression);

// A negative start counts from the end and searches towards the front: in 'abcabc' -3 is position
// 4, and the nearest 'bc' starting there or before it is at 2. Matches may overlap, so the second
// 'aa' in 'aaaa' is at 2. Positions count characters, not bytes. A start of 0 simply finds
// nothing, but an occurrence of 0 is an error.
INSTANTIATE_TEST_SUITE_P(
    Instr, OracleFunctionsTest,
    testing::Values(Case{"ora_instr('abcabc', 'bc')", "2"}, Case{"ora_instr('abcabc', 'bc', 3)", "5"},
                    Case{"ora_instr('abcabc', 'bc', 1, 2)", "5"}, Case{"ora_instr('abcabc', 'bc', 1, 3)", "0"},
                    Case{"ora_instr('abcabc', 'bc', -1)", "5"}, Case{"ora_instr('abcabc', 'bc', -1, 2)", "2"},
                    Case{"ora_instr('abcabc', 'bc', -3)", "2"}, Case{"ora_instr('abcabc', 'bc', -7)", "0"},
                    Case{"ora_instr('aaaa', 'aa', 1, 2)", "2"}, Case{"ora_instr('abc', 'b', 0)", "0"},
                    Case{"ora_instr('abc', 'x')", "0"}, Case{"ora_instr(',1,22,', ',22,')", "3"},
                    Case{"ora_instr('基金代码基金', '基金', 2)", "5"}, Case{"ora_instr(12345, 34)", "3"},
                    Case{"ora_instr('abc', '')", "NULL"}, Case{"ora_instr(NULL, 'a')", "NULL"},
                    Case{"ora_instr('abc', 'b', 1, NULL)", "NULL"},
                    Case{"ora_instr('abc', 'b', 1, 0)", "ERROR: ORA-01428: argument '0' is out of range"}),
    byExpression);

// A start of 0 acts as 1, and a negative one counts from the end, so -3 with length 2 gives 'de'.
// A start outside the text or a length below 1 gives NULL, not an empty text. Fractions are cut
// off, not rounded: 2.9 and 1.9 act as 2 and 1 and give 'b'.
INSTANTIATE_TEST_SUITE_P(
    Substr, OracleFunctionsTest,
    testing::Values(Case{"ora_substr('abcdef', 0, 2)", "'ab'"}, Case{"ora_substr('abcdef', 1, 2)", "'ab'"},
                    Case{"ora_substr('abcdef', 3)", "'cdef'"}, Case{"ora_substr('abcdef', -2)", "'ef'"},
                    Case{"ora_substr('abcdef', -3, 2)", "'de'"}, Case{"ora_substr('abcdef', 4, 100)", "'def'"},
                    Case{"ora_substr('abcdef', 7)", "NULL"}, Case{"ora_substr('abcdef', -7)", "NULL"},
                    Case{"ora_substr('abcdef', 2, 0)", "NULL"}, Case{"ora_substr('abcdef', 2, -1)", "NULL"},
                    Case{"ora_substr('abcdef', 2.9, 1.9)", "'b'"}, Case{"ora_substr('abcdef', '3', '2')", "'cd'"},
                    Case{"ora_substr('基金代码', 2, 2)", "'金代'"}, Case{"ora_substr(20260305, 5)", "'0305'"},
                    Case{"ora_substr(NULL, 1)", "NULL"}, Case{"ora_substr('abc', 1, NULL)", "NULL"},
                    Case{"ora_substr('abc', 'x')", "ERROR: ORA-01722: invalid number"}),
    byExpression);

// A number is measured by its text, so 12.50 is '12.5' and has 4 characters. The byte length
// counts two for a Chinese character, not the three it takes in UTF-8, so 'a基' gives 3.
INSTANTIATE_TEST_SUITE_P(Lengths, OracleFunctionsTest,
                         testing::Values(Case{"ora_length('基金a')", "3"}, Case{"ora_length(12.50)", "4"},
                                         Case{"ora_length('')", "NULL"}, Case{"ora_length(NULL)", "NULL"},
                                         Case{"ora_lengthb('基金')", "4"}, Case{"ora_lengthb('a基')", "3"},
                                         Case{"ora_lengthb('')", "NULL"}),
                         byExpression);

// Replacing does not look again at what it inserted, so 'aa' with 'a' turned into 'aa' ends at
// four letters. In translate, a character without a counterpart is removed: the backslash maps to
// itself and the digits to nothing, which leaves 'abc' of 'a1b22c3'. For a character listed twice
// the first mapping counts, so 'aba' gives 'xbx'. A result with nothing left is NULL.
INSTANTIATE_TEST_SUITE_P(
    ReplaceTranslate, OracleFunctionsTest,
    testing::Values(Case{"ora_replace('a-b-c', '-')", "'abc'"}, Case{"ora_replace('a-b-c', '-', '+')", "'a+b+c'"},
                    Case{"ora_replace('aa', 'a', 'aa')", "'aaaa'"}, Case{"ora_replace('abc', NULL, 'x')", "'abc'"},
                    Case{"ora_replace('aaa', 'a')", "NULL"}, Case{"ora_replace(NULL, 'a')", "NULL"},
                    Case{"ora_translate('a1b22c3', '\\1234567890', '\\')", "'abc'"},
                    Case{"ora_translate('abc', 'ab', 'x')", "'xc'"}, Case{"ora_translate('aba', 'aa', 'xy')", "'xbx'"},
                    Case{"ora_translate('基金', '基', 'J')", "'J金'"}, Case{"ora_translate('abc', 'abc', 'a')", "'a'"},
                    Case{"ora_translate('123', '0123456789', '\\')", "NULL"},
                    Case{"ora_translate('abc', 'a', NULL)", "NULL"}),
    byExpression);

// C++ halves the backslashes first, so the function sees \2\10 in the fourth case. A reference has
// a single digit, so this means group 2, group 1 and a literal 0: a1 becomes 1a0 and b2 becomes
// 2b0. A doubled backslash in the replacement stands for one. The case with v passes a stored
// real, whose text 1.5 becomes '#.#'.
INSTANTIATE_TEST_SUITE_P(
    RegexpReplace, OracleFunctionsTest,
    testing::Values(Case{"ora_regexp_replace('F00123x', '[^0-9]')", "'00123'"},
                    Case{"ora_regexp_replace('2026-03-05', '(\\d+)-(\\d+)-(\\d+)', '\\3/\\2/\\1')", "'05/03/2026'"},
                    Case{"ora_regexp_replace('abc', 'b', '[\\\\]')", "'a[\\]c'"},
                    Case{"ora_regexp_replace('a1b2', '([a-z])([0-9])', '\\2\\10')", "'1a02b0'"},
                    Case{"ora_regexp_replace('abc', NULL, 'x')", "'abc'"},
                    Case{"ora_regexp_replace('abc', '[a-c]')", "NULL"},
                    Case{"ora_regexp_replace(v, '[0-9]', '#') from t where o = 3", "'#.#'"},
                    Case{"ora_regexp_replace('abc', '(')", "ERROR: ORA-12722: regular expression internal error"}),
    byExpression);

// Both functions cut a text that is too long at its right end, so even ora_lpad keeps 'abc' of
// 'abcdef'. The filler is repeated and cut to fit: three places filled from 'xy' give 'xyx' on
// either side. Width counts characters here, one for a Chinese character, unlike ora_lengthb. The
// case functions must also change letters outside ASCII.
INSTANTIATE_TEST_SUITE_P(
    PadCase, OracleFunctionsTest,
    testing::Values(Case{"ora_lpad('7', 4, '0')", "'0007'"}, Case{"ora_lpad('12', '4', '0')", "'0012'"},
                    Case{"ora_lpad('abcdef', 3)", "'abc'"}, Case{"ora_rpad('abcdef', 3)", "'abc'"},
                    Case{"ora_lpad('ab', 5, 'xy')", "'xyxab'"}, Case{"ora_rpad('ab', 5, 'xy')", "'abxyx'"},
                    Case{"ora_lpad('ab', 4)", "'  ab'"}, Case{"ora_rpad('基', 3, '金')", "'基金金'"},
                    Case{"ora_lpad('ab', 0)", "NULL"}, Case{"ora_rpad('ab', 3, NULL)", "NULL"},
                    Case{"ora_lpad('', 3, 'x')", "NULL"}, Case{"ora_upper('Ωmega ab')", "'ΩMEGA AB'"},
                    Case{"ora_lower('ÀB')", "'àb'"}, Case{"ora_upper(1.5)", "'1.5'"}, Case{"ora_lower(NULL)", "NULL"}),
    byExpression);

// The first argument decides how all are compared. In (1, '10', 9) it is a number, so '10' counts
// as ten and wins; in ('1', '10', '9') it is a text, so '9' wins. For the same reason 'x' after a
// 1 is an error, while a 1 after 'a' is not. A single NULL or empty text makes the result NULL.
// ora_nvl2 treats the empty text as NULL but 0 as a value.
INSTANTIATE_TEST_SUITE_P(Comparison, OracleFunctionsTest,
                         testing::Values(Case{"ora_greatest(1, 3, 2)", "3"}, Case{"ora_greatest(1, '10', 9)", "10"},
                                         Case{"ora_greatest('1', '10', '9')", "'9'"},
                                         Case{"ora_greatest('a', 1)", "'a'"}, Case{"ora_greatest(2.5, 2)", "2.5"},
                                         Case{"ora_greatest(5)", "5"}, Case{"ora_least(2, '1.5')", "1.5"},
                                         Case{"ora_least('b', 'a', 'c')", "'a'"}, Case{"ora_least(3, 2, 3.0)", "2"},
                                         Case{"ora_greatest(1, NULL)", "NULL"}, Case{"ora_least('a', '')", "NULL"},
                                         Case{"ora_greatest(1, 'x')", "ERROR: ORA-01722: invalid number"},
                                         Case{"ora_nvl2(NULL, 'a', 'b')", "'b'"}, Case{"ora_nvl2('', 'a', 'b')", "'b'"},
                                         Case{"ora_nvl2(0, 'a', 'b')", "'a'"}, Case{"ora_nvl2('x', '', 'b')", "NULL"}),
                         byExpression);

// A whole result comes back as an integer whatever its spelling, so '1e3' gives 1000 and '2.0'
// gives 2, with no ".0" from render(). Group commas are accepted only with a format that has them.
// A NULL format makes the result NULL.
INSTANTIATE_TEST_SUITE_P(ToNumber, OracleFunctionsTest,
                         testing::Values(Case{"ora_to_number('12')", "12"}, Case{"ora_to_number(' -3.50 ')", "-3.5"},
                                         Case{"ora_to_number('.5')", "0.5"}, Case{"ora_to_number('+7')", "7"},
                                         Case{"ora_to_number('1e3')", "1000"}, Case{"ora_to_number('2.0')", "2"},
                                         Case{"ora_to_number(12.5)", "12.5"}, Case{"ora_to_number(7)", "7"},
                                         Case{"ora_to_number('1,234.5', '9,999.9')", "1234.5"},
                                         Case{"ora_to_number('0012', '0000')", "12"}, Case{"ora_to_number('')", "NULL"},
                                         Case{"ora_to_number(NULL)", "NULL"}, Case{"ora_to_number('1', NULL)", "NULL"},
                                         Case{"ora_to_number('1,234')", "ERROR: ORA-01722: invalid number"},
                                         Case{"ora_to_number('abc')", "ERROR: ORA-01722: invalid number"}),
                         byExpression);

// A format reserves a column for the sign, so '990.99' gives seven characters and 5.5 is padded to
// '   5.50'. Rounding comes before the width check: 999.996 becomes 1000.00, which needs a fourth
// whole digit, and the field fills with seven '#'. Halves round away from zero, and a value that
// rounds to zero loses its minus, as -0.001 does. The fm prefix drops the padding and trailing
// zeros but keeps the point, so 5 in 'fm999.99' is '5.'.
INSTANTIATE_TEST_SUITE_P(
    ToCharNumber, OracleFunctionsTest,
    testing::Values(Case{"ora_to_char(100)", "'100'"}, Case{"ora_to_char(100.0)", "'100'"},
                    Case{"ora_to_char(0.5)", "'.5'"}, Case{"ora_to_char(-0.25)", "'-.25'"},
                    Case{"ora_to_char(0.1 + 0.2)", "'.3'"}, Case{"ora_to_char(1e20)", "'100000000000000000000'"},
                    Case{"ora_to_char('abc')", "'abc'"}, Case{"ora_to_char(NULL)", "NULL"},
                    Case{"ora_to_char(5.5, '990.99')", "'   5.50'"}, Case{"ora_to_char(12.345, '990.99')", "'  12.35'"},
                    Case{"ora_to_char(0.5, '990.99')", "'   0.50'"}, Case{"ora_to_char(-5.5, '990.99')", "'  -5.50'"},
                    Case{"ora_to_char(7.25, 990.99)", "'   7.25'"}, Case{"ora_to_char('12.5', '990.99')", "'  12.50'"},
                    Case{"ora_to_char(93015, 'fm000000')", "'093015'"}, Case{"ora_to_char(5, '0999')", "' 0005'"},
                    Case{"ora_to_char(1234.5, '9,999.9')", "' 1,234.5'"}, Case{"ora_to_char(12, '9G999')", "'    12'"},
                    Case{"ora_to_char(1234, '99')", "'###'"}, Case{"ora_to_char(999.996, '990.99')", "'#######'"},
                    Case{"ora_to_char(0.5, '999.99')", "'    .50'"}, Case{"ora_to_char(0, '999')", "'   0'"},
                    Case{"ora_to_char(5, 'fm999.99')", "'5.'"}, Case{"ora_to_char(5.5, 'FM990.99')", "'5.5'"},
                    Case{"ora_to_char(0.005, '0.99')", "' 0.01'"}, Case{"ora_to_char(-0.005, '0.99')", "'-0.01'"},
                    Case{"ora_to_char(-0.001, '0.99')", "' 0.00'"}, Case{"ora_to_char(2.5, '9')", "' 3'"},
                    Case{"ora_to_char(5, 'S99')", "' +5'"}, Case{"ora_to_char(-5, '99S')", "' 5-'"},
                    Case{"ora_to_char(12, '$999')", "'  $12'"}, Case{"ora_to_char(0, 'B999')", "'    '"},
                    Case{"ora_to_char(0.5, 'B9.99D')", "ERROR: ORA-01821: date format not recognized"},
                    Case{"ora_to_char('x', '999')", "ERROR: ORA-01722: invalid number"},
                    Case{"ora_to_char(1, NULL)", "NULL"}),
    byExpression);

// The offsets move 09:07:03 to the edges of the 12-hour clock: three hours less two minutes later
// is 12:05 PM, and nine hours and two minutes earlier is 00:05, written 12:05 AM. The am or pm in
// the format sets only the letter case; the time decides which one is written. Month is padded to
// nine characters, and a second fm turns the padding back on, hence '5.3.2026 03'. ora_sysdate()
// is a Julian day in whole seconds, ora_systimestamp() a text with six decimals.
INSTANTIATE_TEST_SUITE_P(
    ToCharDate, OracleFunctionsTest,
    testing::Values(Case{"ora_to_char(ora_sysdate(), 'yyyy-mm-dd hh24:mi:ss')", "'2026-03-05 09:07:03'"},
                    Case{"ora_to_char(ora_sysdate(), 'yyyymmdd')", "'20260305'"},
                    Case{"ora_to_char(ora_sysdate(), 'hh24miss')", "'090703'"},
                    Case{"ora_to_char(ora_sysdate(), 'YYYY/MM/DD HH12:MI:SS AM')", "'2026/03/05 09:07:03 AM'"},
                    Case{"ora_to_char(ora_sysdate() + 5.0 / 24, 'hh:mi pm')", "'02:07 pm'"},
                    Case{"ora_to_char(ora_sysdate() - 9.5 / 24, 'hh12 hh24 AM')", "'11 23 PM'"},
                    Case{"ora_to_char(ora_sysdate() + 3 / 24.0 - 2 / 1440.0, 'hh12:mi hh24 AM')", "'12:05 12 PM'"},
                    Case{"ora_to_char(ora_sysdate() - 9 / 24.0 - 2 / 1440.0, 'hh12:mi hh24 AM')", "'12:05 00 AM'"},
                    Case{"ora_to_char(ora_sysdate(), 'yy;yyy;y')", "'26;026;6'"},
                    Case{"ora_to_char(ora_sysdate(), 'Mon,MON,mon')", "'Mar,MAR,mar'"},
                    Case{"ora_to_char(ora_sysdate(), 'Month\"|\"')", "'March    |'"},
                    Case{"ora_to_char(ora_sysdate(), 'fmMONTH dd, hh24')", "'MARCH 5, 9'"},
                    Case{"ora_to_char(ora_sysdate(), 'fmdd.mm.fmyyyy mm')", "'5.3.2026 03'"},
                    Case{"ora_to_char(ora_sysdate(), 'ddd d sssss')", "'064 5 32823'"},
                    Case{"ora_to_char(ora_sysdate(), '\"Q\"yyyy')", "'Q2026'"},
                    Case{"ora_to_char(ora_systimestamp(), 'yyyymmddhh24missff6')", "'20260305090703123000'"},
                    Case{"ora_to_char(ora_systimestamp(), 'ss.ff3 ff')", "'03.123 123000'"},
                    Case{"ora_to_char('2026-03-05 09:07:03.123456', 'hh24:mi:ss.ff6 ff9')",
                         "'09:07:03.123456 123456000'"},
                    Case{"ora_to_char(ora_sysdate(), 'yyyy-mm-dd xx')", "ERROR: ORA-01821: date format not recognized"},
                    Case{"ora_systimestamp()", "'2026-03-05 09:07:03.123000'"},
                    Case{"ora_sysdate()", "2461104.8798958333"}),
    byExpression);

// Parts that the format leaves out are filled in: the time becomes midnight, and a time alone
// falls on the first day of the clock's month. A plain separator matches another one, so 2026/3/5
// fits 'yyyy-mm-dd', but quoted text must match exactly. In the nested case ora_to_number turns
// '090703' into 90703, and 'fm000000' puts the lost zero back before the parts are joined. The
// errors tell a day that no month has, such as 32, from one that this month lacks, such as 29
// February 2026.
INSTANTIATE_TEST_SUITE_P(
    ToDate, OracleFunctionsTest,
    testing::Values(
        Case{"ora_to_char(ora_to_date('20260305090703', 'yyyymmddhh24miss'), 'yyyy-mm-dd hh24:mi:ss')",
             "'2026-03-05 09:07:03'"},
        Case{"ora_to_char(ora_to_date('2026-03-05', 'yyyy-mm-dd'), 'yyyy-mm-dd hh24:mi:ss')", "'2026-03-05 00:00:00'"},
        Case{"ora_to_char(ora_to_date(20260305, 'yyyymmdd'), 'yyyy-mm-dd')", "'2026-03-05'"},
        Case{"ora_to_char(ora_to_date('2026-03-05 23:59:59', 'yyyy-mm-dd hh24:mi:ss'), 'hh24:mi:ss')", "'23:59:59'"},
        Case{"ora_to_char(ora_to_date('2026-03-05 12:30:00'), 'yyyymmddhh24miss')", "'20260305123000'"},
        Case{"ora_to_char(ora_to_date('2026/3/5', 'yyyy-mm-dd'), 'yyyymmdd')", "'20260305'"},
        Case{"ora_to_char(ora_to_date('05-mar-2026', 'DD-MON-YYYY'), 'yyyymmdd')", "'20260305'"},
        Case{"ora_to_char(ora_to_date('5 MARCH 26', 'dd month yy'), 'yyyymmdd')", "'20260305'"},
        Case{"ora_to_char(ora_to_date('0307 pm', 'hhmi am'), 'yyyy-mm-dd hh24:mi')", "'2026-03-01 15:07'"},
        Case{"ora_to_char(ora_to_date('2026 064 32823', 'yyyy ddd sssss'), 'yyyy-mm-dd hh24:mi:ss')",
             "'2026-03-05 09:07:03'"},
        Case{"ora_to_date('2000-01-01 12:00:00')", "2451545.0"},
        Case{
            "ora_to_date(ora_to_char(ora_sysdate(), 'yyyy-mm-dd hh24:mi:ss'), 'yyyy-mm-dd hh24:mi:ss') = ora_sysdate()",
            "1"},
        Case{"ora_to_char(ora_to_date(ora_concat(ora_to_char(20260305), ora_to_char(ora_to_number("
             "ora_to_char(ora_sysdate(), 'hh24miss')), 'fm000000')), 'yyyymmddhh24miss'), 'yyyy-mm-dd hh24:mi:ss')",
             "'2026-03-05 09:07:03'"},
        Case{"ora_to_date(NULL, 'yyyy')", "NULL"}, Case{"ora_to_date('2026', NULL)", "NULL"},
        Case{"ora_to_date('2026-13-01', 'yyyy-mm-dd')", "ERROR: ORA-01843: not a valid month"},
        Case{"ora_to_date('2026-xx-01', 'yyyy-mon-dd')", "ERROR: ORA-01843: not a valid month"},
        Case{"ora_to_date('2026-01-32', 'yyyy-mm-dd')",
             "ERROR: ORA-01847: day of month must be between 1 and last day of month"},
        Case{"ora_to_date('2026-02-29', 'yyyy-mm-dd')", "ERROR: ORA-01839: date not valid for month specified"},
        Case{"ora_to_date('2026x03', 'yyyy\"-\"mm')", "ERROR: ORA-01861: literal does not match format string"},
        Case{"ora_to_date('2026-03-05x', 'yyyy-mm-dd')",
             "ERROR: ORA-01830: date format picture ends before converting entire input string"},
        Case{"ora_to_date('2026-0a-05', 'yyyy-mm-dd')",
             "ERROR: ORA-01858: a non-numeric character was found where a numeric was expected"},
        Case{"ora_to_date('24:00', 'hh24:mi')", "ERROR: ORA-01850: hour must be between 0 and 23"},
        Case{"ora_to_date('13', 'hh')", "ERROR: ORA-01849: hour must be between 1 and 12"},
        Case{"ora_to_date('10:60', 'hh24:mi')", "ERROR: ORA-01851: minutes must be between 0 and 59"},
        Case{"ora_to_date('0000', 'yyyy')",
             "ERROR: ORA-01841: (full) year must be between -4713 and +9999, and not be 0"},
        Case{"ora_to_date('03.5', 'ss.ff')", "ERROR: ORA-01821: date format not recognized"}),
    byExpression);

// The inner select orders the rows, and the aggregate must join them in the order they arrive.
// NULL and the empty text are left out without leaving a comma, so six rows give four entries. The
// grouped case needs separate state for each group: group 1 collects b,a,10 and group 2 only 1.5.
// With nothing to join, or no rows at all, the result is NULL.
INSTANTIATE_TEST_SUITE_P(
    WmConcat, OracleFunctionsTest,
    testing::Values(Case{"(select ora_wm_concat(v) from (select v from t order by o))", "'b,1.5,a,10'"},
                    Case{"(select ora_wm_concat(v) from (select v from t order by o desc))", "'10,a,1.5,b'"},
                    Case{"(select group_concat(c, '|') from (select ora_wm_concat(v) c from (select g, v from t order "
                         "by g, o) group by g))",
                         "'b,a,10|1.5'"},
                    Case{"(select ora_wm_concat(v) from t where o in (2, 5))", "NULL"},
                    Case{"(select ora_wm_concat(v) from t where 0)", "NULL"}),
    byExpression);

} // namespace
