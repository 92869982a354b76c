/*
 * Checks the confirmation of an operator command by a second operator, both through the dialog and
 * through the password check beneath it. The parametrised cases queue a script that fills the
 * dialog, call ConfirmBySecondOperator, then compare its result with the message box, the focused
 * edit and the operation log. The list test and the throttle tests call CheckReviewerPassword
 * directly, the latter with a verifier that counts its runs and a server clock set by the test.
 * Failures are kept per operator number in the database, so connections opened by several threads
 * share one count. The last tests cover an empty reviewer list and a dialog left without OK.
 */
#include "admin/operators/common/u_UserCheck.h"

#include <algorithm>
#include <atomic>
#include <latch>
#include <thread>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include <QDateTime>

#include "admin/operators/common/SecondOperatorCheck.h"
#include "platform/auth/TryThrottle.h"
#include "platform/controls/QmEdit.h"
#include "platform/sql/Database.h"
#include "tests/admin/operators/OperatorsFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

using mavu::auth::TryThrottle;
using namespace std::chrono_literals;

// An aggregate filled by position: the inner braces of each case initialise the LabelledCase base,
// the rest follow in the order of declaration. A new member goes before reviewers only if all
// cases are changed too; reviewers stands last so that a case can leave it out and get "12,15".
struct ConfirmCase : testsupport::LabelledCase {
    int login;
    const char* allowSelf; ///< 30301
    const char* code;
    const char* password;
    bool confirmed;
    const char* box;                 ///< the refusal shown, "" for none
    const char* focused;             ///< the edit focused after the refusal
    const char* reviewers = "12,15"; ///< 60501
};

class UserCheckTest : public OperatorsFixture, public testing::WithParamInterface<ConfirmCase> {
protected:
    /// ConfirmBySecondOperator with the dialog filled by the case and OK pressed once.
    bool confirm(const ConfirmCase& c, QString* focused = nullptr) {
        // The script has to be queued before the call below, because ConfirmBySecondOperator
        // returns only once its dialog has ended. The cast in it is unchecked, so the next dialog
        // shown must be the reviewer form.
        m_ui.pushDialog([&c, focused](QDialog& dialog) {
            auto& form = static_cast<TUserCheckForm&>(dialog);
            form.edtUser->setText(QString::fromUtf8(c.code));
            form.edtPass->setText(QString::fromUtf8(c.password));
            form.btnOKClick();
            // Read after the click, since a refusal moves the focus to the edit to be corrected.
            // Without a focus widget the caller's string stays empty.
            if (focused && form.focusWidget())
                *focused = form.focusWidget()->objectName();
        });
        return ConfirmBySecondOperator(QStringLiteral("注销操作员[151]"));
    }
};

TEST_P(UserCheckTest, ChecksTheReviewerInTheDocumentedOrder) {
    const ConfirmCase& c = GetParam();
    setParameter(60501, QString::fromLatin1(c.reviewers));
    setParameter(30301, QString::fromLatin1(c.allowSelf));
    login(c.login);
    QString focused;
    EXPECT_EQ(confirm(c, &focused), c.confirmed);
    // An empty box text marks the accepted cases, so one body serves both outcomes.
    if (*c.box) {
        // ASSERT rather than EXPECT, as the next line indexes the first box and must not run when
        // there is none.
        ASSERT_EQ(m_ui.boxes().size(), 1u);
        EXPECT_EQ(m_ui.boxes()[0].text, QString::fromUtf8(c.box));
        EXPECT_EQ(focused, QString::fromLatin1(c.focused));
        // A refusal leaves no row in the operation log; only an accepted confirmation is recorded.
        EXPECT_EQ(logRows(), QStringList());
    } else {
        EXPECT_TRUE(m_ui.boxes().empty());
        // The row belongs to the operator who is logged in and names the reviewer in its text: for
        // reviewer_15_confirms it is "1001|人员维护复核通过|操作员[15]复核通过注销操作员[151]".
        EXPECT_EQ(logRows(), QStringList(QStringLiteral("%1|人员维护复核通过|操作员[%2]复核通过注销操作员[151]")
                                             .arg(c.login)
                                             .arg(QString::fromUtf8(c.code))));
    }
}

