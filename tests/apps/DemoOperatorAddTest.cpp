// The demo's 人员维护 → 增加 from the host's menu: the administrator adds an operator, ticking a role before the first
// save; the new operator holds the role afterwards.
#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>

#include "apps/mavuhost/MainWindow.h"
#include "apps/mavuhost/ModuleLibrary.h"
#include "platform/base/Session.h"
#include "platform/controls/PickerFrames.h"
#include "platform/sql/Database.h"
#include "platform/sql/ResultSet.h"
#include "tests/apps/HostFixture.h"

namespace {

// Goes through the host's menu to the operator list, fills in the add dialog from a handler and
// checks the outcome twice: by the message box text and by the rows in toprolerights. The
// session's operator is set before the window is built, and the handler is queued before the click
// that brings up the dialog. Both the window and the final query use the same Database object, so
// the query sees what the dialog saved.
class DemoOperatorAddTest : public DemoHostFixture {};

TEST_F(DemoOperatorAddTest, TheRoleTickedBeforeTheFirstSaveIsTheNewOperatorsAfterIt) {
    mavuhost::ModuleLibrary module;
    ASSERT_TRUE(module.load(mavuhost::ModuleLibrary::locate({}))) << module.error().toStdString();
    mavu::sql::Database demo(m_demoFile);
    mavu::Session::setOperator(1, QStringLiteral("系统管理员"));
    auto host = std::make_unique<mavuhost::MainWindow>(demo, module);
    QWidget* manager = host->activateMenu(QStringLiteral("3002"));
    ASSERT_NE(manager, nullptr);
    m_ui.pushDialog([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>(QStringLiteral("qmedtoperid"))->setText(QStringLiteral("2001"));
        dialog.findChild<QLineEdit*>(QStringLiteral("qmedtopername"))->setText(QStringLiteral("赵敏"));
        dialog.findChild<QComboBox*>(QStringLiteral("qmcbopass"))->setCurrentIndex(0);
        dialog.findChild<QLineEdit*>(QStringLiteral("qmedtdays"))->setText(QStringLiteral("30"));
        dialog.findChild<QLineEdit*>(QStringLiteral("edtPassMinLen"))->setText(QStringLiteral("6"));
        dialog.findChild<TfmListFrame*>(QStringLiteral("fmdicConnectOrg"))->SetValue(QStringLiteral("1"));
        auto* pages = dialog.findChild<QTabWidget*>(QStringLiteral("pg_user"));
        pages->setCurrentWidget(dialog.findChild<QWidget*>(QStringLiteral("TabSheet3")));
        auto* roles = dialog.findChild<QListWidget*>(QStringLiteral("clb_role"));
        ASSERT_GT(roles->count(), 0);
        // The role number is taken from the first 20 characters of the item's text with the blanks
        // trimmed. Comparing the whole number keeps roles such as 14 or 40 from being ticked along
        // with 4.
        for (int i = 0; i < roles->count(); ++i) {
            if (roles->item(i)->text().left(20).trimmed() == u"4")
                roles->item(i)->setCheckState(Qt::Checked);
        }
        dialog.findChild<QAbstractButton*>(QStringLiteral("qmbtnok"))->click();
        // Closes the dialog whatever the click on OK did. Success is judged by the message box and
        // the table, not by the dialog's result code.
        dialog.reject();
    });
    manager->findChild<QAbstractButton*>(QStringLiteral("btnAdd"))->click();
    EXPECT_TRUE(m_ui.boxTexts().contains(QStringLiteral("人员新增成功!"))) << m_ui.boxTexts().join(u'/').toStdString();
    const mavu::sql::ResultSet roles =
        demo.query("select l_role_id from toprolerights where l_operator_no = 2001 order by 1");
    // Exactly one row means the ticked role was stored once and no other role came with it. The
    // assertion also stops the test before cell 0, 0 is read from an empty result.
    ASSERT_EQ(roles.rowCount(), 1u);
    EXPECT_EQ(mavu::sql::cellString(roles, 0, 0), QStringLiteral("4"));
}

} // namespace
