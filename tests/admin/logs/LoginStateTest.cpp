#include "admin/logs/LoginState.h"

#include <gtest/gtest.h>

#include "tests/support/LabelledCase.h"

struct LoginStateCase : testsupport::LabelledCase {
    bool hasRow;
    int refreshDate;
    int refreshTime;
    const char* stateName;
    const char* expected;
};

class LoginStateTest : public testing::TestWithParam<LoginStateCase> {};

// The server's clock reads 2026-12-24 10:00:00.
TEST_P(LoginStateTest, FollowsTheLastRefresh) {
    const LoginStateCase& c = GetParam();
    const std::optional<TLoginRefresh> refresh =
        c.hasRow ? std::optional<TLoginRefresh>(TLoginRefresh{c.refreshDate, c.refreshTime}) : std::nullopt;
    EXPECT_EQ(LoginStateText(refresh, QString::fromUtf8(c.stateName), 20261224, 100000), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, LoginStateTest,
                         testing::Values(LoginStateCase{"ThirtySecondsAgo", true, 20261224, 95930, "", "已登录"},
                                         LoginStateCase{"FiftyNineSecondsAgo", true, 20261224, 95901, "", "已登录"},
                                         LoginStateCase{"SixtySecondsAgo", true, 20261224, 95900, "", "异常退出"},
                                         LoginStateCase{"NinetySecondsAgo", true, 20261224, 95830, "", "异常退出"},
                                         LoginStateCase{"Yesterday", true, 20261223, 100000, "", "异常退出"},
                                         LoginStateCase{"NoStateRow", false, 0, 0, "", "已退出"},
                                         LoginStateCase{"StateNamed", true, 20261224, 95950, "忙碌", "忙碌"},
                                         LoginStateCase{"NeverRefreshed", true, 0, 0, "忙碌", "忙碌"},
                                         LoginStateCase{"AheadOfTheServer", true, 20261224, 100030, "", "已登录"}),
                         [](const auto& info) { return info.param.label; });

TEST(HhmmssDifferenceTest, IsWrittenAsAnHhmmssNumber) {
    EXPECT_EQ(HhmmssDifference(95900, 100000), 100);
    EXPECT_EQ(HhmmssDifference(100000, 95901), 59);
    EXPECT_EQ(HhmmssDifference(80000, 100130), 20130);
}
