/*
 * Checks what a password try at login does: whether it is accepted, which message a refusal gives,
 * how refusals are counted per operator number, and how long the next try must wait. Most cases
 * run against the fixture's database with a clock held in a test member; the wait function handed
 * to the login moves that clock instead of sleeping, so waits of seconds cost no time. The counts
 * live in the database, so a second connection to the same file sees them. Later parts cover a
 * forced password change, the delay arithmetic, the demo operators and the environment variables
 * set by a login.
 */
#include "apps/mavuhost/LoginCheck.h"

#include <algorithm>
#include <atomic>
#include <latch>
#include <thread>
#include <vector>

#include <QDateTime>

#include "platform/auth/TryThrottle.h"
#include "platform/base/PasswordHash.h"
#include "platform/base/Session.h"
#include "platform/sql/Database.h"
#include "tests/apps/HostFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

using namespace std::chrono_literals;
using mavu::auth::TryThrottle;
using mavuhost::LoginCheck;
using std::chrono::milliseconds;

// The fixture's operators 2 and 3 log in with this password; kWrong below matches none of the
// operators tried.
const QString kRight = QString::fromUtf8(kFixturePassword);
const QString kWrong = QStringLiteral("wrong");

/// The database's clock stands still unless a wait or the test moves it on.
class LoginCheckTest : public HostFixture {
protected:
    // The lambda reads m_now at every call, so a test that changes m_now afterwards changes the
    // time the database reports. HostFixture::SetUp has to run first, since db() is used here.
    void SetUp() override {
        HostFixture::SetUp();
        db().setClock([this] { return m_now; });
    }
    LoginCheck check() { return check(db()); }
    // Takes the connection as a parameter so that a test can build a second login on the same file
    // while both share m_now and m_waits.
    LoginCheck check(mavu::sql::Database& on) {
        // In place of sleeping, the wait is recorded and the clock is put forward by the same
        // amount. Without the second step the time would stand still and the wait would still be
        // owed after it.
        return LoginCheck(on, [this](milliseconds d) {
            m_waits.push_back(d);
            m_now = m_now.addMSecs(d.count());
        });
    }
    // With times equal to kFreeTries no try has to wait, so m_waits stays empty and m_now does not
    // move. A failed ASSERT leaves this helper only; the calling test goes on with fewer failures
    // than it asked for.
    void failTimes(LoginCheck& login, int operatorNo, int times) {
        for (int i = 0; i < times; ++i)
            ASSERT_FALSE(login.attempt(operatorNo, kWrong).accepted);
    }

    QDateTime m_now{QDate(2026, 12, 24), QTime(9, 30)};
    // Waits the login asked for, in order; a try that goes ahead at once adds nothing.
    std::vector<milliseconds> m_waits;
};

TEST_F(LoginCheckTest, RightPasswordLogsIn) {
    LoginCheck login = check();
    const LoginCheck::Result result = login.attempt(2, kRight);
    EXPECT_TRUE(result.accepted);
    EXPECT_EQ(result.operatorName, QStringLiteral("张三"));
    // An accepted login is written to the session as well as to the result. The session is static,
    // so it is read here without the login object.
    EXPECT_EQ(mavu::Session::operatorNo(), 2);
    EXPECT_EQ(mavu::Session::operatorName(), QStringLiteral("张三"));
}

// The labelled base is the first part of the aggregate, which is why each case starts with its
// label in braces of its own.
struct RefusalCase : testsupport::LabelledCase {
    int operatorNo;
    const char* password;
    const char* message;
    int failuresCounted;
};

class LoginRefusalTest : public LoginCheckTest, public testing::WithParamInterface<RefusalCase> {};

// Every refusal here adds exactly one to the count, also for a number that is no operator, and
// leaves the session without an operator.
TEST_P(LoginRefusalTest, RefusesWithTheReason) {
    const RefusalCase& c = GetParam();
    LoginCheck login = check();
    const LoginCheck::Result result = login.attempt(c.operatorNo, QString::fromUtf8(c.password));
    EXPECT_FALSE(result.accepted);
    EXPECT_EQ(result.message, QString::fromUtf8(c.message));
    EXPECT_EQ(login.consecutiveFailures(c.operatorNo), c.failuresCounted);
    EXPECT_EQ(mavu::Session::operatorNo(), 0);
}

