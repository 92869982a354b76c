#include "apps/mavuhost/LoginCheck.h"

#include <algorithm>
#include <atomic>
#include <latch>
#include <thread>
#include <vector>

#include <QDateTime>

#include "platform/base/PasswordHash.h"
#include "platform/base/Session.h"
#include "platform/sql/Database.h"
#include "tests/apps/HostFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

using namespace std::chrono_literals;
using mavuhost::LoginCheck;
using std::chrono::milliseconds;

const QString kRight = QString::fromUtf8(kFixturePassword);
const QString kWrong = QStringLiteral("wrong");

/// The database's clock stands still unless a wait or the test moves it on.
class LoginCheckTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        db().setClock([this] { return m_now; });
    }
    LoginCheck check() { return check(db()); }
    LoginCheck check(mavu::sql::Database& on) {
        return LoginCheck(on, [this](milliseconds d) {
            m_waits.push_back(d);
            m_now = m_now.addMSecs(d.count());
        });
    }
    void failTimes(LoginCheck& login, int operatorNo, int times) {
        for (int i = 0; i < times; ++i)
            ASSERT_FALSE(login.attempt(operatorNo, kWrong).accepted);
    }

    QDateTime m_now{QDate(2026, 12, 24), QTime(9, 30)};
    std::vector<milliseconds> m_waits;
};

TEST_F(LoginCheckTest, RightPasswordLogsIn) {
    LoginCheck login = check();
    const LoginCheck::Result result = login.attempt(2, kRight);
    EXPECT_TRUE(result.accepted);
    EXPECT_EQ(result.operatorName, QStringLiteral("张三"));
    EXPECT_EQ(mavu::Session::operatorNo(), 2);
    EXPECT_EQ(mavu::Session::operatorName(), QStringLiteral("张三"));
}

struct RefusalCase : testsupport::LabelledCase {
    int operatorNo;
    const char* password;
    const char* message;
    int failuresCounted;
};

