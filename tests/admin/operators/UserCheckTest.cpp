#include "admin/operators/u_UserCheck.h"

#include <gtest/gtest.h>

#include "platform/controls/QmEdit.h"
#include "tests/admin/operators/OperatorsFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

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
        m_ui.pushDialog([&c, focused](QDialog& dialog) {
            auto& form = static_cast<TUserCheckForm&>(dialog);
            form.edtUser->setText(QString::fromUtf8(c.code));
            form.edtPass->setText(QString::fromUtf8(c.password));
            form.btnOKClick();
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
    if (*c.box) {
        ASSERT_EQ(m_ui.boxes().size(), 1u);
        EXPECT_EQ(m_ui.boxes()[0].text, QString::fromUtf8(c.box));
        EXPECT_EQ(focused, QString::fromLatin1(c.focused));
        EXPECT_EQ(logRows(), QStringList());
    } else {
        EXPECT_TRUE(m_ui.boxes().empty());
        EXPECT_EQ(logRows(), QStringList(QStringLiteral("%1|人员维护复核通过|操作员[%2]复核通过注销操作员[151]")
                                             .arg(c.login)
                                             .arg(QString::fromUtf8(c.code))));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Reviewers, UserCheckTest,
    testing::Values(
        ConfirmCase{{"reviewer_15_confirms"}, 1001, "0", "15", "pw15", true, "", ""},
        ConfirmCase{{"active_151_is_no_reviewer"},
                    1001,
                    "0",
                    "151",
                    "pw151",
                    false,
                    "该操作员无复核权限，请重新录入",
                    "edtUser"},
        ConfirmCase{{"reviewer_15_inside_151_and_312_is_no_reviewer"},
                    1001,
                    "0",
                    "15",
                    "pw15",
                    false,
                    "该操作员无复核权限，请重新录入",
                    "edtUser",
                    "151,312"},
        ConfirmCase{{"wrong_password"}, 1001, "0", "15", "pw151", false, "密码无效,请重新录入", "edtPass"},
        ConfirmCase{{"frozen_reviewer_12"}, 1001, "0", "12", "pw12", false, "操作员代码无效,请重新录入", "edtUser"},
        ConfirmCase{{"unknown_number"}, 1001, "0", "99", "pw99", false, "操作员代码无效,请重新录入", "edtUser"},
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

TEST_F(OperatorsFixture, AnEmptyReviewerListConfirmsWithoutDialogOrLogRow) {
    setParameter(60501, QString());
    EXPECT_TRUE(ConfirmBySecondOperator(QStringLiteral("注销操作员[151]")));
    EXPECT_TRUE(m_ui.dialogs().empty());
    EXPECT_EQ(logRows(), QStringList());
}

TEST_F(OperatorsFixture, ACancelledConfirmationIsFalse) {
    setParameter(60501, QStringLiteral("15"));
    EXPECT_FALSE(ConfirmBySecondOperator(QStringLiteral("注销操作员[151]")));
    EXPECT_EQ(m_ui.dialogs().size(), 1u);
    EXPECT_EQ(logRows(), QStringList());
}

} // namespace
