// Stopping a running statement: Ctrl-C (SIGINT) and --timeout; ORA-01013, and the database as it was.

#include <csignal>

#include "tests/apps/mavusql/ShellFixture.h"

namespace {

using InterruptTest = ShellFixture;

// Shows each test row as its number joined to its value. "99001a" alone means that the block's
// update to 'c' was undone and that neither its own insert nor a later one was kept.
constexpr const char* kKept = "select l_serial_no || vc_value from tsysparameter where l_serial_no > 99000 "
                              "order by l_serial_no";
/// A block that changes a row and then runs until it is stopped.
constexpr const char* kEndlessBlock =
    "begin\n  update tsysparameter set vc_value = 'c' where l_serial_no = 99001;\n"
    "  insert into tsysparameter (l_serial_no, vc_value) select 99002 + count(*), 'b' from (select rownum from dual "
    "connect by rownum <= 1e30);\nend;\n/\n";

TEST_F(InterruptTest, CtrlCStopsTheRunningStatementAndItsWorkIsRolledBack) {
    QProcess process;
    process.setProcessEnvironment(environment());
    process.setWorkingDirectory(m_dir.path());
    // waitForReadyRead() watches the current read channel, and the reports awaited below come on
    // standard error.
    process.setReadChannel(QProcess::StandardError);
    process.start(QStringLiteral(MAVUSQL_PATH), {QStringLiteral("--db"), m_file});
    // The whole script is sent at once. The last insert follows the endless block, so row 99003
    // would reveal a shell that carried on after the cancel.
    process.write(QByteArray("insert into tsysparameter (l_serial_no, vc_value) values (99001, 'a');\n") +
                  kEndlessBlock + "insert into tsysparameter (l_serial_no, vc_value) values (99003, 'a');\n");
    process.closeWriteChannel();
    // The insert's report comes before the block starts; a Ctrl-C that comes before the block stops it too.
    QByteArray err;
    // The loop ends when the report is seen, when the process ends, or when nothing arrives for
    // two minutes; the assertion after it tells these apart before any signal is sent.
    while (!err.contains("1 row inserted.\n") && process.waitForReadyRead(120000))
        err += process.readAllStandardError();
    ASSERT_TRUE(err.contains("1 row inserted.\n")) << err.toStdString();
    ::kill(pid_t(process.processId()), SIGINT);
    ASSERT_TRUE(process.waitForFinished(120000));
    err += process.readAllStandardError();
    // A process killed by the signal itself would count as a crash, so a normal exit shows that
    // the shell handled SIGINT and ended by its own code.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_EQ(err.toStdString(),
              "1 row inserted.\nmavusql: line 2: ORA-01013: user requested cancel of current operation\n");
    EXPECT_EQ(rows(kKept), "99001a\n");
}

// The limit of one second stops the block, and the insert completed before it stays, just as after
// Ctrl-C.
TEST_F(InterruptTest, TheTimeoutOptionBoundsEachStatement) {
    const Run run = onDatabase({QStringLiteral("--timeout"), QStringLiteral("1")},
                               QByteArray("insert into tsysparameter (l_serial_no, vc_value) values (99001, 'a');\n") +
                                   kEndlessBlock);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "1 row inserted.\nmavusql: line 2: ORA-01013: user requested cancel of current operation\n");
    EXPECT_EQ(rows(kKept), "99001a\n");
}

// The error is compared whole, so the bad value must yield this message and nothing else on
// standard error.
TEST_F(InterruptTest, ATimeoutThatIsNoNumberIsRefused) {
    const Run run = onDatabase({QStringLiteral("--timeout"), QStringLiteral("soon"), QStringLiteral("-e"),
                                QStringLiteral("select 1 from dual")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "mavusql: --timeout takes a number of seconds up to 86400\n");
}

} // namespace