class LoginRefusalTest : public LoginCheckTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(LoginRefusalTest, RefusesWithTheReason) {
    const RefusalCase& c = GetParam();
    LoginCheck login = check();
    const LoginCheck::Result result = login.attempt(c.operatorNo, QString::fromUtf8(c.password));
    EXPECT_FALSE(result.accepted);
    EXPECT_EQ(result.message, QString::fromUtf8(c.message));
    EXPECT_EQ(login.consecutiveFailures(c.operatorNo), c.failuresCounted);
    EXPECT_EQ(mavu::Session::operatorNo(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, LoginRefusalTest,
                         testing::Values(RefusalCase{{"WrongPassword"}, 2, "wrong", "操作员或密码错误", 1},
                                         RefusalCase{{"UnknownOperator"}, 99, kFixturePassword, "操作员或密码错误", 1},
                                         RefusalCase{{"NoPasswordStored"}, 6, "", "操作员或密码错误", 1},
                                         RefusalCase{{"OperatorZero"}, 0, "", "操作员或密码错误", 1},
                                         RefusalCase{{"Frozen"}, 4, kFixturePassword, "操作员已冻结，不能登录", 0},
                                         RefusalCase{{"Cancelled"}, 5, kFixturePassword, "操作员已注销，不能登录", 0},
                                         RefusalCase{{"FrozenWrongPassword"}, 4, "wrong", "操作员或密码错误", 1}),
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
    LoginCheck login(
        db(), [](milliseconds) {},
        [&verified](const QString& stored, const QString& given) {
            verified.push_back(stored);
            return mavu::verifyPassword(stored, given);
        });
    login.attempt(GetParam().operatorNo, QString::fromUtf8(GetParam().password));
    ASSERT_EQ(verified.size(), 1u);
    const QString parameters = mavu::hashPassword(kRight).section(u'$', 0, 3);
    EXPECT_EQ(verified.front().section(u'$', 0, 3), parameters) << verified.front().toStdString();
}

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

TEST_F(LoginCheckTest, FiveFailuresInARowMakeEachFurtherTryWaitLonger) {
    LoginCheck login = check();
    failTimes(login, 2, LoginCheck::kFreeTries);
    EXPECT_TRUE(m_waits.empty());

    EXPECT_FALSE(login.attempt(2, kWrong).accepted);
    EXPECT_TRUE(login.attempt(2, kRight).accepted);
    EXPECT_EQ(m_waits, (std::vector<milliseconds>{2s, 4s}));

    EXPECT_EQ(login.consecutiveFailures(2), 0);
    EXPECT_FALSE(login.attempt(2, kWrong).accepted);
    EXPECT_EQ(m_waits.size(), 2u);
}

TEST_F(LoginCheckTest, WaitCountsFromTheLastRefusal) {
    LoginCheck login = check();
    failTimes(login, 2, LoginCheck::kFreeTries);
    EXPECT_EQ(login.waitBefore(2), 2s);
    m_now = m_now.addMSecs(1500);
    EXPECT_EQ(login.waitBefore(2), 500ms);
    m_now = m_now.addSecs(1);
    EXPECT_EQ(login.waitBefore(2), 0ms);
    EXPECT_FALSE(login.attempt(2, kWrong).accepted);
    EXPECT_TRUE(m_waits.empty()) << "a try after the wait goes ahead at once";
    m_now = m_now.addSecs(-3600);
    EXPECT_EQ(login.waitBefore(2), 4s) << "a clock set back never lengthens the wait";
}

TEST_F(LoginCheckTest, FailuresAreCountedPerOperatorNumberKnownOrNot) {
    LoginCheck login = check();
    failTimes(login, 2, LoginCheck::kFreeTries);
    failTimes(login, 99, LoginCheck::kFreeTries);
    EXPECT_EQ(login.waitBefore(2), 2s);
    EXPECT_EQ(login.waitBefore(99), 2s) << "a number without an operator earns the same wait";
    EXPECT_EQ(login.waitBefore(3), 0ms);
    EXPECT_TRUE(login.attempt(3, kRight).accepted);
    EXPECT_EQ(login.consecutiveFailures(2), LoginCheck::kFreeTries);
}

TEST_F(LoginCheckTest, AnotherConnectionSharesTheFailures) {
    LoginCheck first = check();
    failTimes(first, 2, LoginCheck::kFreeTries);

    mavu::sql::Database other(m_file);
    other.setClock([this] { return m_now; });
    LoginCheck second = check(other);
    EXPECT_EQ(second.consecutiveFailures(2), LoginCheck::kFreeTries);
    EXPECT_EQ(second.waitBefore(2), 2s);
    EXPECT_TRUE(second.attempt(2, kRight).accepted);
    EXPECT_EQ(m_waits, (std::vector<milliseconds>{2s}));
    EXPECT_EQ(first.consecutiveFailures(2), 0) << "an accepted try clears the count for every host";
    EXPECT_EQ(first.waitBefore(2), 0ms);
}

/// Sixteen hosts, each on a connection of its own, try a wrong password at the same moment once the wait after
/// five refusals is over: one try is verified, the others find the next wait reserved and are refused with it.
TEST_F(LoginCheckTest, TriesStartedTogetherGetOneVerificationPerWait) {
    LoginCheck first = check();
    failTimes(first, 2, LoginCheck::kFreeTries);
    m_now = m_now.addSecs(3);

    constexpr int kHosts = 16;
    std::atomic<int> verifications{0};
    std::latch start(kHosts);
    std::vector<QString> messages(kHosts);
    std::vector<std::thread> hosts;
    for (int i = 0; i < kHosts; ++i) {
        hosts.emplace_back([&, i] {
            mavu::sql::Database own(m_file);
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
    for (std::thread& host : hosts)
        host.join();

    EXPECT_EQ(verifications, 1);
    EXPECT_EQ(std::count(messages.begin(), messages.end(), QStringLiteral("操作员或密码错误")), 1);
    EXPECT_EQ(std::count(messages.begin(), messages.end(), LoginCheck::waitMessage(4s)), kHosts - 1);
    EXPECT_EQ(first.consecutiveFailures(2), LoginCheck::kFreeTries + 1);
}

TEST_F(LoginCheckTest, RightPasswordOfAFrozenOperatorClearsTheCountButIsRefused) {
    LoginCheck login = check();
    failTimes(login, 4, LoginCheck::kFreeTries);
    m_now = m_now.addSecs(3);
    EXPECT_EQ(login.attempt(4, kRight).message, QStringLiteral("操作员已冻结，不能登录"));
    EXPECT_EQ(login.consecutiveFailures(4), 0);
    EXPECT_EQ(mavu::Session::operatorNo(), 0);
}

TEST(LoginDelay, DoublesFromTwoSecondsUpToAMinute) {
    const std::vector<std::pair<int, milliseconds>> cases{{0, 0ms}, {4, 0ms}, {5, 2s},   {6, 4s},
                                                          {7, 8s},  {9, 32s}, {10, 60s}, {40, 60s}};
    for (const auto& [failures, delay] : cases)
        EXPECT_EQ(LoginCheck::delayAfter(failures), delay) << failures;
}

TEST(LoginDelay, MessageGivesTheWholeSecondsStillToWait) {
    const std::vector<std::pair<milliseconds, const char*>> cases{{2s, "登录失败次数过多，请在2秒后重试"},
                                                                  {1001ms, "登录失败次数过多，请在2秒后重试"},
                                                                  {1ms, "登录失败次数过多，请在1秒后重试"},
                                                                  {60s, "登录失败次数过多，请在60秒后重试"}};
    for (const auto& [wait, text] : cases)
        EXPECT_EQ(LoginCheck::waitMessage(wait), QString::fromUtf8(text)) << wait.count();
}

struct DemoOperatorCase : testsupport::LabelledCase {
    int operatorNo;
    const char* name;
};

class DemoLoginTest : public HostFixture, public testing::WithParamInterface<DemoOperatorCase> {};

TEST_P(DemoLoginTest, EveryDemoOperatorLogsInWithTheDemoPassword) {
    const QString file = m_dir.filePath(QStringLiteral("demo.db"));
    createDatabase(file, {QStringLiteral("base"), QStringLiteral("demo")});
    mavu::sql::Database demo(file);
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

TEST_F(LoginCheckTest, ALoginSetsTheOperatorsOrganisationAndDepartmentInTheEnvironment) {
    db().execute("update toperator set l_org_id = 3, l_dept_id = 7 where l_operator_no = 2");
    LoginCheck login = check();
    ASSERT_TRUE(login.attempt(2, kRight).accepted);
    EXPECT_EQ(qgetenv("l_org_id"), "3");
    EXPECT_EQ(qgetenv("l_dept_id"), "7");
    // An operator without a department is in department 0.
    ASSERT_TRUE(login.attempt(3, kRight).accepted);
    EXPECT_EQ(qgetenv("l_org_id"), "0");
    EXPECT_EQ(qgetenv("l_dept_id"), "0");
    qunsetenv("l_org_id");
    qunsetenv("l_dept_id");
}

} // namespace
