// Runs the built mavuhost in its batch modes, with the test module and with the real one, and without a display.

#include <memory>
#include <vector>

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>

#include "platform/sql/Database.h"
#include "tests/apps/HostFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

// Offscreen gives the child Qt's offscreen platform, while None leaves it without any platform
// setting.
enum class Display { Offscreen, None };

// Runs the host as a child process on the fixture's database file. The test and the child share
// that file, so a test can prepare rows before a run and read through db() what the run left
// behind.
class HostProcessTest : public HostFixture {
protected:
    struct Run {
        // Stays at -1 for a run that did not end normally, which no test here expects.
        int exitCode = -1;
        QString out;
        QString err;
        qint64 pid = 0;
    };

    /// Starts mavuhost on the fixture's database. Display::None takes every display and platform setting away.
    void start(QProcess& process, const QStringList& arguments, const QString& password = {},
               Display display = Display::Offscreen) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // A password set in the tester's own environment would otherwise log in the runs that are
        // meant to have none.
        env.remove(QStringLiteral("MAVU_PASSWORD"));
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(QString::fromLatin1(name));
        if (display == Display::Offscreen)
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // An empty password leaves the variable unset instead of setting it to an empty value.
        if (!password.isEmpty())
            env.insert(QStringLiteral("MAVU_PASSWORD"), password);
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(MAVUHOST_PATH), QStringList{QStringLiteral("--db"), m_file} + arguments);
        EXPECT_TRUE(process.waitForStarted(120000));
    }

    static Run finish(QProcess& process) {
        // Read before the wait, because QProcess gives 0 as the process id once the process has
        // ended.
        const qint64 pid = process.processId();
        EXPECT_TRUE(process.waitForFinished(120000));
        // exitCode() means something only after a normal exit, so a crash is reported as -1 and
        // cannot pass for an expected 0 or 1.
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError()),
                pid};
    }

    /// Runs mavuhost on the fixture's database to its end.
    Run mavuhost(const QStringList& arguments, const QString& password = {}, Display display = Display::Offscreen) {
        QProcess process;
        start(process, arguments, password, display);
        return finish(process);
    }

    // Two searches are needed because the undefined behaviour sanitizer words its findings as
    // "runtime error", without its own name in that line.
    static void expectNoSanitizerReport(const Run& run) {
        EXPECT_FALSE(run.err.contains(QStringLiteral("Sanitizer"))) << run.err.toStdString();
        EXPECT_FALSE(run.err.contains(QStringLiteral("runtime error"))) << run.err.toStdString();
    }

    /// The refused tries in a row recorded for the operator number.
    int failuresOf(int operatorNo) {
        const mavu::sql::ResultSet rows = db().query(
            ("select l_fail_count from thostloginfail where l_operator_no = " + std::to_string(operatorNo)).c_str());
        // An operator without a row counts as 0, so it makes no difference whether a login clears
        // the count or removes the row.
        return rows.rowCount() ? int(rows.value(0, 0).toInt()) : 0;
    }

    const QString password = QString::fromUtf8(kFixturePassword);
    const QString module = QStringLiteral(APPS_TEST_MODULE);
    // Uses module, so it has to stay declared after it: members are initialised in the order of
    // their declaration.
    const QStringList testFlow{QStringLiteral("--module"),   module,
                               QStringLiteral("--operator"), QStringLiteral("2"),
                               QStringLiteral("--flow"),     QStringLiteral("TestFlowStep"),
                               QStringLiteral("p1")};
};

TEST_F(HostProcessTest, FlowOfAMissingStepFails) {
    // The run gets neither an operator nor a password, and it must still name the missing step in
    // its error.
    const Run run = mavuhost({QStringLiteral("--flow"), QStringLiteral("NoSuchStep"), QString()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("在获取函数：NoSuchStep时发生错误！未找到函数入口！")))
        << run.err.toStdString();
}

struct FlowCase : testsupport::LabelledCase {
    const char* params;
    int exitCode;
    const char* out;
};

// Takes the parameter through WithParamInterface because HostProcessTest already derives from
// testing::Test; TestWithParam would bring in a second Test base.
class HostFlowTest : public HostProcessTest, public testing::WithParamInterface<FlowCase> {};