// Wrong password, unknown number, operator without a password and number 0 share one message, so
// the text does not tell them apart. Operator 6 has no stored password, and an empty typed one
// must not count as a match. Operators 4 and 5 get the message of their state whether or not the
// password is right.
INSTANTIATE_TEST_SUITE_P(Cases, LoginRefusalTest,
                         testing::Values(RefusalCase{{"WrongPassword"}, 2, "wrong", "操作员或密码错误", 1},
                                         RefusalCase{{"UnknownOperator"}, 99, kFixturePassword, "操作员或密码错误", 1},
                                         RefusalCase{{"NoPasswordStored"}, 6, "", "操作员或密码错误", 1},
                                         RefusalCase{{"OperatorZero"}, 0, "", "操作员或密码错误", 1},
                                         RefusalCase{{"Frozen"}, 4, kFixturePassword, "操作员已冻结，不能登录", 1},
                                         RefusalCase{{"Cancelled"}, 5, kFixturePassword, "操作员已注销，不能登录", 1},
                                         RefusalCase{{"FrozenWrongPassword"}, 4, "wrong", "操作员已冻结，不能登录", 1},
                                         RefusalCase{
                                             {"CancelledWrongPassword"}, 5, "wrong", "操作员已注销，不能登录", 1}),
                         testsupport::byLabel);

struct VerificationCase : testsupport::LabelledCase {
    int operatorNo;
    const char* password;
};

class LoginVerificationTest : public LoginCheckTest, public testing::WithParamInterface<VerificationCase> {};

/// Every try costs one verification against a hash of the stored hashes' parameters, so its time tells
/// nothing of whether the number is an operator or has a password.
TEST_P(LoginVerificationTest, VerifiesOnceAgainstAHashOfTheSameParameters) {
    std::vector<QString> verified;
    // The third argument replaces the password check. This one notes the stored hash it was given
    // and then calls the real check, so the outcome of the try stays as it would be without it.
    LoginCheck login(
        db(), [](milliseconds) {},
        [&verified](const QString& stored, const QString& given) {
            verified.push_back(stored);
            return mavu::verifyPassword(stored, given);
        });
    login.attempt(GetParam().operatorNo, QString::fromUtf8(GetParam().password));
    // Must be fatal, as front() below needs an element.
    ASSERT_EQ(verified.size(), 1u);
    // section with 0 and 3 keeps the first four fields between the '$' signs. A fresh hash made
    // now gives the expected value, so the test follows a change of the hashing parameters without
    // an edit.
    const QString parameters = mavu::hashPassword(kRight).section(u'$', 0, 3);
    EXPECT_EQ(verified.front().section(u'$', 0, 3), parameters) << verified.front().toStdString();
}

// The numbers 99, 0 and -1 and operator 6 offer no stored hash to check against, yet the check
// must still be called once with a hash of the usual form.
INSTANTIATE_TEST_SUITE_P(Branches, LoginVerificationTest,
                         testing::Values(VerificationCase{{"Accepted"}, 2, kFixturePassword},
                                         VerificationCase{{"WrongPassword"}, 2, "wrong"},
                                         VerificationCase{{"UnknownOperator"}, 99, kFixturePassword},
                                         VerificationCase{{"NoPasswordStored"}, 6, ""},
                                         VerificationCase{{"NoPasswordStoredAnyGiven"}, 6, "x"},
                                         VerificationCase{{"OperatorZero"}, 0, ""},
                                         VerificationCase{{"NegativeNumber"}, -1, "x"},
                                         VerificationCase{{"Frozen"}, 4, kFixturePassword},
                                         VerificationCase{{"Cancelled"}, 5, "wrong"}),
                         testsupport::byLabel);

