#include "admin/operators/u_ClearPass.h"

#include <stdexcept>
#include <vector>

#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include "common/messaging/ServerServices.h"
#include "platform/controls/QmEdit.h"
#include "platform/host/HostInterface.h"
#include "platform/host/UserLibrary.h"
#include "tests/admin/operators/OperatorsFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

/// Records the user library's calls, each "function|operator|value".
class RecordingUserLibrary : public mavu::host::UserLibrary {
public:
    void SetUserStatus(const QString& operatorNo, const QString& status) override {
        calls.append(QStringLiteral("SetUserStatus|") + operatorNo + u'|' + status);
    }
    void SetUserPassWord(const QString& operatorNo, const QString& password) override {
        calls.append(QStringLiteral("SetUserPassWord|") + operatorNo + u'|' + password);
        if (refusePasswords)
            throw std::runtime_error("password refused");
    }
    QStringList calls;
    bool refusePasswords = false;
};

/// Records the operators whose login password changed.
class RecordingHost : public mavu::host::HostApplication {
public:
    void closeHostForm(QWidget*) override {}
    void loginPasswordChanged(int operatorNo) override { changed.push_back(operatorNo); }
    std::vector<int> changed;
};

class ClearPassTest : public OperatorsFixture {
protected:
    void SetUp() override {
        OperatorsFixture::SetUp();
        registerServerServices();
        mavu::host::UserLibrary::setLoaded(&m_library);
        mavu::host::HostInterface::setHost(&m_host);
        setParameter(60583, QStringLiteral("1"));
    }
    void TearDown() override {
        mavu::host::HostInterface::setHost(nullptr);
        mavu::host::UserLibrary::setLoaded(nullptr);
        unregisterServerServices();
        OperatorsFixture::TearDown();
    }

    /// The reset dialog as the manager opens it, filled and confirmed once; whether it closed with OK.
    bool reset(const char* code, const char* password, const char* confirmation, const QString& orgFilter = {},
               int minLength = 6, int ruleType = 1) {
        TFrmClearPass dialog;
        dialog.OrgFilter = orgFilter;
        dialog.MinLength = minLength;
        dialog.RuleType = ruleType;
        dialog.qmedtMenId->setText(QString::fromLatin1(code));
        dialog.qmedtps->setText(QString::fromUtf8(password));
        dialog.qmedtRPs->setText(QString::fromUtf8(confirmation));
        dialog.qmbtnokClick();
        return dialog.result() == QDialog::Accepted;
    }
    QString stored(int number) {
        return rows(QStringLiteral("select vc_password from toperator where l_operator_no = %1").arg(number)).value(0);
    }

    RecordingUserLibrary m_library;
    RecordingHost m_host;
};

TEST_F(ClearPassTest, StoresAVerifiableHashForcesAChangeAndTellsTheUserLibrary) {
    execute(QStringLiteral("update tsysteminfo set l_init_date = 20261228"));
    execute(QStringLiteral("update toperator set c_force_chg_password = '2', l_modi_password = 0 "
                           "where l_operator_no = 15"));
    ASSERT_TRUE(reset("15", "abc123", "abc123"));
    EXPECT_TRUE(mavu::verifyPassword(stored(15), QStringLiteral("abc123")));
    EXPECT_EQ(rows(QStringLiteral("select c_force_chg_password, l_modi_password from toperator "
                                  "where l_operator_no = 15")),
              QStringList(QStringLiteral("1|%1").arg(GetBusinessDate())));
    EXPECT_EQ(m_library.calls, QStringList(QStringLiteral("SetUserPassWord|15|abc123")));
    EXPECT_EQ(m_ui.boxTexts(), QStringList(QStringLiteral("密码修改成功")));
    EXPECT_EQ(logRows(), QStringList(QStringLiteral("1001|重置密码|重置15密码")));
    EXPECT_TRUE(m_host.changed.empty());
}

