#include "apps/mavuhost/LoginDialog.h"

#include <vector>

#include <QLineEdit>
#include <QPushButton>

#include "apps/mavuhost/LoginCheck.h"
#include "platform/base/Session.h"
#include "platform/host/UiDriver.h"
#include "tests/apps/HostFixture.h"

namespace {

using mavu::host::ScriptedUiBackend;
using mavu::host::UiDriver;
using mavuhost::LoginCheck;
using mavuhost::LoginDialog;

struct Try {
    const char* user;
    const char* password;
};

class LoginDialogTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        UiDriver::setBackend(&m_ui);
    }

    /// Shows the dialog through the driver; its script enters the tries one after the other.
    int run(const std::vector<Try>& tries) {
        LoginCheck check(db(), [this](std::chrono::milliseconds d) { m_waits.push_back(d); });
        LoginDialog dialog(check);
        m_ui.pushDialog([&tries, this](QDialog& d) {
            for (const Try& t : tries) {
                d.findChild<QLineEdit*>(QStringLiteral("edtUser"))->setText(QString::fromUtf8(t.user));
                d.findChild<QLineEdit*>(QStringLiteral("edtPass"))->setText(QString::fromUtf8(t.password));
                d.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
                m_passwordsLeft << d.findChild<QLineEdit*>(QStringLiteral("edtPass"))->text();
            }
        });
        return UiDriver::instance().execDialog(dialog);
    }

    QStringList boxTexts() const {
        QStringList texts;
        for (const ScriptedUiBackend::Box& box : m_ui.boxes())
            texts << box.text;
        return texts;
    }

    ScriptedUiBackend m_ui;
    std::vector<std::chrono::milliseconds> m_waits;
    QStringList m_passwordsLeft;
};

TEST_F(LoginDialogTest, WrongPasswordIsReportedThenTheRightOneLogsIn) {
    EXPECT_EQ(run({{"2", "wrong"}, {"2", kFixturePassword}}), QDialog::Accepted);
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("操作员或密码错误")});
    EXPECT_EQ(m_ui.boxes().front().caption, QStringLiteral("警告"));
    EXPECT_EQ(m_passwordsLeft, (QStringList{QString(), QString()}));
    EXPECT_EQ(mavu::Session::operatorNo(), 2);
}

TEST_F(LoginDialogTest, RefusedTriesKeepTheDialogOpen) {
    EXPECT_EQ(run({{"", "x"}, {"2", ""}, {"4", kFixturePassword}}), QDialog::Rejected);
    EXPECT_EQ(boxTexts(), (QStringList{QStringLiteral("请输入操作员代码"), QStringLiteral("请输入密码"),
                                       QStringLiteral("操作员已冻结，不能登录")}));
    EXPECT_EQ(mavu::Session::operatorNo(), 0);
}

TEST_F(LoginDialogTest, SixthWrongTryWaits) {
    const std::vector<Try> tries(6, Try{"3", "wrong"});
    EXPECT_EQ(run(tries), QDialog::Rejected);
    EXPECT_EQ(m_ui.boxes().size(), 6u);
    EXPECT_EQ(m_waits, (std::vector<std::chrono::milliseconds>{std::chrono::seconds(2)}));
}

} // namespace