// Traced with five free tries: failures one to five run at once, the sixth try waits 2s and fails,
// the seventh waits 4s and is accepted. A right password therefore has to sit out the wait too.
TEST_F(LoginCheckTest, FiveFailuresInARowMakeEachFurtherTryWaitLonger) {
    LoginCheck login = check();
    failTimes(login, 2, TryThrottle::kFreeTries);
    EXPECT_TRUE(m_waits.empty());

    EXPECT_FALSE(login.attempt(2, kWrong).accepted);
    EXPECT_TRUE(login.attempt(2, kRight).accepted);
    EXPECT_EQ(m_waits, (std::vector<milliseconds>{2s, 4s}));

    // Acceptance sets the count back to 0, so the next wrong try is a first failure again and adds
    // no third wait.
    EXPECT_EQ(login.consecutiveFailures(2), 0);
    EXPECT_FALSE(login.attempt(2, kWrong).accepted);
    EXPECT_EQ(m_waits.size(), 2u);
}

// The fifth failure at 9:30:00 owes 2s. After 1.5s there are 500ms left, and after 2.5s the answer
// is 0, not a negative time.
TEST_F(LoginCheckTest, WaitCountsFromTheLastRefusal) {
    LoginCheck login = check();
    failTimes(login, 2, TryThrottle::kFreeTries);
    EXPECT_EQ(login.waitBefore(2), 2s);
    m_now = m_now.addMSecs(1500);
    EXPECT_EQ(login.waitBefore(2), 500ms);
    m_now = m_now.addSecs(1);
    EXPECT_EQ(login.waitBefore(2), 0ms);
    EXPECT_FALSE(login.attempt(2, kWrong).accepted);
    EXPECT_TRUE(m_waits.empty()) << "a try after the wait goes ahead at once";
    // The sixth failure owes 4s. With the clock one hour back the time passed is -3600s, and plain
    // subtraction would give 3604s; the wait has to stay at the full 4s.
    m_now = m_now.addSecs(-3600);
    EXPECT_EQ(login.waitBefore(2), 4s) << "a clock set back never lengthens the wait";
}

// Operators 2 and 99 each collect five failures, and neither adds to the other's count. The login
// of operator 3 then clears his own count only: number 2 still stands at five.
TEST_F(LoginCheckTest, FailuresAreCountedPerOperatorNumberKnownOrNot) {
    LoginCheck login = check();
    failTimes(login, 2, TryThrottle::kFreeTries);
    failTimes(login, 99, TryThrottle::kFreeTries);
    EXPECT_EQ(login.waitBefore(2), 2s);
    // If only real operators had to wait, the wait itself would tell which numbers exist.
    EXPECT_EQ(login.waitBefore(99), 2s) << "a number without an operator earns the same wait";
    EXPECT_EQ(login.waitBefore(3), 0ms);
    EXPECT_TRUE(login.attempt(3, kRight).accepted);
    EXPECT_EQ(login.consecutiveFailures(2), TryThrottle::kFreeTries);
}

TEST_F(LoginCheckTest, AnotherConnectionSharesTheFailures) {
    LoginCheck first = check();
    failTimes(first, 2, TryThrottle::kFreeTries);

    mavu::sql::Database other(m_file);
    // The clock is set on each connection separately, so the second one needs the same m_now for
    // both to agree on the time left.
    other.setClock([this] { return m_now; });
    LoginCheck second = check(other);
    EXPECT_EQ(second.consecutiveFailures(2), TryThrottle::kFreeTries);
    EXPECT_EQ(second.waitBefore(2), 2s);
    EXPECT_TRUE(second.attempt(2, kRight).accepted);
    EXPECT_EQ(m_waits, (std::vector<milliseconds>{2s}));
    // Read through the first login, which has made no try since its five failures: the 0 can come
    // only from what the second one stored.
    EXPECT_EQ(first.consecutiveFailures(2), 0) << "an accepted try clears the count for every host";
    EXPECT_EQ(first.waitBefore(2), 0ms);
}