TEST_P(HostFlowTest, PrintsProgressAndResult) {
    const Run run =
        mavuhost({QStringLiteral("--module"), module, QStringLiteral("--operator"), QStringLiteral("2"),
                  QStringLiteral("--flow"), QStringLiteral("TestFlowStep"), QString::fromUtf8(GetParam().params)},
                 password);
    EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.err.toStdString();
    // The whole of stdout is compared, so one stray line from the host or the module fails the
    // case.
    EXPECT_EQ(run.out, QString::fromUtf8(GetParam().out));
}

// The step receives "p1|p2" and reports p1 and p2 on lines of their own, before the closing line
// with its name, code and message. Its result -1 becomes the exit code 1 of the process.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostFlowTest,
    testing::Values(FlowCase{{"TwoParameters"},
                             "p1|p2",
                             0,
                             "[TestFlowStep] 参数 p1\n[TestFlowStep] 参数 p2\nTestFlowStep: 0 完成\n"},
                    FlowCase{{"NoParameters"}, "", 1, "TestFlowStep: -1 没有参数\n"}),
    testsupport::byLabel);

TEST_F(HostProcessTest, FlowNeedsALogin) {
    const Run wrong = mavuhost(testFlow, QStringLiteral("wrong"));
    EXPECT_EQ(wrong.exitCode, 1);
    EXPECT_TRUE(wrong.err.contains(QStringLiteral("操作员或密码错误")));
    // The refused password must not be repeated in the error text.
    EXPECT_FALSE(wrong.err.contains(QStringLiteral("wrong")));
    EXPECT_TRUE(wrong.out.isEmpty());
    // Without MAVU_PASSWORD the same command line fails too.
    EXPECT_EQ(mavuhost(testFlow).exitCode, 1);
}

TEST_F(HostProcessTest, RefusedTriesOfOneHostMakeTheNextOneWait) {
    EXPECT_EQ(mavuhost(testFlow, QStringLiteral("wrong")).exitCode, 1);
    EXPECT_EQ(failuresOf(2), 1) << "the host keeps the refusal in the database";

    // Seven refusals, the last just now: the next host owes a wait of 8 s and does not try.
    db().execute(("update thostloginfail set l_fail_count = 7, l_last_fail_time = " +
                  std::to_string(QDateTime::currentMSecsSinceEpoch()) + " where l_operator_no = 2")
                     .c_str());
    // The right password is given on purpose: the wait has to refuse it as well. The count staying
    // at 7 shows that a try during the wait is not added as another refusal.
    const Run waiting = mavuhost(testFlow, password);
    EXPECT_EQ(waiting.exitCode, 1);
    EXPECT_TRUE(waiting.err.contains(QStringLiteral("登录失败次数过多，请在"))) << waiting.err.toStdString();
    EXPECT_TRUE(waiting.out.isEmpty());
    EXPECT_EQ(failuresOf(2), 7);

    // Once the wait is over, the right password logs in and clears the count.
    db().execute("update thostloginfail set l_fail_count = 7, l_last_fail_time = 0 where l_operator_no = 2");
    // With the time of the last refusal at 0 the wait is long over, although the count still
    // stands at 7.
    EXPECT_EQ(mavuhost(testFlow, password).exitCode, 0);
    EXPECT_EQ(failuresOf(2), 0);
}

/// Sixteen hosts started together once the wait after nine refusals is over: one of them checks its password,
/// the others are refused with the wait that check reserved, before or instead of a check of their own. (After
/// nine the reserved wait is a minute, which outlasts the start of all sixteen on a loaded machine; the tries of
/// threads test the same after five.)
TEST_F(HostProcessTest, HostsStartedTogetherGetOnePasswordCheckPerWait) {
    // An insert and not an update, since no login has been tried in this test and the operator has
    // no row yet.
    db().execute("insert into thostloginfail (l_operator_no, l_fail_count, l_last_fail_time) values (2, 9, 0)");
    constexpr int kHosts = 16;
    std::vector<std::unique_ptr<QProcess>> hosts;
    // All the hosts are started before any of them is waited for; finishing each one inside this
    // loop would run them one after the other and test nothing. They are held by pointer because a
    // QProcess can be neither copied nor moved.
    for (int i = 0; i < kHosts; ++i) {
        hosts.push_back(std::make_unique<QProcess>());
        start(*hosts.back(), testFlow, QStringLiteral("wrong"));
    }
    int checked = 0;
    int waited = 0;
    for (const std::unique_ptr<QProcess>& host : hosts) {
        const Run run = finish(*host);
        EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
        // Each search adds 0 or 1, so the totals of 1 and 15 account for all sixteen hosts.
        checked += run.err.contains(QStringLiteral("操作员或密码错误"));
        waited += run.err.contains(QStringLiteral("登录失败次数过多，请在"));
    }
    EXPECT_EQ(checked, 1);
    EXPECT_EQ(waited, kHosts - 1);
    // The nine refusals from before and the one real check make ten; the fifteen hosts sent away
    // to wait add nothing.
    EXPECT_EQ(failuresOf(2), 10);
}

