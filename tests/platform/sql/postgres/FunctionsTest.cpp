// The mavu functions on the server give Oracle's results.
#include "tests/platform/sql/postgres/PostgresTest.h"

namespace mavu::test {

namespace {

// Adds nothing to the base fixture; the name only groups these tests into a suite of their own.
class PostgresFunctionsTest : public PostgresTest {};

// A single blank is not empty and survives. concat drops NULL and empty operands and gives NULL
// when nothing is left.
TEST_F(PostgresFunctionsTest, EmptyTextIsNull) {
    expectValues(pg(), {
                           {"mavu.nonempty('')", "NULL"},
                           {"mavu.nonempty(' ')", " "},
                           {"mavu.concat('a', NULL, 'b')", "ab"},
                           {"mavu.concat(NULL, '')", "NULL"},
                           {"mavu.concat('中', '1')", "中1"},
                       });
}

// In GBK 'ab中文' is 1 + 1 + 2 + 2 = 6 bytes, where UTF-8 would give 8, so a plain byte count of
// UTF-8 text does not pass here.
TEST_F(PostgresFunctionsTest, LengthbCountsGbkBytes) {
    expectValues(pg(), {
                           {"mavu.lengthb('ab中文')", "6"},
                           {"mavu.lengthb('ab¥£')", "6"}, // signs GBK cannot encode count two
                           {"mavu.lengthb('€1')", "2"},   // the euro sign is GBK's one-byte 0x80
                           {"mavu.lengthb('')", "NULL"},
                           {"mavu.lengthb(NULL)", "NULL"},
                       });
}

// The limit is 38 significant digits, not decimal places: 10000000000 / 3 has ten digits before
// the point and 28 after it. The average leaves NULL rows out of sum and count alike, so (1 + 2 +
// 2) / 3 is expected.
TEST_F(PostgresFunctionsTest, DivisionAndAverageKeep38Digits) {
    expectValues(pg(), {
                           {"mavu.div(7, 2)", "3.5"},
                           {"mavu.div(1, 3)", "0.33333333333333333333333333333333333333"},
                           {"mavu.div(2, 3)", "0.66666666666666666666666666666666666667"},
                           {"mavu.div(10000000000, 3)", "3333333333.3333333333333333333333333333"},
                           {"mavu.div(0.3, 0.1)", "3"},
                           {"mavu.div(-1, 8)", "-0.125"},
                           {"mavu.div(NULL, 8)", "NULL"},
                           {"SELECT mavu.avg(v) FROM (VALUES (1), (2), (2), (NULL)) t(v)",
                            "1.6666666666666666666666666666666666667"},
                           {"SELECT mavu.avg(v) FROM (VALUES (NULL::numeric)) t(v)", "NULL"},
                       });
    // Stands last because the error aborts the test's transaction, and the server then refuses
    // further statements until the rollback in TearDown.
    EXPECT_EQ(pg().run("SELECT mavu.div(1, 0)"), "division by zero");
}

// Days may be fractions: 1.5 is 36 hours, so the 24th at 10:00 becomes the 25th at 22:00. div(1,
// 24) is itself rounded, yet the sum must land on the full second 11:00:00. days_between subtracts
// its second date from its first, hence -1 when the first is a day earlier.
TEST_F(PostgresFunctionsTest, DatesMoveByDaysAndTheirDifferenceIsExact) {
    const std::string day = "timestamp '2026-12-24 10:00:00'";
    expectValues(pg(), {
                           {"mavu.add_days(" + day + ", 1.5)", "2026-12-25 22:00:00"},
                           {"mavu.add_days(" + day + ", mavu.div(1, 24))", "2026-12-24 11:00:00"},
                           {"mavu.add_days(" + day + ", -0.25)", "2026-12-24 04:00:00"},
                           {"mavu.sub_days(" + day + ", 1)", "2026-12-23 10:00:00"},
                           {"mavu.sub_days(" + day + ", NULL)", "NULL"},
                           {"mavu.days_between(timestamp '2026-12-25 22:00:00', " + day + ")", "1.5"},
                           {"mavu.days_between(timestamp '2026-12-24 18:00:00', " + day + ")",
                            "0.33333333333333333333333333333333333333"},
                           {"mavu.days_between(timestamp '2026-12-23 10:00:00', " + day + ")", "-1"},
                       });
}

// A whole number such as 100 keeps its zeros; only those after the point go. One NULL argument
// makes greatest and least NULL, unlike PostgreSQL's own GREATEST and LEAST, which skip NULLs.
TEST_F(PostgresFunctionsTest, NumberTextAndExtremesFollowOracle) {
    expectValues(pg(), {
                           {"mavu.number_text(0.50)", ".5"},
                           {"mavu.number_text(-0.25)", "-.25"},
                           {"mavu.number_text(12.3400)", "12.34"},
                           {"mavu.number_text(100)", "100"},
                           {"mavu.number_text(0.000)", "0"},
                           {"mavu.greatest(1, NULL, 3)", "NULL"},
                           {"mavu.greatest(1, 5, 3)", "5"},
                           {"mavu.least(2, 1.5)", "1.5"},
                           {"mavu.least('b', 'a', 'c')", "a"},
                           {"mavu.greatest('B', 'a')", "a"}, // code-point order
                           {"mavu.least('b', NULL)", "NULL"},
                       });
}

// 24 December 2026 is a Thursday, so next_day for 'thu' moves a full week and keeps the time.
// months_between gives 1 for two month ends; for other days the difference counts in 31sts, as in
// -1 + (1 - 16) / 31 = -1.4838.
TEST_F(PostgresFunctionsTest, MonthsAndWeekdaysFollowOracle) {
    const std::string eve = "timestamp '2026-12-24 10:30:00'";
    // 99999999999.99999999 squared has 22 digits before the point and 16 after, 38 in all, and
    // stays exact; one more decimal in a factor makes 39, so the final 1 is rounded away. lpad's
    // huge length is cut to 4000 characters.
    expectValues(
        pg(),
        {
            {"mavu.next_day(" + eve + ", 'thu')", "2026-12-31 10:30:00"},
            {"mavu.next_day(" + eve + ", ' Friday ')", "2026-12-25 10:30:00"},
            {"mavu.next_day(" + eve + ", '星期天')", "2026-12-27 10:30:00"},
            {"mavu.next_day(NULL, 'mon')", "NULL"},
            {"mavu.months_between(timestamp '2026-02-28', timestamp '2026-01-31')", "1"},
            {"mavu.months_between(timestamp '2026-01-01', timestamp '2026-02-16')",
             "-1.483870967741935483870967741935483871"},
            {"mavu.add_months(timestamp '2024-02-29 08:00:00', 12)", "2025-02-28 08:00:00"},
            {"mavu.lpad('abc', 1e300, 'x') = repeat('x', 3997) || 'abc'", "true"},
            {"mavu.rpad('abc', 0)", "NULL"},
            {"mavu.mul(99999999999999999999, 99999999999999999)", "9999999999999999899900000000000000001"},
            {"mavu.mul(1.1111111111111111111, 1.1111111111111111111)", "1.2345679012345679012098765432098765432"},
            // on both sides of the products that need no rounding, and across powers of ten
            {"mavu.mul(99999999999.99999999, 99999999999.99999999)", "9999999999999999998000.0000000000000001"},
            {"mavu.mul(99999999999.999999999, 99999999999.99999999)", "9999999999999999998900"},
            {"mavu.mul(2.50, 4.0)", "10"},
            {"mavu.mul(-0.1, 0.1)", "-0.01"},
            {"mavu.mul(NULL, 2)", "NULL"},
            {"mavu.div(1, 9999999999999999999999999999999999999999)", "0.0000000000000000000000000000000000000001"},
            {"mavu.div(99999999999999999999999999999999999999999, 10)", "10000000000000000000000000000000000000000"},
        });
}

TEST_F(PostgresFunctionsTest, ValuesBeyondNumberAndDateAreOraclesErrors) {
    // A refusal reached only in a row that needs it: the first statement, of a constant in range, runs.
    EXPECT_EQ(pg().run("SELECT mavu.add_days(d, 1) FROM (VALUES (timestamp '9999-12-30')) v(d)"), "");
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"mavu.add_days(timestamp '9999-12-31', 1)", "ORA-01841"},
        {"mavu.add_months(timestamp '9999-12-01', 1)", "ORA-01841"},
        {"mavu.next_day(timestamp '2026-12-24', 'someday')", "ORA-01846"},
        {"mavu.mul(1e100, 1e100)", "ORA-01426"},
        {"mavu.exp(1000)", "ORA-01426"},
    };
    for (const auto& [expression, code] : cases) { // the fixture's transaction goes on after each refusal
        // PostgreSQL rejects statements after an error until a rollback. Without the savepoint the
        // second case would report the aborted transaction instead of its own code.
        ASSERT_EQ(pg().run("SAVEPOINT refusal"), "");
        const std::string message = pg().run("SELECT " + expression);
        // run returns an empty text on success, so an expression that yields a value instead of an
        // error fails here too.
        EXPECT_NE(message.find(code), std::string::npos) << expression << ": " << message;
        ASSERT_EQ(pg().run("ROLLBACK TO SAVEPOINT refusal"), "");
    }
}

} // namespace

} // namespace mavu::test