/// Sixteen hosts, each on a connection of its own, try a wrong password at the same moment once the wait after
/// five refusals is over: one try is verified, the others find the next wait reserved and are refused with it.
TEST_F(LoginCheckTest, TriesStartedTogetherGetOneVerificationPerWait) {
    LoginCheck first = check();
    failTimes(first, 2, TryThrottle::kFreeTries);
    // Three seconds is past the 2s owed after five failures, so the next try may go ahead at once.
    m_now = m_now.addSecs(3);

    constexpr int kHosts = 16;
    // Counted from several threads, hence atomic.
    std::atomic<int> verifications{0};
    // Holds each thread until all sixteen have opened their connection, so that the tries overlap
    // rather than follow the order in which the threads were started.
    std::latch start(kHosts);
    // Sized before the threads start: each writes its own element and nothing is reallocated, so
    // no lock is needed.
    std::vector<QString> messages(kHosts);
    std::vector<std::thread> hosts;
    for (int i = 0; i < kHosts; ++i) {
        // The index is copied because the loop goes on changing it while the threads run; the rest
        // is captured by reference and outlives them thanks to the joins below.
        hosts.emplace_back([&, i] {
            mavu::sql::Database own(m_file);
            // Copies the time, so no thread reads the fixture's member. Time stands still in this
            // clock, and the wait function below does nothing, so a wait that is owed stays owed.
            own.setClock([now = m_now] { return now; });
            LoginCheck login(
                own, [](milliseconds) {},
                [&verifications](const QString& stored, const QString& given) {
                    ++verifications;
                    return mavu::verifyPassword(stored, given);
                });
            start.arrive_and_wait();
            messages[i] = login.attempt(2, kWrong).message;
        });
    }
    // The joins must come before the checks: they end all writing to messages and to the count.
    for (std::thread& host : hosts)
        host.join();

    // The one verified try becomes the sixth failure and brings the 4s wait. The other fifteen are
    // refused with that wait and are not counted, so the total is 6 and not 21.
    EXPECT_EQ(verifications, 1);
    EXPECT_EQ(std::count(messages.begin(), messages.end(), QStringLiteral("操作员或密码错误")), 1);
    EXPECT_EQ(std::count(messages.begin(), messages.end(), TryThrottle::waitMessage(4s)), kHosts - 1);
    EXPECT_EQ(first.consecutiveFailures(2), TryThrottle::kFreeTries + 1);
}

/// A frozen operator's answer is the same whatever password is typed, so it confirms none; the count is kept.
TEST_F(LoginCheckTest, AFrozenOperatorGetsOneAnswerWhateverThePasswordAndKeepsTheCount) {
    // The clock is moved by hand past each wait: 3s for the 2s after five failures, 5s for the 4s
    // after six. Both tries are thus answered with the operator's state and not with a wait, and
    // the count ends at seven.
    LoginCheck login = check();
    failTimes(login, 4, TryThrottle::kFreeTries);
    m_now = m_now.addSecs(3);
    const LoginCheck::Result right = login.attempt(4, kRight);
    m_now = m_now.addSecs(5);
    const LoginCheck::Result wrong = login.attempt(4, kWrong);
    EXPECT_EQ(right.message, QStringLiteral("操作员已冻结，不能登录"));
    EXPECT_EQ(wrong.message, right.message);
    EXPECT_EQ(login.consecutiveFailures(4), TryThrottle::kFreeTries + 2);
    EXPECT_EQ(mavu::Session::operatorNo(), 0);
}

// The password is the one typed as the present one; newPassword is the wanted new one, empty when
// none is given.
struct NewPasswordCase : testsupport::LabelledCase {
    const char* password;
    const char* newPassword;
    const char* message; ///< empty when the login goes through
};

