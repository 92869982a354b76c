#include <QCheckBox>
#include <QLabel>

#include <gtest/gtest.h>

#include "admin/operators/dialog/u_UserModify.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "tests/admin/operators/UserModifyFixture.h"

namespace {

class UserModifyTest : public UserModifyFixture {
protected:
    /// Fills the required fields of a new operator: code, name, password strength 1 and 30 days.
    static void fillNew(TFrmUserModify& dialog, const QString& code, const QString& name) {
        dialog.qmedtoperid->setText(code);
        dialog.qmedtopername->setText(name);
        dialog.qmcbopass->SetItemIndex(0);
        dialog.qmedtdays->setText(QStringLiteral("30"));
        dialog.edtPassMinLen->setText(QStringLiteral("6"));
        dialog.fmdicConnectOrg->SetValue(QStringLiteral("1"));
    }
};

TEST_F(UserModifyTest, AddingOperator007StoresNumber7WithTheDefaultPasswordHashAndTellsTheCaller) {
    TAddedReceiver receiver;
    withDialog(
        0, true, QStringLiteral("28"),
        [](TFrmUserModify& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("操作员管理"));
            EXPECT_EQ(dialog.lbl4->text(), QStringLiteral("提示:新增人员默认密码为405172"));
            fillNew(dialog, QStringLiteral("007"), QStringLiteral("新人"));
            dialog.qmbtnokClick();
            EXPECT_TRUE(dialog.qmedtopername->text().isEmpty());
            EXPECT_TRUE(dialog.qmedtoperid->text().isEmpty());
        },
        &receiver);
    const QStringList row = rows(QStringLiteral(
        "select l_operator_no, c_force_chg_password, c_operator_status, l_register_date, l_modi_password, "
        "vc_operator_name from toperator where l_operator_no = 7"));
    EXPECT_EQ(row, QStringList{QStringLiteral("7|1|1|20261228|20261228|新人")});
    const QString hash = rows(QStringLiteral("select vc_password from toperator where l_operator_no = 7")).value(0);
    EXPECT_TRUE(mavu::verifyPassword(hash, QStringLiteral("405172")));
    EXPECT_EQ(receiver.added, QList<int>{7});
    EXPECT_TRUE(boxTexts().contains(QStringLiteral("人员新增成功!")));
    const QStringList logs = logRowsOf(QStringLiteral("基础数据维护"));
    ASSERT_FALSE(logs.isEmpty());
    EXPECT_TRUE(logs.first().startsWith(QStringLiteral("新增操作员信息|新增操作员信息:[7]")))
        << logs.first().toStdString();
    for (const QString& log : logs)
        EXPECT_FALSE(log.contains(QStringLiteral("405172")));
}

} // namespace