TEST_F(HostProcessTest, TourSavesAPictureOfEveryWindow) {
    // The three rows are an opener in the test module, a name the module does not have, and a flow
    // step. Only the first should give a picture, and the missing opener must not make the run
    // fail.
    db().executeScript(
        "insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('11', 'TestOpener', '1');"
        "insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('12', 'NoSuchOpener', '2');"
        "insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('23', 'TestFlowStep', "
        "'3');");
    const QString dir = m_dir.filePath(QStringLiteral("tour"));
    const Run run = mavuhost({QStringLiteral("--module"), module, QStringLiteral("--operator"), QStringLiteral("1"),
                              QStringLiteral("--tour"), dir},
                             password);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QImage main(dir + QStringLiteral("/MainWindow.png"), "PNG");
    ASSERT_FALSE(main.isNull());
    EXPECT_GE(main.width(), 800);
    EXPECT_GE(main.height(), 600);
    EXPECT_FALSE(QImage(dir + QStringLiteral("/TestOpener.png"), "PNG").isNull());
    // The exact list also shows that neither NoSuchOpener nor TestFlowStep left a file behind.
    EXPECT_EQ(QDir(dir).entryList(QDir::Files), (QStringList{"MainWindow.png", "TestOpener.png"}));
}

TEST_F(HostProcessTest, TourSavesEachPageOfADialogAndNamesTheFramesNotProvided) {
    db().executeScript("insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('11', "
                       "'TestPagesOpener', '1');");
    const QString dir = m_dir.filePath(QStringLiteral("tour"));
    const Run run = mavuhost({QStringLiteral("--module"), module, QStringLiteral("--operator"), QStringLiteral("1"),
                              QStringLiteral("--tour"), dir},
                             password);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // A frame class that is not provided is named on stderr, but the tour goes on, saves the
    // remaining pictures and still exits with 0.
    EXPECT_TRUE(run.err.contains(QStringLiteral("TestPagesOpener: frame class TMissingFrameForm is not provided")))
        << run.err.toStdString();
    EXPECT_EQ(QDir(dir).entryList(QDir::Files),
              (QStringList{"MainWindow.png", "TestPagesOpener.png", "TestPagesOpener_dlgPages.png",
                           "TestPagesOpener_dlgPages_tsSecond.png"}));
}

/// The real module library: its unload hook runs at the end of every run that loaded it.
class RealModuleProcessTest : public HostProcessTest {
protected:
    /// True when the host log of the run's day holds the module's "Leave" line of that process.
    static bool leftInTheHostLog(const Run& run, const QDate& day) {
        // The log is looked for in the logs folder beside the executable, in the file named after
        // the given day.
        QFile log(QFileInfo(QStringLiteral(MAVUHOST_PATH)).absolutePath() +
                  QStringLiteral("/logs/mavu_%1.log").arg(day.toString(u"yyyy-MM-dd")));
        // A log that cannot be opened counts as one without the line, so the caller's check fails.
        if (!log.open(QIODevice::ReadOnly))
            return false;
        // Other processes may write to the same log, so the line is matched by its process id. The
        // bracket in front keeps a shorter number from matching the end of a longer one: "][321]"
        // does not fit a line that ends in "][4321]".
        const QString tail = QStringLiteral("][%1]").arg(run.pid);
        for (const QString& line : QString::fromUtf8(log.readAll()).split(u'\n'))
            if (line.contains(QStringLiteral("◇◇Leave[")) && line.endsWith(tail))
                return true;
        return false;
    }
};