/// Operator 3 must change his password at login; his rule asks for 8 bytes of 3 classes.
class ForcedChangeTest : public LoginCheckTest, public testing::WithParamInterface<NewPasswordCase> {
protected:
    // Changes the row after the base has set up the database. The changed-on column starts at 0,
    // so that a date written by the login stands out.
    void SetUp() override {
        LoginCheckTest::SetUp();
        db().execute("update toperator set c_force_chg_password = '1', l_password_minlength = 8, "
                     "c_password_type = '3', l_modi_password = 0 where l_operator_no = 3");
    }
    // Returns the change flag and the day of the last change as text, read back from the table
    // rather than from the login's result.
    QStringList row() {
        const mavu::sql::ResultSet rows =
            db().query("select c_force_chg_password, l_modi_password from toperator where l_operator_no = 3");
        return {mavu::sql::cellString(rows, 0, 0), mavu::sql::cellString(rows, 0, 1)};
    }
};

TEST_P(ForcedChangeTest, LogsInOnlyWithANewPasswordThatKeepsTheRule) {
    const NewPasswordCase& c = GetParam();
    LoginCheck login = check();
    const LoginCheck::Result result = login.attempt(3, QString::fromUtf8(c.password), QString::fromUtf8(c.newPassword));
    // An empty expected message stands for success, and every other expectation of the test
    // follows from this one flag.
    const bool changed = *c.message == 0;
    EXPECT_EQ(result.accepted, changed);
    EXPECT_EQ(result.message, QString::fromUtf8(c.message));
    EXPECT_EQ(mavu::Session::operatorNo(), changed ? 3 : 0);
    // A change turns the flag from 1 to 2 and writes the day as year, month and day in one number;
    // a refused login must leave both columns as SetUp put them.
    EXPECT_EQ(row(), (changed ? QStringList{"2", "20261224"} : QStringList{"1", "0"}));
    const QString stored =
        mavu::sql::cellString(db().query("select vc_password from toperator where l_operator_no = 3"), 0, 0);
    // Exactly one of the two passwords fits the stored hash: the new one after a change, the old
    // one after a refusal.
    EXPECT_EQ(mavu::verifyPassword(stored, QString::fromUtf8(c.newPassword)), changed);
    EXPECT_EQ(mavu::verifyPassword(stored, kRight), !changed);
}

// The rule is 8 bytes and 3 classes. "abcdefgh1" is long enough but has two classes; "aB1-" has
// four classes but only 4 bytes. In GBK the second byte of 丅 equals the letter B; it must not
// count as a capital, which leaves digits and others, two classes. "Neu-Pass1" has 9 bytes and all
// four classes. With a wrong old password the answer is about that, even though the new one keeps
// the rule.
INSTANTIATE_TEST_SUITE_P(
    Cases, ForcedChangeTest,
    testing::Values(NewPasswordCase{{"NoNewPassword"}, kFixturePassword, "", "密码已重置，请修改密码后登录"},
                    NewPasswordCase{{"WrongOldPassword"}, "wrong", "Neu-Pass1", "操作员或密码错误"},
                    NewPasswordCase{{"TooFewClasses"},
                                    kFixturePassword,
                                    "abcdefgh1",
                                    "需要3种不同字符(大写字母、小写字母、数字、其他)！"},
                    NewPasswordCase{{"TooShort"}, kFixturePassword, "aB1-", "密码长度必须不少于8位!"},
                    NewPasswordCase{{"TrailByteIsNoLetter"},
                                    kFixturePassword,
                                    "丅1234567",
                                    "需要3种不同字符(大写字母、小写字母、数字、其他)！"},
                    NewPasswordCase{{"KeepsTheRule"}, kFixturePassword, "Neu-Pass1", ""}),
    testsupport::byLabel);

TEST_F(ForcedChangeTest, TheNewPasswordLogsInNextTimeWithoutAskingAgain) {
    LoginCheck login = check();
    ASSERT_TRUE(login.attempt(3, kRight, QStringLiteral("Neu-Pass1")).accepted);
    // Empties the session so that the logins that follow do not start with operator 3 already in
    // it.
    mavu::Session::clear();
    EXPECT_FALSE(login.attempt(3, kRight).accepted);
    // No new password is passed this time: the change cleared the demand, so the login must go
    // through without one.
    const LoginCheck::Result next = login.attempt(3, QStringLiteral("Neu-Pass1"));
    EXPECT_TRUE(next.accepted) << next.message.toStdString();
    EXPECT_FALSE(next.newPasswordNeeded);
}

