// What mavusql prints for a statement: rows on standard output, rows changed on standard error.

#include <algorithm>
#include <regex>

#include "tests/apps/mavusql/ShellFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

struct OutputCase : testsupport::LabelledCase {
    const char* sql;
    const char* out; ///< a regular expression
    // Compared as plain text, unlike `out`, so characters such as "." and "(" need no escape here.
    const char* err;
};

class OutputTest : public ShellFixture, public testing::WithParamInterface<OutputCase> {};

TEST_P(OutputTest, PrintsRowsAndReportsChanges) {
    const OutputCase& c = GetParam();
    const Run run = onDatabase({QStringLiteral("-e"), QString::fromUtf8(c.sql)});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // regex_match wants the pattern to cover the whole output, so a missing newline or an extra
    // row fails. The literal outputs are patterns too: tabs, letters and digits stand for
    // themselves, but a "." or "(" added to one would need an escape.
    EXPECT_TRUE(std::regex_match(run.out, std::regex(c.out))) << run.out;
    EXPECT_EQ(run.err, c.err);
}

// Each case gets its own database from SetUp, so the insert does not disturb the others. Adding
// 0.5 to a date adds half a day: 20261224 becomes 2026-12-24 12:00:00. A null leaves its field
// empty but keeps the tab, so null and 'x' print as a tab and "x". A query without rows still
// prints its header, while a change prints nothing on standard output.
INSTANTIATE_TEST_SUITE_P(
    Statements, OutputTest,
    testing::Values(
        OutputCase{{"Sysdate"},
                   "select sysdate from dual",
                   "SYSDATE\n[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}\n",
                   ""},
        OutputCase{{"DateOfANumber"},
                   "select l_init_date, to_date(l_init_date, 'yyyymmdd') + 0.5 noon from tsysteminfo",
                   "l_init_date\tnoon\n20261224\t2026-12-24 12:00:00\n",
                   ""},
        OutputCase{{"ToCharOfADate"},
                   "select to_char(to_date('20261224 093005', 'yyyymmdd hh24miss')) t from dual",
                   "t\n2026-12-24 09:30:05\n",
                   ""},
        OutputCase{{"NullPrintsAsNothing"}, "select null a, 'x' b from dual", "a\tb\n\tx\n", ""},
        OutputCase{{"NoRowsPrintTheHeader"}, "select l_serial_no from tsysparameter where 1 = 0", "l_serial_no\n", ""},
        OutputCase{{"Insert"},
                   "insert into tsysparameter (l_serial_no, vc_value) values (99001, 'a')",
                   "",
                   "1 row inserted.\n"},
        OutputCase{{"Update"},
                   "update tsysparameter set vc_value = vc_value where l_serial_no in (20401, 20402)",
                   "",
                   "2 rows updated.\n"},
        OutputCase{{"DeleteOfNone"}, "delete from tsysparameter where l_serial_no = -1", "", "0 rows deleted.\n"},
        OutputCase{{"BlockReportsItsCompletion"},
                   "begin update tsysparameter set vc_value = vc_value where l_serial_no = 20401; end;",
                   "",
                   "PL/SQL procedure successfully completed.\n"}),
    testsupport::byLabel);

using StreamTest = ShellFixture;

TEST_F(StreamTest, ASelectPrintsItsRowsAsItReadsThem) {
    MAVU_SQLITE_ONLY("the server's rows are read whole: a later row that fails leaves none printed");
    // The second row fails: the first is out by then.
    const Run run = onDatabase(
        {QStringLiteral("-e"), QStringLiteral("select to_number(decode(l_serial_no, 20402, 'x', l_serial_no)) n "
                                              "from tsysparameter where l_serial_no in (20401, 20402)")});
    EXPECT_EQ(run.exitCode, 1);
    // decode leaves 20401 as it is and turns 20402 into 'x', which to_number refuses. The header
    // and the first row stay printed although the run ends with exit code 1.
    EXPECT_EQ(run.out, "n\n20401\n");
    EXPECT_EQ(run.err, "mavusql: ORA-01722: invalid number\n");
}

TEST_F(StreamTest, RefusalsReadAsOraclesErrors) {
    const struct {
        const char* sql;
        const char* err;
        // Defaults to true, so only a case that differs on the server has to say so.
        bool onServer = true; ///< the server holds numbers beyond Oracle NUMBER's range: no overflow there
    } cases[] = {
        {"selec 1 from dual", "mavusql: ORA-00900: invalid SQL statement near \"selec 1 from dual\"\n"},
        {"select power(10, 200) from dual", "mavusql: ORA-01426: numeric overflow\n", false},
    };
    for (const auto& c : cases) {
        // Passes over this one case and goes on with the loop; skipping the whole test would lose
        // the cases that do hold on the server.
        if (testsupport::onServer() && !c.onServer)
            continue;
        const Run run = onDatabase({QStringLiteral("-e"), QString::fromUtf8(c.sql)});
        EXPECT_EQ(run.exitCode, 1) << c.sql;
        // The first message quotes the statement as typed. In the second, power(10, 200) is 1e200,
        // beyond the largest NUMBER of about 1e126.
        EXPECT_EQ(run.err, c.err) << c.sql;
    }
}

TEST_F(StreamTest, TheTranslationEndsItsLine) {
    const Run run =
        onDatabase({QStringLiteral("--translate"), QStringLiteral("-e"), QStringLiteral("select mod(7, 2) from dual")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // One line, ended.
    ASSERT_FALSE(run.out.empty());
    // The assertion before this ends the test on empty output, where back() would be undefined.
    EXPECT_EQ(run.out.back(), '\n');
    // Together with the check of the last character, a count of one rules out both a missing line
    // end and a blank line after it. The translated text itself is not compared.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1);
}

} // namespace
