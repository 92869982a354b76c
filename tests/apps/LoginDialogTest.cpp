/*
 * Drives the login dialog without a user: a script fills the fields and clicks the button while
 * the driver stands in for the modal loop, and message boxes are collected instead of shown. The
 * dialog works on a real login check over the fixture's database, with a clock that the test moves
 * by hand. The tests follow the path from a click to the box text, the wait label, the button's
 * state and the session. Because failures are stored in the database, a wait can also be owed
 * before the dialog opens.
 */
#include "apps/mavuhost/LoginDialog.h"

#include <functional>
#include <vector>

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "apps/mavuhost/LoginCheck.h"
#include "platform/auth/TryThrottle.h"
#include "platform/base/Session.h"
#include "platform/host/UiDriver.h"
#include "platform/sql/Database.h"
#include "tests/apps/HostFixture.h"

namespace {

using mavu::host::ScriptedUiBackend;
using mavu::host::UiDriver;
using mavuhost::LoginCheck;
using mavuhost::LoginDialog;

// One filling of the dialog: the operator number as typed, which may be empty, and the password.
struct Try {
    const char* user;
    const char* password;
};

/// The database's clock stands still unless a wait or the test moves it on.
class LoginDialogTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        // The driver is reached through static calls, so the backend has to be in place before a
        // dialog is run or a box is raised.
        UiDriver::setBackend(&m_ui);
        db().setClock([this] { return m_now; });
    }

    /// Shows the dialog through the driver, which runs the script in place of the modal loop.
    int run(const std::function<void(LoginDialog&)>& script) {
        // Moves the clock as a real wait would. In these tests the dialog is expected to block the
        // button first, so that the login itself has no wait to make.
        LoginCheck check(db(), [this](std::chrono::milliseconds d) {
            m_waits.push_back(d);
            m_now = m_now.addMSecs(d.count());
        });
        LoginDialog dialog(check);
        // The script has to be queued before execDialog, which takes it up. Capturing by reference
        // is enough, since it runs inside that call while script and dialog still exist.
        m_ui.pushDialog([&script, &dialog](QDialog&) { script(dialog); });
        return UiDriver::instance().execDialog(dialog);
    }
    /// The script that enters the tries one after the other.
    int run(const std::vector<Try>& tries) {
        return run([&tries, this](LoginDialog& d) {
            for (const Try& t : tries)
                enter(d, t);
        });
    }
    // Finds the widgets by object name, so renaming one in the dialog breaks every test here. A
    // click on a disabled button does nothing, which lets a test show that no try is made during a
    // wait.
    void enter(LoginDialog& d, const Try& t) {
        d.findChild<QLineEdit*>(QStringLiteral("edtUser"))->setText(QString::fromUtf8(t.user));
        d.findChild<QLineEdit*>(QStringLiteral("edtPass"))->setText(QString::fromUtf8(t.password));
        d.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        // Noted after the click, so it tells whether the dialog emptied the password field.
        m_passwordsLeft << d.findChild<QLineEdit*>(QStringLiteral("edtPass"))->text();
    }
    /// The wait label's text, empty while it is hidden, and whether "登录" can be clicked.
    static std::pair<QString, bool> waitShown(LoginDialog& d) {
        const auto* label = d.findChild<QLabel*>(QStringLiteral("lblWait"));
        // isHidden looks at the label's own state; isVisible would also depend on the dialog being
        // on screen.
        return {label->isHidden() ? QString() : label->text(),
                d.findChild<QPushButton*>(QStringLiteral("btnOK"))->isEnabled()};
    }
    // The clock goes first, since updateWait takes the time left from it and sets label and
    // button.
    void advance(LoginDialog& d, int seconds) {
        m_now = m_now.addSecs(seconds);
        d.updateWait();
    }

    ScriptedUiBackend m_ui;
    std::vector<std::chrono::milliseconds> m_waits;
    QStringList m_passwordsLeft;
    QDateTime m_now{QDate(2026, 12, 24), QTime(9, 30)};
};

// One box for two tries: the accepted one raises none. The password field is empty after both.
TEST_F(LoginDialogTest, WrongPasswordIsReportedThenTheRightOneLogsIn) {
    EXPECT_EQ(run({{"2", "wrong"}, {"2", kFixturePassword}}), QDialog::Accepted);
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("操作员或密码错误")});
    ASSERT_FALSE(m_ui.boxes().empty());
    EXPECT_EQ(m_ui.boxes().front().caption, QStringLiteral("警告"));
    EXPECT_EQ(m_passwordsLeft, (QStringList{QString(), QString()}));
    EXPECT_EQ(mavu::Session::operatorNo(), 2);
}

// An empty number and an empty password each get a message of their own, and the frozen operator
// gets the login's. With no try accepted the script runs out and the result is Rejected.
TEST_F(LoginDialogTest, RefusedTriesKeepTheDialogOpen) {
    EXPECT_EQ(run({{"", "x"}, {"2", ""}, {"4", kFixturePassword}}), QDialog::Rejected);
    EXPECT_EQ(m_ui.boxTexts(), (QStringList{QStringLiteral("请输入操作员代码"), QStringLiteral("请输入密码"),
                                            QStringLiteral("操作员已冻结，不能登录")}));
    EXPECT_EQ(mavu::Session::operatorNo(), 0);
}