// From five failures on the delay is 2s doubled for each further one: 7 gives 8s and 9 gives 32s.
// Ten would give 64s and is held at 60s, and 40 shows that a high count stays at that limit.
TEST(LoginDelay, DoublesFromTwoSecondsUpToAMinute) {
    const std::vector<std::pair<int, milliseconds>> cases{{0, 0ms}, {4, 0ms}, {5, 2s},   {6, 4s},
                                                          {7, 8s},  {9, 32s}, {10, 60s}, {40, 60s}};
    for (const auto& [failures, delay] : cases)
        EXPECT_EQ(TryThrottle::delayAfter(failures), delay) << failures;
}

// Part seconds are rounded up: 1001ms reads as 2 and 1ms as 1. Rounding down would name a time at
// which the try is still refused, or 0 seconds.
TEST(LoginDelay, MessageGivesTheWholeSecondsStillToWait) {
    const std::vector<std::pair<milliseconds, const char*>> cases{{2s, "登录失败次数过多，请在2秒后重试"},
                                                                  {1001ms, "登录失败次数过多，请在2秒后重试"},
                                                                  {1ms, "登录失败次数过多，请在1秒后重试"},
                                                                  {60s, "登录失败次数过多，请在60秒后重试"}};
    for (const auto& [wait, text] : cases)
        EXPECT_EQ(TryThrottle::waitMessage(wait), QString::fromUtf8(text)) << wait.count();
}

struct DemoOperatorCase : testsupport::LabelledCase {
    int operatorNo;
    const char* name;
};

// Built on HostFixture directly, as these logins need neither the halted clock nor the recorded
// waits.
class DemoLoginTest : public HostFixture, public testing::WithParamInterface<DemoOperatorCase> {};

TEST_P(DemoLoginTest, EveryDemoOperatorLogsInWithTheDemoPassword) {
    // A database apart from the fixture's db(), with its own operators and password.
    mavu::sql::Database demo(makeDemoDatabase());
    LoginCheck login(demo, [](milliseconds) {});
    const LoginCheck::Result result = login.attempt(GetParam().operatorNo, QStringLiteral("demo"));
    EXPECT_TRUE(result.accepted) << result.message.toStdString();
    EXPECT_EQ(result.operatorName, QString::fromUtf8(GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(Operators, DemoLoginTest,
                         testing::Values(DemoOperatorCase{{"Administrator"}, 1, "系统管理员"},
                                         DemoOperatorCase{{"FundManager"}, 1001, "张伟"},
                                         DemoOperatorCase{{"Trader"}, 1002, "李娜"},
                                         DemoOperatorCase{{"FirstReviewer"}, 1003, "王芳"},
                                         DemoOperatorCase{{"SecondReviewer"}, 1004, "刘洋"}),
                         testsupport::byLabel);

} // namespace

namespace {

// The variables belong to the process, so other code in it can read them with no access to the
// login.
TEST_F(LoginCheckTest, ALoginSetsTheOperatorsOrganisationAndDepartmentInTheEnvironment) {
    db().execute("update toperator set l_org_id = 3, l_dept_id = 7 where l_operator_no = 2");
    LoginCheck login = check();
    ASSERT_TRUE(login.attempt(2, kRight).accepted);
    EXPECT_EQ(qgetenv("l_org_id"), "3");
    EXPECT_EQ(qgetenv("l_dept_id"), "7");
    // An operator without a department is in department 0.
    ASSERT_TRUE(login.attempt(3, kRight).accepted);
    // The second login has to overwrite the 3 and 7 of the first; values left over would put
    // operator 3 in another operator's department.
    EXPECT_EQ(qgetenv("l_org_id"), "0");
    EXPECT_EQ(qgetenv("l_dept_id"), "0");
    // The environment outlives the test, so both variables are taken out again for the tests that
    // run after it.
    qunsetenv("l_org_id");
    qunsetenv("l_dept_id");
}

} // namespace