// Apart from the missing inputs and the self check, the refusals share kReviewerRefused, so the
// box does not tell an unknown number from a wrong password or a frozen reviewer. The list
// "151,312" contains the characters 15 but no item 15, which a plain text search would accept. The
// two self cases differ only in parameter 30301 and its outcome: "0" refuses operator 15 as his
// own reviewer, "1" lets him pass.
INSTANTIATE_TEST_SUITE_P(
    Reviewers, UserCheckTest,
    testing::Values(ConfirmCase{{"reviewer_15_confirms"}, 1001, "0", "15", "pw15", true, "", ""},
                    ConfirmCase{
                        {"active_151_is_no_reviewer"}, 1001, "0", "151", "pw151", false, kReviewerRefused, "edtUser"},
                    ConfirmCase{{"reviewer_15_inside_151_and_312_is_no_reviewer"},
                                1001,
                                "0",
                                "15",
                                "pw15",
                                false,
                                kReviewerRefused,
                                "edtUser",
                                "151,312"},
                    ConfirmCase{{"wrong_password"}, 1001, "0", "15", "pw151", false, kReviewerRefused, "edtUser"},
                    ConfirmCase{{"frozen_reviewer_12"}, 1001, "0", "12", "pw12", false, kReviewerRefused, "edtUser"},
                    ConfirmCase{{"unknown_number"}, 1001, "0", "99", "pw99", false, kReviewerRefused, "edtUser"},
                    ConfirmCase{{"not_a_number"}, 1001, "0", "1x", "pw15", false, kReviewerRefused, "edtUser"},
                    ConfirmCase{{"no_number"}, 1001, "0", "", "pw15", false, "请输入复核操作员代码", "edtUser"},
                    ConfirmCase{{"no_password"}, 1001, "0", "15", "", false, "请输入复核操作员密码", "edtPass"},
                    ConfirmCase{{"self_refused_with_30301_off"},
                                15,
                                "0",
                                "15",
                                "pw15",
                                false,
                                "复核操作员与当前操作员不能是同一个人",
                                "edtUser"},
                    ConfirmCase{{"self_accepted_with_30301_on"}, 15, "1", "15", "pw15", true, "", ""}),
    testsupport::byLabel);

/// Spaces around the items of the list do not hide a reviewer, and a number that only contains one is none.
TEST_F(OperatorsFixture, TheReviewerListIsReadAsNumbers) {
    // Each number comes with its own password, so the list alone decides. 15 against "151" and 151
    // against "15" catch a comparison by substring in both directions.
    for (const auto& [list, code, accepted] : std::vector<std::tuple<const char*, int, bool>>{
             {"12, 15", 15, true}, {" 15 ,12", 15, true}, {"15", 151, false}, {"151", 15, false}}) {
        const TSecondOperatorRefusal refusal =
            CheckReviewerPassword(database(), QString::number(code), password(code), QString::fromLatin1(list));
        EXPECT_EQ(refusal.accepted(), accepted) << list << " " << code;
    }
}

// Adds a fixed server clock and a count of password verifications, so that a test can tell a
// refusal after checking the password from one made without looking at it.
class ReviewerTriesTest : public OperatorsFixture {
protected:
    // With the clock fixed, a wait ends only when a test moves the time on, never because the test
    // itself runs slowly.
    void SetUp() override {
        OperatorsFixture::SetUp();
        setServerClock(m_now);
    }
    // Returns the refusal's message, empty when the confirmation is accepted. The database is a
    // parameter so that a thread can pass its own connection, and the verifier counts before it
    // delegates to the real check.
    QString tryConfirm(mavu::sql::Database& db, int code, const QString& given) {
        return CheckReviewerPassword(db, QString::number(code), given, QStringLiteral("12,15"),
                                     [this](const QString& stored, const QString& password) {
                                         ++m_verifications;
                                         return mavu::verifyPassword(stored, password);
                                     })
            .Message;
    }
    // Builds a new TryThrottle for each reading, keyed by operator number on thostloginfail, so
    // the result is the stored count and not one held by an earlier object.
    int failures(int code) {
        return TryThrottle(database(), "thostloginfail", {{"l_operator_no", mavu::sql::Value::integer(code)}})
            .failures();
    }

    QDateTime m_now{QDate(2026, 12, 24), QTime(9, 30)};
    // Atomic because the verifier may run on several threads at once in the concurrent test.
    std::atomic<int> m_verifications{0};
};

