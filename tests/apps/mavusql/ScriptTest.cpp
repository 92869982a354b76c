// Scripts from -f and from standard input: statement by statement, each committed when it succeeds.

#include "tests/apps/mavusql/ShellFixture.h"
#include "tests/support/LabelledCase.h"
#include "tests/support/TestFiles.h"

namespace {

struct ScriptCase : testsupport::LabelledCase {
    const char* script;
    int exitCode;
    const char* out;
    const char* err;
    const char* kept; ///< the parameters 99001.. left afterwards, "<no><value>" a line each
};

constexpr const char* kKept = "select l_serial_no || vc_value from tsysparameter where l_serial_no > 99000 "
                              "order by l_serial_no";

class ScriptTest : public ShellFixture, public testing::WithParamInterface<ScriptCase> {
protected:
    void check(const Run& run, const char* mode) {
        const ScriptCase& c = GetParam();
        EXPECT_EQ(run.exitCode, c.exitCode) << mode;
        EXPECT_EQ(run.out, c.out) << mode;
        EXPECT_EQ(run.err, c.err) << mode;
        EXPECT_EQ(rows(kKept), c.kept) << mode;
    }
};

TEST_P(ScriptTest, RunsFromAFileAndFromStandardInput) {
    const QString path = m_dir.filePath(QStringLiteral("script.sql"));
    ASSERT_TRUE(testsupport::writeFile(path, GetParam().script));
    check(onDatabase({QStringLiteral("-f"), path}), "-f");
    freshDatabase();
    check(onDatabase({}, GetParam().script), "standard input");
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, ScriptTest,
    testing::Values(ScriptCase{{"PrintsEverySelect"},
                               "select l_init_date from tsysteminfo;\nselect count(*) n from tsysteminfo;\n",
                               0,
                               "l_init_date\n20261224\nn\n1\n",
                               "",
                               ""},
                    ScriptCase{{"StopsAtTheFirstFailureKeepingWhatRan"},
                               "insert into tsysparameter (l_serial_no, vc_value) values (99001, 'a');\n"
                               "update tsysparameter set vc_value = 'b' where l_serial_no = 99001;\n"
                               "\n"
                               "select * from tnosuch;\n"
                               "insert into tsysparameter (l_serial_no, vc_value) values (99002, 'a');\n",
                               1,
                               "",
                               "1 row inserted.\n1 row updated.\nmavusql: line 4: no such table: tnosuch\n",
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
                               "",
                               ""},
                    ScriptCase{{"CommitHasNothingLeftAndExitEnds"},
                               "insert into tsysparameter (l_serial_no, vc_value) values (99001, 'a');\ncommit;\nexit\n"
                               "insert into tsysparameter (l_serial_no, vc_value) values (99002, 'a');\n",
                               0,
                               "",
                               "1 row inserted.\n",
                               "99001a\n"},
                    ScriptCase{
                        {"RollbackIsRefused"},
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

} // namespace