TEST_F(LoginDialogTest, AfterFiveWrongTriesTheButtonWaitsAndSaysWhyAndHowLong) {
    const Try wrong{"3", "wrong"};
    using Shown = std::pair<QString, bool>;
    EXPECT_EQ(run([&](LoginDialog& d) {
                  // Four failures leave the button free; the fifth, entered after the loop, brings
                  // the 2s wait.
                  for (int i = 0; i < mavu::auth::TryThrottle::kFreeTries - 1; ++i)
                      enter(d, wrong);
                  EXPECT_EQ(waitShown(d), Shown(QString(), true));
                  enter(d, wrong);
                  EXPECT_EQ(waitShown(d), Shown(QStringLiteral("登录失败次数过多，请在2秒后重试"), false));
                  // The button is disabled now, so this click makes no try and the count of boxes
                  // stays at five.
                  enter(d, wrong);
                  EXPECT_EQ(m_ui.boxes().size(), 5u) << "no try while the button waits";
                  advance(d, 1);
                  EXPECT_EQ(waitShown(d), Shown(QStringLiteral("登录失败次数过多，请在1秒后重试"), false));
                  advance(d, 1);
                  EXPECT_EQ(waitShown(d), Shown(QString(), true));
                  // The wait is over and the try goes through as the sixth failure, which doubles
                  // the wait to 4s.
                  enter(d, wrong);
                  EXPECT_EQ(waitShown(d), Shown(QStringLiteral("登录失败次数过多，请在4秒后重试"), false));
                  // Typing another number is enough to refresh label and button; no click or clock
                  // step is needed.
                  d.findChild<QLineEdit*>(QStringLiteral("edtUser"))->setText(QStringLiteral("2"));
                  EXPECT_EQ(waitShown(d), Shown(QString(), true)) << "the wait is the number's own";
              }),
              QDialog::Rejected);
    EXPECT_EQ(m_ui.boxes().size(), 6u);
    EXPECT_TRUE(m_waits.empty()) << "the sixth try came after its wait, so it did not wait again";
}

/// An operator who must change his password is asked for the new one twice, and logs in with it only.
TEST_F(LoginDialogTest, ANewOperatorLogsInOnlyAfterChangingThePassword) {
    // The rule asks for 8 bytes of 3 classes; "neupass12" is long enough but has only small
    // letters and digits.
    db().execute("update toperator set c_force_chg_password = '1', l_password_minlength = 8, c_password_type = '3' "
                 "where l_operator_no = 3");
    const auto fields = [](LoginDialog& d) {
        return std::make_pair(d.findChild<QLineEdit*>(QStringLiteral("edtNewPass")),
                              d.findChild<QLineEdit*>(QStringLiteral("edtConfirmPass")));
    };
    // The new fields are filled first because enter clicks the button at its end.
    const auto enterNew = [&](LoginDialog& d, const char* newPassword, const char* confirm) {
        fields(d).first->setText(QString::fromUtf8(newPassword));
        fields(d).second->setText(QString::fromUtf8(confirm));
        enter(d, {"3", kFixturePassword});
    };
    // The first try only brings up the two new fields. Then two entries that differ and one that
    // breaks the rule each raise a box and log nobody in; the last one logs in without a box,
    // which makes three in all.
    EXPECT_EQ(run([&](LoginDialog& d) {
                  EXPECT_TRUE(fields(d).first->isHidden());
                  enter(d, {"3", kFixturePassword});
                  EXPECT_EQ(mavu::Session::operatorNo(), 0);
                  EXPECT_FALSE(fields(d).first->isHidden());
                  EXPECT_FALSE(fields(d).second->isHidden());
                  enterNew(d, "Neu-Pass1", "Neu-Pass2");
                  enterNew(d, "neupass12", "neupass12");
                  EXPECT_EQ(mavu::Session::operatorNo(), 0);
                  enterNew(d, "Neu-Pass1", "Neu-Pass1");
              }),
              QDialog::Accepted);
    EXPECT_EQ(m_ui.boxTexts(),
              (QStringList{QStringLiteral("密码已重置，请修改密码后登录"), QStringLiteral("密码输入有误,请重输!"),
                           QStringLiteral("需要3种不同字符(大写字母、小写字母、数字、其他)！")}));
    EXPECT_EQ(mavu::Session::operatorNo(), 3);
    EXPECT_EQ(
        mavu::sql::cellString(db().query("select c_force_chg_password from toperator where l_operator_no = 3"), 0, 0),
        QStringLiteral("2"));
}

TEST_F(LoginDialogTest, OpensWaitingForAPresetOperatorWhoStillOwesAWait) {
    // Seven failures, the last of them at the halted time, owe 2s doubled twice, which is 8s. The
    // time is stored in milliseconds since the epoch.
    db().executeScript("insert into thostloginfail (l_operator_no, l_fail_count, l_last_fail_time) values (2, 7, " +
                       std::to_string(m_now.toMSecsSinceEpoch()) + ");");
    LoginCheck check(db(), [](std::chrono::milliseconds) {});
    LoginDialog dialog(check);
    // Presetting the number must show the wait by itself: no try is made and updateWait is not
    // called from here.
    dialog.setOperatorNo(2);
    EXPECT_EQ(waitShown(dialog), std::make_pair(QStringLiteral("登录失败次数过多，请在8秒后重试"), false));
}

} // namespace
