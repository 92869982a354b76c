// The mavu functions on the server give Oracle's results.
#include "tests/sql/postgres/PostgresTest.h"

namespace mavu::test {

namespace {

class PostgresFunctionsTest : public PostgresTest {};

TEST_F(PostgresFunctionsTest, EmptyTextIsNull) {
    expectValues(pg(), {
                           {"mavu.nonempty('')", "NULL"},
                           {"mavu.nonempty(' ')", " "},
                           {"mavu.concat('a', NULL, 'b')", "ab"},
                           {"mavu.concat(NULL, '')", "NULL"},
                           {"mavu.concat('中', '1')", "中1"},
                       });
}

TEST_F(PostgresFunctionsTest, LengthbCountsGbkBytes) {
    expectValues(pg(), {
                           {"mavu.lengthb('ab中文')", "6"},
                           {"mavu.lengthb('ab¥£')", "6"}, // signs GBK cannot encode count two
                           {"mavu.lengthb('€1')", "2"},   // the euro sign is GBK's one-byte 0x80
                           {"mavu.lengthb('')", "NULL"},
                           {"mavu.lengthb(NULL)", "NULL"},
                       });
}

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
    EXPECT_EQ(pg().run("SELECT mavu.div(1, 0)"), "division by zero");
}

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

} // namespace

} // namespace mavu::test
