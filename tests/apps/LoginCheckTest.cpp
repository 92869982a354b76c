#include "apps/mavuhost/LoginCheck.h"

#include <vector>

#include "platform/base/Session.h"
#include "tests/apps/HostFixture.h"

namespace {

using namespace std::chrono_literals;
using mavuhost::LoginCheck;

class LoginCheckTest : public HostFixture {
protected:
    LoginCheck check() {
        return LoginCheck(db(), [this](std::chrono::milliseconds d) { m_waits.push_back(d); });
    }
    std::vector<std::chrono::milliseconds> m_waits;
};

TEST_F(LoginCheckTest, RightPasswordLogsIn) {
    LoginCheck login = check();
    const LoginCheck::Result result = login.attempt(2, QString::fromUtf8(kFixturePassword));
    EXPECT_TRUE(result.accepted);
    EXPECT_EQ(result.operatorName, QStringLiteral("张三"));
    EXPECT_EQ(mavu::Session::operatorNo(), 2);
    EXPECT_EQ(mavu::Session::operatorName(), QStringLiteral("张三"));
}

struct RefusalCase {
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
    EXPECT_EQ(login.consecutiveFailures(), c.failuresCounted);
    EXPECT_EQ(mavu::Session::operatorNo(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, LoginRefusalTest,
                         testing::Values(RefusalCase{2, "wrong", "操作员或密码错误", 1},
                                         RefusalCase{99, kFixturePassword, "操作员或密码错误", 1},
                                         RefusalCase{6, "", "操作员或密码错误", 1},
                                         RefusalCase{0, "", "操作员或密码错误", 1},
                                         RefusalCase{4, kFixturePassword, "操作员已冻结，不能登录", 0},
                                         RefusalCase{5, kFixturePassword, "操作员已注销，不能登录", 0},
                                         RefusalCase{4, "wrong", "操作员或密码错误", 1}));

TEST_F(LoginCheckTest, FiveFailuresInARowMakeEachFurtherTryWaitLonger) {
    LoginCheck login = check();
    for (int i = 0; i < LoginCheck::kFreeTries; ++i)
        EXPECT_FALSE(login.attempt(2, QStringLiteral("wrong")).accepted);
    EXPECT_TRUE(m_waits.empty());

    EXPECT_FALSE(login.attempt(2, QStringLiteral("wrong")).accepted);
    EXPECT_TRUE(login.attempt(2, QString::fromUtf8(kFixturePassword)).accepted);
    EXPECT_EQ(m_waits, (std::vector<std::chrono::milliseconds>{2s, 4s}));

    EXPECT_EQ(login.consecutiveFailures(), 0);
    EXPECT_FALSE(login.attempt(2, QStringLiteral("wrong")).accepted);
    EXPECT_EQ(m_waits.size(), 2u);
}

TEST(LoginDelay, DoublesFromTwoSecondsUpToAMinute) {
    const std::vector<std::pair<int, std::chrono::milliseconds>> cases{{0, 0ms}, {4, 0ms}, {5, 2s},   {6, 4s},
                                                                       {7, 8s},  {9, 32s}, {10, 60s}, {40, 60s}};
    for (const auto& [failures, delay] : cases)
        EXPECT_EQ(LoginCheck::delayAfter(failures), delay) << failures;
}

} // namespace