TEST_F(ClearPassTest, APasswordTheUserLibraryRefusesIsNotStored) {
    const QString before = stored(15);
    m_library.refusePasswords = true;
    EXPECT_FALSE(reset("15", "abc123", "abc123"));
    EXPECT_EQ(m_library.calls, QStringList(QStringLiteral("SetUserPassWord|15|abc123")));
    EXPECT_EQ(m_ui.boxTexts(), QStringList(QStringLiteral("修改密码失败！")));
    EXPECT_EQ(stored(15), before);
    EXPECT_TRUE(logRows().isEmpty());
}

TEST_F(ClearPassTest, WithoutTheParameterTheUserLibraryIsNotCalled) {
    setParameter(60583, QStringLiteral("0"));
    ASSERT_TRUE(reset("15", "abc123", "abc123"));
    EXPECT_TRUE(m_library.calls.isEmpty());
}

struct RefusalCase : testsupport::LabelledCase {
    const char* code;
    const char* password;
    const char* confirmation;
    const char* orgFilter;
    int ruleType;
    const char* box;
};

class ClearPassRefusalTest : public ClearPassTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(ClearPassRefusalTest, LeavesThePasswordAsItWas) {
    const RefusalCase& c = GetParam();
    const QString before = stored(312);
    const QString before15 = stored(15);
    EXPECT_FALSE(reset(c.code, c.password, c.confirmation, QString::fromLatin1(c.orgFilter), 6, c.ruleType));
    EXPECT_EQ(m_ui.boxTexts(), QStringList(QString::fromUtf8(c.box)));
    EXPECT_EQ(stored(312), before);
    EXPECT_EQ(stored(15), before15);
    EXPECT_TRUE(m_library.calls.isEmpty());
    EXPECT_EQ(logRows(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, ClearPassRefusalTest,
    testing::Values(
        RefusalCase{{"digits_fail_rule_2_before_length"},
                    "15",
                    "1234",
                    "1234",
                    "",
                    2,
                    "需要2种不同字符(大写字母、小写字母、数字、其他)！"},
        RefusalCase{{"too_short"}, "15", "ab1", "ab1", "", 1, "密码长度必须不少于6位!"},
        RefusalCase{
            {"cancelled_operator"}, "312", "abc123", "abc123", "", 1, "此操作员已被注销，不能进行重置密码操作！"},
        RefusalCase{{"outside_the_organisation"},
                    "15",
                    "abc123",
                    "abc123",
                    " and a.l_org_id =3 ",
                    1,
                    "无此操作员或对其无操作权限,重新输入!"},
        RefusalCase{{"unknown_operator"}, "99", "abc123", "abc123", "", 1, "无此操作员或对其无操作权限,重新输入!"},
        RefusalCase{{"no_new_password"}, "15", " ", "abc123", "", 1, "请输入新密码!"},
        RefusalCase{{"no_confirmation"}, "15", "abc123", "", "", 1, "请再次确认密码!"},
        RefusalCase{{"confirmation_differs"}, "15", "abc123", "abc124", "", 1, "密码输入有误,请重输!"}),
    testsupport::byLabel);

TEST_F(ClearPassTest, OwnPasswordRefreshesTheSessionWithoutPasswordMaterialAnywhere) {
    login(1001);
    setParameter(60583, QStringLiteral("1"));
    ASSERT_TRUE(reset("1001", "Own-pass1", "Own-pass1"));
    EXPECT_EQ(m_host.changed, std::vector<int>{1001});
    const QString hash = stored(1001);
    for (const QString& entry : QProcessEnvironment::systemEnvironment().toStringList()) {
        EXPECT_FALSE(entry.contains(QStringLiteral("Own-pass1")));
        EXPECT_FALSE(entry.contains(hash));
    }
    for (const HostLogLine& line : hostLog()) {
        EXPECT_FALSE(line.text.contains(QStringLiteral("Own-pass1"))) << line.text.toStdString();
        EXPECT_FALSE(line.text.contains(hash)) << line.text.toStdString();
    }
}

} // namespace
