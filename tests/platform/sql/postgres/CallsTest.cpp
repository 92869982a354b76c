// The functions the PostgreSQL emitter calls give Oracle's results on the server.
#include "tests/platform/sql/postgres/PostgresTest.h"

namespace mavu::test {

namespace {

// Evaluates calls of the mavu schema's functions in the server's own SQL and compares each result
// as text. Each test hands expectValues a list of pairs, an expression or a whole SELECT with the
// text it must give, and NULL stands for a null result. The cases do not build on one another,
// except that the date test sets the session's clock before it reads the two functions of the
// current time.
class PostgresCallsTest : public PostgresTest {};

// An empty result is NULL here, so a substr past either end or of length 0 gives NULL. Position 0
// counts as 1, a negative one counts from the end, and fractions are cut: (2.9, 2.9) reads as (2,
// 2) and gives "bc". Positions count characters, not bytes.
TEST_F(PostgresCallsTest, TextFunctionsReturnNullForEmptyText) {
    expectValues(pg(), {
                           {"mavu.substr('abcdef', 0, 2)", "ab"},
                           {"mavu.substr('abcdef', -2)", "ef"},
                           {"mavu.substr('abcdef', 2.9, 2.9)", "bc"},
                           {"mavu.substr('中文字', 2)", "文字"},
                           {"mavu.substr('abc', 5)", "NULL"},
                           {"mavu.substr('abc', -4)", "NULL"},
                           {"mavu.substr('abc', 1, 0)", "NULL"},
                           {"mavu.substr('abc', 1, NULL)", "NULL"},
                           {"mavu.replace('125', '5', NULL)", "12"},
                           {"mavu.replace('125', NULL, 'x')", "125"},
                           {"mavu.replace('55', '5')", "NULL"},
                           {"mavu.regexp_replace('12ab3', '[^0-9]')", "123"},
                           {"mavu.to_char('')", "NULL"},
                       });
}

// The result is a position from the left, even when a negative start searches leftwards. In
// '12325' the 2s stand at 2 and 4: from -1 the first found is 4 and the second 2, while -3 starts
// at the middle 3 and finds 2. Start 0 finds nothing, and a NULL text gives NULL rather than 0.
TEST_F(PostgresCallsTest, InstrCountsOccurrencesAndSearchesBackwards) {
    expectValues(pg(), {
                           {"mavu.instr(',a,b,', ',b,')", "3"},
                           {"mavu.instr('a,b,c', ',', 3)", "4"},
                           {"mavu.instr(',a,b,c', ',', 1, 3)", "5"},
                           {"mavu.instr('12325', '2', -1, 1)", "4"},
                           {"mavu.instr('12325', '2', -1, 2)", "2"},
                           {"mavu.instr('12325', '2', -3, 1)", "2"},
                           {"mavu.instr('abc', 'x', 1)", "0"},
                           {"mavu.instr('abc', 'a', 0)", "0"},
                           {"mavu.instr(NULL, 'x', 1)", "NULL"},
                       });
}

TEST_F(PostgresCallsTest, DatesFollowOracle) {
    // Numbers added to a date are days: 0.5 is twelve hours, div(1, 24) one hour. The difference
    // of two dates is a number too, so date_add must also take two plain numbers: 2 days plus 1
    // gives 3.
    const std::string day = "timestamp '2026-02-28 10:30:00'";
    expectValues(pg(), {
                           {"mavu.date_add(" + day + ", 2)", "2026-03-02 10:30:00"},
                           {"mavu.date_add(0.5, " + day + ")", "2026-02-28 22:30:00"},
                           {"mavu.date_sub(" + day + ", mavu.div(1, 24))", "2026-02-28 09:30:00"},
                           {"mavu.date_sub(" + day + ", timestamp '2026-02-27 22:30:00')", "0.5"},
                           {"mavu.date_add(mavu.date_sub(" + day + ", timestamp '2026-02-26 10:30:00'), 1)", "3"},
                           {"mavu.add_months(" + day + ", 1)", "2026-03-31 10:30:00"}, // a month's last day
                           {"mavu.add_months(timestamp '2026-01-31 08:00:00', 1)", "2026-02-28 08:00:00"},
                           {"mavu.add_months(timestamp '2026-01-15 08:00:00', -2)", "2025-11-15 08:00:00"},
                           {"mavu.last_day(timestamp '2028-02-03 07:00:00')", "2028-02-29 07:00:00"},
                           {"mavu.to_char(" + day + ")", "2026-02-28 10:30:00"},
                           {"mavu.to_char(" + day + ", 'yyyymmdd')", "20260228"},
                           {"mavu.to_date('20261224', 'yyyymmdd')", "2026-12-24 00:00:00"},
                       });
    // SET LOCAL lasts until the transaction ends and has no effect outside one, so the session
    // must be in a transaction here. The quarter second shows that sysdate drops the fraction and
    // systimestamp keeps it.
    ASSERT_EQ(pg().run("SET LOCAL mavu.clock = '2026-12-24 23:30:05.25'"), "");
    expectValues(pg(), {
                           {"mavu.sysdate()", "2026-12-24 23:30:05"},
                           {"mavu.systimestamp()", "2026-12-24 23:30:05.25"},
                       });
}

// Halves round away from zero, and a fractional count of places is cut, so round(-2.345, 2.9)
// rounds to 2 places. mod takes the sign of its first argument and returns it unchanged for a
// divisor of 0. The format '990.99' gives seven characters, one of them for the sign. wm_concat
// skips nulls and empty texts.
TEST_F(PostgresCallsTest, NumbersFollowOracle) {
    expectValues(pg(), {
                           {"mavu.to_char(0.50)", ".5"},
                           {"mavu.to_char(12.5, '990.99')", "  12.50"},
                           {"mavu.to_number(' 12.50')", "12.50"},
                           {"mavu.number(2.345, 10, 2)", "2.35"},
                           {"mavu.number(-2.345, 10, 2)", "-2.35"},
                           {"mavu.number('7.5', 10, 0)", "8"},
                           {"mavu.number_or_null('12')", "12"},
                           {"mavu.number_or_null('1e3')", "1000"},
                           {"mavu.number_or_null('12a')", "NULL"},
                           {"mavu.mod(7, 0)", "7"},
                           {"mavu.mod(-7, 3)", "-1"},
                           {"mavu.power(10, 30)", "1000000000000000000000000000000"},
                           {"mavu.abs('-3')", "3"},
                           {"mavu.round(2.5)", "3"},
                           {"mavu.round(-2.345, 2.9)", "-2.35"},
                           {"mavu.nvl2(NULL::integer, 'a', 'b')", "b"},
                           {"mavu.nvl2(0, 'a', 'b')", "a"},
                           {"SELECT mavu.wm_concat(v) FROM (VALUES ('a'), (NULL), (''), ('b')) t(v)", "a,b"},
                           {"SELECT mavu.wm_concat(v) FROM (VALUES (NULL::text)) t(v)", "NULL"},
                       });
}

} // namespace

} // namespace mavu::test
