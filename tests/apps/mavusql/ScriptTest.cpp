// Scripts from -f and from standard input: statement by statement, each committed when it succeeds.

#include "tests/apps/mavusql/ShellFixture.h"
#include "tests/support/LabelledCase.h"
#include "tests/support/TestFiles.h"

namespace {

// One script and all it may leave behind. The same expectations serve for the file and for
// standard input, so nothing in a case may depend on how the script came in.
struct ScriptCase : testsupport::LabelledCase {
    // Line breaks matter. Commands such as variable, exec and print end with their line, with or
    // without a semicolon, while a statement runs on to its ";" or to a line with a lone "/". A
    // "set" that opens a line inside an update still belongs to the update.
    const char* script;
    int exitCode;
    // A printed variable gives its name in capitals and then its value, each on a line. One not
    // yet set gives an empty line, so "L_NO\n\n" is a null l_no.
    const char* out;
    // The line in a message is the one where the failing statement starts, counted from 1 with
    // blank lines included. For a block that is the line of its "begin", not the line inside it
    // that failed.
    const char* err;
    // An empty text means that no such row is left, be it that none was inserted or that the
    // insert was undone.
    const char* kept; ///< the parameters 99001.. left afterwards, "<no><value>" a line each
};

// Number and value are joined without a space, so 99001 with 'b' reads "99001b". The order by
// makes the result comparable as one text.
constexpr const char* kKept = "select l_serial_no || vc_value from tsysparameter where l_serial_no > 99000 "
                              "order by l_serial_no";

class ScriptTest : public ShellFixture, public testing::WithParamInterface<ScriptCase> {
protected:
    // Runs once for each way of feeding the script; `mode` is added to each message to tell which
    // of the two failed.
    void check(const Run& run, const char* mode) {
        const ScriptCase& c = GetParam();
        EXPECT_EQ(run.exitCode, c.exitCode) << mode;
        EXPECT_EQ(run.out, c.out) << mode;
        EXPECT_EQ(run.err, c.err) << mode;
        // rows() opens its own connection after mavusql has ended, so it sees what was committed
        // and not what a failed statement or block had only begun.
        EXPECT_EQ(rows(kKept), c.kept) << mode;
    }
};

TEST_P(ScriptTest, RunsFromAFileAndFromStandardInput) {
    const QString path = m_dir.filePath(QStringLiteral("script.sql"));
    ASSERT_TRUE(testsupport::writeFile(path, GetParam().script));
    // The file holds the same bytes that go to standard input below.
    check(onDatabase({QStringLiteral("-f"), path}), "-f");
    // The first run's rows from 99001 on would otherwise still be there, and the second run would
    // start from another state than its case expects.
    freshDatabase();
    // With neither -e nor -f given, mavusql reads its statements from standard input.
    check(onDatabase({}, GetParam().script), "standard input");
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, ScriptTest,
    testing::Values(
        ScriptCase{{"PrintsEverySelect"},
                   "select l_init_date from tsysteminfo;\nselect count(*) n from tsysteminfo;\n",
                   0,
                   "l_init_date\n20261224\nn\n1\n",
                   "",
                   ""},
        ScriptCase{
            {"StopsAtTheFirstFailureKeepingWhatRan"},
            "insert into tsysparameter (l_serial_no, vc_value) values (99001, 'a');\n"
            "update tsysparameter set vc_value = 'b' where l_serial_no = 99001;\n"
            "\n"
            "select * from tnosuch;\n"
            "insert into tsysparameter (l_serial_no, vc_value) values (99002, 'a');\n",
            1,
            "",
            "1 row inserted.\n1 row updated.\nmavusql: line 4: ORA-00942: table or view does not exist: TNOSUCH\n",
            "99001b\n"},
        ScriptCase{{"ABlockKeepsWhatItCommitted"},
                   "begin\n"
                   "  insert into tsysparameter (l_serial_no, vc_value) values (99001, 'a');\n"
                   "  commit;\n"
                   "  insert into tsysparameter (l_serial_no, vc_value) values (99002, 'a');\n"
                   "  insert into tsysparameter (l_serial_no, vc_value) values (to_number('x'), 'a');\n"
                   "end;\n"
                   "/\n",
                   1,
                   "",
                   "mavusql: line 1: ORA-01722: invalid number\n",
                   "99001a\n"},
        ScriptCase{{"SlashLinesEndStatements"},
                   "select 1 a from dual\n/\nbegin\n  null;\nend;\n/\nselect 2 b\n  from dual\n/\n",
                   0,
                   "a\n1\nb\n2\n",
                   "PL/SQL procedure successfully completed.\n",
                   ""},
        ScriptCase{{"CommitHasNothingLeftAndExitEnds"},
                   "insert into tsysparameter (l_serial_no, vc_value) values (99001, 'a');\ncommit;\nexit\n"
                   "insert into tsysparameter (l_serial_no, vc_value) values (99002, 'a');\n",
                   0,
                   "",
                   "1 row inserted.\n",
                   "99001a\n"},
        ScriptCase{{"RollbackIsRefused"},
                   "insert into tsysparameter (l_serial_no, vc_value) values (99001, 'a');\nROLLBACK;\n",
                   1,
                   "",
                   "1 row inserted.\nmavusql: line 2: rollback: each statement commits when it succeeds; nothing "
                   "is left to roll back\n",
                   "99001a\n"},
        ScriptCase{{"AnUnfinishedLastStatementFailsOnItsLine"},
                   "select 1 a from dual;\n\nselect 'x from dual;\n",
                   1,
                   "a\n1\n",
                   "mavusql: line 3: SQL: unterminated quoted text near \"'x from dual;\"\n",
                   ""}),
    testsupport::byLabel);

// SQL*Plus's line commands: bind variables, exec, print, set timeout.
INSTANTIATE_TEST_SUITE_P(
    Commands, ScriptTest,
    testing::Values(
        ScriptCase{{"ExecSetsTheVariablesPrintShows"},
                   "variable l_result number\nvariable l_error_code varchar2(200);\n"
                   "exec sp_mavu_generfuturetrade(:l_result, :l_error_code)\nprint l_result\nprint :L_ERROR_CODE;\n",
                   0,
                   "L_RESULT\n0\nL_ERROR_CODE\n0\n",
                   "PL/SQL procedure successfully completed.\n",
                   ""},
        ScriptCase{{"ABlockAndAStatementBindTheVariables"},
                   "var l_no number\nvar vc_text varchar2 (20)\nprint\nbegin\n  sp_mavu_generfuturetrade(:vc_text, "
                   ":l_no);\nend;\n/\ninsert into tsysparameter (l_serial_no, vc_value) values (99001 + :l_no, 'v' "
                   "|| :vc_text);\nprint\n",
                   0,
                   "L_NO\n\nVC_TEXT\n\nL_NO\n0\nVC_TEXT\n0\n",
                   "PL/SQL procedure successfully completed.\n1 row inserted.\n",
                   "99001v0\n"},
        ScriptCase{{"ASetLineInsideAStatementIsTheStatements"},
                   "insert into tsysparameter (l_serial_no, vc_value) values (99001, 'a');\nupdate tsysparameter\n"
                   "set vc_value = 'b'\n where l_serial_no = 99001;\n",
                   0,
                   "",
                   "1 row inserted.\n1 row updated.\n",
                   "99001b\n"},
        ScriptCase{{"PrintOfAnUndeclaredVariable"},
                   "variable a number\nprint a nosuch\n",
                   1,
                   "",
                   "mavusql: line 2: SP2-0552: Bind variable \"NOSUCH\" not declared.\n",
                   ""},
        ScriptCase{{"PrintWithoutVariables"},
                   "print\n",
                   1,
                   "",
                   "mavusql: line 1: SP2-0568: No bind variables declared.\n",
                   ""},
        ScriptCase{{"AVariableOfAnotherType"},
                   "variable d date\n",
                   1,
                   "",
                   "mavusql: line 1: Usage: VAR[IABLE] variable NUMBER | VARCHAR2 (n)\n",
                   ""},
        ScriptCase{{"ExecWithoutACall"}, "exec\n", 1, "", "mavusql: line 1: Usage: EXEC[UTE] statement\n", ""},
        ScriptCase{{"AnotherSetOption"},
                   "set define off\n",
                   1,
                   "",
                   "mavusql: line 1: SP2-0158: unknown SET option \"define\"\n",
                   ""},
        ScriptCase{
            {"AStatementPastTheTimeoutStopsAndKeepsNothing"},
            "insert into tsysparameter (l_serial_no, vc_value) values (99001, 'a');\nset timeout 1\n"
            "begin\n  update tsysparameter set vc_value = 'c' where l_serial_no = 99001;\n"
            "  insert into tsysparameter (l_serial_no, vc_value) select 99002 + count(*), 'b' from (select rownum "
            "from dual connect by rownum <= 1e30);\nend;\n/\n",
            1,
            "",
            "1 row inserted.\nmavusql: line 3: ORA-01013: user requested cancel of current operation\n",
            "99001a\n"}),
    testsupport::byLabel);

} // namespace