TEST_F(RealModuleProcessTest, TourEndsCleanlyAndTheModuleLogsItsEnd) {
    // Taken before the run, because a run that crosses midnight may write its last line to either
    // day's log. The check below therefore accepts the day of the start or the day on which the
    // run is over.
    const QDate started = QDate::currentDate();
    const QString dir = m_dir.filePath(QStringLiteral("tour"));
    // No --module is given, so the host finds its own module library and not the test module.
    const Run run =
        mavuhost({QStringLiteral("--operator"), QStringLiteral("1"), QStringLiteral("--tour"), dir}, password);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    expectNoSanitizerReport(run);
    EXPECT_FALSE(QImage(dir + QStringLiteral("/MainWindow.png"), "PNG").isNull());
    EXPECT_TRUE(leftInTheHostLog(run, started) || leftInTheHostLog(run, QDate::currentDate()));
}

struct RealModuleCase : testsupport::LabelledCase {
    std::vector<const char*> arguments;
    const char* password;
    int exitCode;
    const char* err; ///< a part of stderr
};

class RealModuleRunTest : public RealModuleProcessTest, public testing::WithParamInterface<RealModuleCase> {};

TEST_P(RealModuleRunTest, EndsWithItsCodeAndNoSanitizerReport) {
    QStringList arguments;
    for (const char* argument : GetParam().arguments)
        arguments << QString::fromUtf8(argument);
    const Run run = mavuhost(arguments, QString::fromUtf8(GetParam().password));
    EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(GetParam().err))) << run.err.toStdString();
    expectNoSanitizerReport(run);
}

// The folder "unused" is only there to complete the command line, as these logins are refused.
// Operator 77 comes with a valid password and gets the same message as a wrong password, so the
// answer does not tell whether an operator exists.
INSTANTIATE_TEST_SUITE_P(
    Runs, RealModuleRunTest,
    testing::Values(
        RealModuleCase{{"FlowOfAStepTheModuleLacks"},
                       {"--operator", "1", "--flow", "NoSuchStep", "p1"},
                       kFixturePassword,
                       1,
                       "在获取函数：NoSuchStep时发生错误！未找到函数入口！"},
        RealModuleCase{{"RefusedLogin"}, {"--operator", "1", "--tour", "unused"}, "wrong", 1, "操作员或密码错误"},
        RealModuleCase{
            {"UnknownOperator"}, {"--operator", "77", "--tour", "unused"}, kFixturePassword, 1, "操作员或密码错误"}),
    testsupport::byLabel);

struct NoDisplayCase : testsupport::LabelledCase {
    std::vector<const char*> arguments; ///< "@TMP@" stands for the fixture's folder
    int exitCode;
    const char* out; ///< a part of stdout
    const char* err; ///< the whole of stderr, or nullptr for any
};

// Repeats the batch modes with Display::None, so a mode that begins to need a window system fails
// here even if it works offscreen.
class NoDisplayTest : public HostProcessTest, public testing::WithParamInterface<NoDisplayCase> {};

TEST_P(NoDisplayTest, BatchRunsNeedNoDisplayAndTheWindowSaysItNeedsOne) {
    QStringList arguments;
    for (const char* argument : GetParam().arguments) {
        // The cases are built before any fixture exists, so they cannot know its temporary folder;
        // the placeholder is filled in here.
        arguments << QString::fromUtf8(argument).replace(QStringLiteral("@TMP@"), m_dir.path());
    }
    // All the cases get the right password, so the failure of the window case comes from the
    // display and not from the login.
    const Run run = mavuhost(arguments, password, Display::None);
    EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QString::fromUtf8(GetParam().out))) << run.out.toStdString();
    // A null err skips this check, while an empty string would demand an empty stderr.
    if (GetParam().err) {
        EXPECT_EQ(run.err, QString::fromUtf8(GetParam().err));
    }
    expectNoSanitizerReport(run);
}

// The window case compares the whole of stderr, so the host must end with its own one-line message
// and not with the abort and plugin list that Qt prints when it finds no display.
INSTANTIATE_TEST_SUITE_P(
    Modes, NoDisplayTest,
    testing::Values(
        NoDisplayCase{{"Help"}, {"--help"}, 0, "--tour <DIR>", nullptr},
        NoDisplayCase{{"Tour"}, {"--operator", "1", "--tour", "@TMP@/tour"}, 0, "", nullptr},
        NoDisplayCase{{"Flow"},
                      {"--module", APPS_TEST_MODULE, "--operator", "2", "--flow", "TestFlowStep", "p1"},
                      0,
                      "TestFlowStep: 0 完成",
                      nullptr},
        NoDisplayCase{
            {"Window"}, {"--operator", "2"}, 1, "", "no display: run it on a desktop, or use --tour/--flow\n"}),
    testsupport::byLabel);

} // namespace
