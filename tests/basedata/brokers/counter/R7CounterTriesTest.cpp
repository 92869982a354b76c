// The simulated counter's log-in and password check count their refused tries as the host's login does.
#include <chrono>

#include <gtest/gtest.h>

#include <QDateTime>

#include "platform/auth/TryThrottle.h"
#include "platform/counter/R7Counter.h"
#include "tests/basedata/brokers/counter/CounterFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

using mavu::auth::TryThrottle;
using namespace std::chrono_literals;

struct TriesCase : testsupport::LabelledCase {
    int functionNo;
};

class R7CounterTriesTest : public CounterFixture, public testing::WithParamInterface<TriesCase> {
protected:
    void SetUp() override {
        CounterFixture::SetUp();
        counterAccount("9301", "660001", "right-660001");
        counterAccount("9301", "660002", "right-660002");
        setServerClock(m_now);
    }
    /// error_no and error_info of one request for the account.
    std::pair<QString, QString> ask(const char* account, const char* password) {
        const QByteArray request =
            mavu::counter::r7AnswerPacket({{QStringLiteral("fund_account"), QString::fromLatin1(account)},
                                           {QStringLiteral("password"), QString::fromLatin1(password)}});
        const QMap<QString, QString> reply = mavu::counter::r7RequestFields(
            mavu::counter::serveR7Counter(database(), GetParam().functionNo, QStringLiteral("9301"), request));
        return {reply.value(QStringLiteral("error_no")), reply.value(QStringLiteral("error_info"))};
    }
    QString loginStatus(const char* account) {
        return rows(QStringLiteral("select c_login_status from tr7counteraccount where vc_fund_account = '%1'")
                        .arg(QString::fromLatin1(account)))
            .value(0);
    }

    QDateTime m_now{QDate(2026, 12, 24), QTime(9, 30)};
};

TEST_P(R7CounterTriesTest, AfterFiveWrongPasswordsEvenTheRightOneWaits) {
    const std::pair<QString, QString> wrong{QStringLiteral("-51"), QStringLiteral("资金账号或密码错误")};
    for (int i = 0; i < TryThrottle::kFreeTries; ++i)
        ASSERT_EQ(ask("660001", "wrong"), wrong) << i;
    EXPECT_EQ(ask("660001", "right-660001"), std::make_pair(QStringLiteral("-71"), TryThrottle::waitMessage(2s)));
    EXPECT_EQ(loginStatus("660001"), QStringLiteral("0"));
    EXPECT_EQ(ask("660002", "right-660002").first, QStringLiteral("0")) << "the wait is the account's own";

    setServerClock(m_now.addSecs(2));
    EXPECT_EQ(ask("660001", "right-660001").first, QStringLiteral("0"));
    EXPECT_EQ(ask("660001", "wrong"), wrong) << "an accepted try clears the count";
    EXPECT_EQ(ask("660001", "right-660001").first, QStringLiteral("0"));
}

INSTANTIATE_TEST_SUITE_P(Functions, R7CounterTriesTest,
                         testing::Values(TriesCase{{"LogIn"}, 700003}, TriesCase{{"FuturesLogIn"}, 29680},
                                         TriesCase{{"PasswordCheck"}, 700005}),
                         testsupport::byLabel);

} // namespace