/// Refused confirmations count with the host login's tries of the same number: after five the next must wait,
/// and while it waits no password is verified.
TEST_F(ReviewerTriesTest, RefusalsCountWithTheLoginsBackOff) {
    for (int i = 0; i < TryThrottle::kFreeTries; ++i)
        EXPECT_EQ(tryConfirm(database(), 15, QStringLiteral("wrong")), QString::fromUtf8(kReviewerRefused));
    EXPECT_EQ(failures(15), TryThrottle::kFreeTries);
    // The password is right this time, yet the answer is the wait message: the throttle is asked
    // before the password.
    EXPECT_EQ(tryConfirm(database(), 15, password(15)), TryThrottle::waitMessage(2s));
    // Still the count of the wrong tries, which proves that the waiting attempt never reached the
    // verifier.
    EXPECT_EQ(m_verifications, TryThrottle::kFreeTries);
    // Exactly the two seconds announced above, so the end of the wait already admits a try.
    setServerClock(m_now.addSecs(2));
    EXPECT_EQ(tryConfirm(database(), 15, password(15)), QString());
    EXPECT_EQ(failures(15), 0) << "an accepted confirmation clears the count";
}

/// Sixteen confirmations on connections of their own, at the same moment, once the wait after five refusals is
/// over: one password is verified, the others are refused with the next wait.
TEST_F(ReviewerTriesTest, ConfirmationsStartedTogetherGetOneVerificationPastTheWait) {
    for (int i = 0; i < TryThrottle::kFreeTries; ++i)
        tryConfirm(database(), 15, QStringLiteral("wrong"));
    // Forgets the verifications of the preparation, so that the expectation below covers the
    // concurrent tries alone.
    m_verifications = 0;
    // One second past the two-second wait, so every thread starts when a try is due again.
    const QDateTime later = m_now.addSecs(3);
    constexpr int kTries = 16;
    // Holds each thread until all sixteen have opened their connection; otherwise the first could
    // finish before the last begins and the race would not be tested.
    std::latch start(kTries);
    // Sized before the threads start, so each writes its own element and no reallocation moves the
    // strings under the others.
    std::vector<QString> messages(kTries);
    std::vector<std::thread> tries;
    for (int i = 0; i < kTries; ++i) {
        tries.emplace_back([&, i] {
            // Each thread opens its own connection to the fixture's database file and gives it the
            // later time, as the clock is set per connection.
            mavu::sql::Database own(m_file);
            own.setClock([later] { return later; });
            start.arrive_and_wait();
            messages[i] = tryConfirm(own, 15, QStringLiteral("wrong"));
        });
    }
    for (std::thread& thread : tries)
        thread.join();
    // Which thread wins is open, so the messages are counted and not compared by index.
    EXPECT_EQ(m_verifications, 1);
    EXPECT_EQ(std::count(messages.begin(), messages.end(), QString::fromUtf8(kReviewerRefused)), 1);
    // The sixth failure raises the wait from 2 to 4 seconds, and the 15 losers are told the new
    // one.
    EXPECT_EQ(std::count(messages.begin(), messages.end(), TryThrottle::waitMessage(4s)), kTries - 1);
    // Six, not 21: attempts turned away by the wait do not add to the failures.
    EXPECT_EQ(failures(15), TryThrottle::kFreeTries + 1);
}

// An empty list switches the second check off: the command goes ahead at once, with nothing shown
// and nothing logged.
TEST_F(OperatorsFixture, AnEmptyReviewerListConfirmsWithoutDialogOrLogRow) {
    setParameter(60501, QString());
    EXPECT_TRUE(ConfirmBySecondOperator(QStringLiteral("注销操作员[151]")));
    EXPECT_TRUE(m_ui.dialogs().empty());
    EXPECT_EQ(logRows(), QStringList());
}

TEST_F(OperatorsFixture, ACancelledConfirmationIsFalse) {
    setParameter(60501, QStringLiteral("15"));
    // No script is queued, so the dialog ends without OK being pressed; the result must be false
    // although a reviewer is configured.
    EXPECT_FALSE(ConfirmBySecondOperator(QStringLiteral("注销操作员[151]")));
    EXPECT_EQ(m_ui.dialogs().size(), 1u);
    EXPECT_EQ(logRows(), QStringList());
}

} // namespace
