#include "apps/mavuhost/MainWindow.h"

#include <functional>

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QTabWidget>
#include <QTreeWidget>

#include "apps/mavuhost/ModuleLibrary.h"
#include "platform/base/Session.h"
#include "platform/host/UiDriver.h"
#include "platform/msgclient/MessageClient.h"
#include "platform/sql/Database.h"
#include "tests/apps/HostFixture.h"

namespace {

using mavu::host::HostInterface;
using mavu::host::ScriptedUiBackend;
using mavu::host::UiDriver;
using mavuhost::MainWindow;

class MainWindowTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        UiDriver::setBackend(&m_ui);
        db().executeScript("insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind, vc_params) "
                           "values ('11', 'TestOpener', '1', 'abc');"
                           "insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('12', "
                           "'NoSuchOpener', '2');"
                           "insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) "
                           "values ('21', 'TestFailingOpener', '1');"
                           "insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind, vc_params) "
                           "values ('23', 'TestFlowStep', '3', 'a|b');"
                           "insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind, vc_params) "
                           "values ('1', 'system', '3', 'false');");
        ASSERT_TRUE(m_module.load(QStringLiteral(APPS_TEST_MODULE))) << m_module.error().toStdString();
    }

    std::unique_ptr<MainWindow> window(int operatorNo) {
        mavu::Session::setOperator(operatorNo, QStringLiteral("测试"));
        return std::make_unique<MainWindow>(db(), m_module);
    }

    /// The tree as "name" lines, children indented by two spaces.
    static QStringList treeLines(const QTreeWidget& tree) {
        QStringList lines;
        const std::function<void(QTreeWidgetItem*, int)> walk = [&](QTreeWidgetItem* item, int depth) {
            lines << QString(depth * 2, u' ') + item->text(0);
            for (int i = 0; i < item->childCount(); ++i)
                walk(item->child(i), depth + 1);
        };
        for (int i = 0; i < tree.topLevelItemCount(); ++i)
            walk(tree.topLevelItem(i), 0);
        return lines;
    }

    ScriptedUiBackend m_ui;
    mavuhost::ModuleLibrary m_module;
};

TEST_F(MainWindowTest, MenuTreeHoldsOnlyThePermittedMenus) {
    const auto operatorWindow = window(2);
    EXPECT_EQ(treeLines(*operatorWindow->menuTree()),
              (QStringList{"基础数据", "  币种", "系统管理", "  角色", "    角色权限"}));
    const auto adminWindow = window(1);
    EXPECT_EQ(treeLines(*adminWindow->menuTree()),
              (QStringList{"基础数据", "  币种", "  汇率", "系统管理", "  角色", "    角色权限", "  操作员"}));
}

struct FailureCase {
    int operatorNo;
    const char* menuNo;
    const char* message;
};

class MenuFailureTest : public MainWindowTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(MenuFailureTest, IsReportedAndOpensNothing) {
    const auto w = window(GetParam().operatorNo);
    EXPECT_EQ(w->activateMenu(QString::fromUtf8(GetParam().menuNo)), nullptr);
    ASSERT_EQ(m_ui.boxes().size(), 1u);
    EXPECT_EQ(m_ui.boxes()[0].text, QString::fromUtf8(GetParam().message));
    EXPECT_EQ(m_ui.boxes()[0].caption, QStringLiteral("错误"));
    EXPECT_EQ(w->forms()->count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, MenuFailureTest,
                         testing::Values(FailureCase{1, "12", "在获取函数：NoSuchOpener时发生错误！未找到函数入口！"},
                                         FailureCase{1, "22", "菜单[22 角色权限]没有对应的功能"},
                                         FailureCase{1, "1", "在获取函数：system时发生错误！未找到函数入口！"},
                                         FailureCase{1, "21", "打开失败"}, FailureCase{2, "12", "没有菜单[12]的权限"}));

TEST_F(MainWindowTest, MissingLibraryIsReported) {
    mavuhost::ModuleLibrary missing;
    EXPECT_FALSE(missing.load(m_dir.filePath(QStringLiteral("libnone.so"))));
    EXPECT_TRUE(missing.error().startsWith(QStringLiteral("装载DLL:")));
    mavu::Session::setOperator(1, QStringLiteral("测试"));
    MainWindow w(db(), missing);
    EXPECT_EQ(w.activateMenu(QStringLiteral("11")), nullptr);
    ASSERT_EQ(m_ui.boxes().size(), 1u);
    EXPECT_EQ(m_ui.boxes()[0].text, QStringLiteral("在获取函数：TestOpener时发生错误！DLL未装载！"));
}

TEST_F(MainWindowTest, OpenedFormBecomesTheActiveTabAndClosingDeletesIt) {
    const auto w = window(1);
    EXPECT_EQ(HostInterface::host(), w.get());
    QPointer<QWidget> form = w->activateMenu(QStringLiteral("11"));
    ASSERT_TRUE(form);
    EXPECT_EQ(qobject_cast<QLabel*>(form.data())->text(), QStringLiteral("11;abc;"));
    EXPECT_EQ(w->forms()->count(), 2);
    EXPECT_EQ(w->forms()->currentWidget(), form.data());
    EXPECT_EQ(w->forms()->tabText(1), QStringLiteral("币种"));

    QString menuNo;
    HostInterface::GetActiveFormMenuNo(menuNo);
    EXPECT_EQ(menuNo, QStringLiteral("11"));
    EXPECT_EQ(HostInterface::GetHostActiveForm(), form.data());

    HostInterface::CloseHostForm(form);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
    EXPECT_EQ(w->forms()->count(), 1);
    HostInterface::GetActiveFormMenuNo(menuNo);
    EXPECT_EQ(menuNo, QStringLiteral("-1"));
}

TEST_F(MainWindowTest, FlowStepFromTheMenuShowsItsResult) {
    const auto w = window(1);
    EXPECT_EQ(w->activateMenu(QStringLiteral("23")), nullptr);
    ASSERT_EQ(m_ui.boxes().size(), 1u);
    EXPECT_EQ(m_ui.boxes()[0].text, QStringLiteral("TestFlowStep: 0 完成"));
    EXPECT_EQ(m_ui.boxes()[0].caption, QStringLiteral("提示"));
}

TEST_F(MainWindowTest, ArrivingMessageIsListed) {
    const auto w = window(2);
    auto* client = w->findChild<TMessageClient*>();
    ASSERT_NE(client, nullptr);
    TqmMsg msg;
    msg.MsgTitle = QStringLiteral("复核提醒");
    msg.MsgText = QStringLiteral("币种待复核");
    msg.Receivers = QStringLiteral("2");
    mavu::Session::setOperator(1, QStringLiteral("管理员"));
    client->SendMsg(msg);
    mavu::Session::setOperator(2, QStringLiteral("张三"));
    client->poll();
    ASSERT_EQ(w->messageList()->count(), 1);
    EXPECT_TRUE(w->messageList()->item(0)->text().endsWith(QStringLiteral("[1] 复核提醒：币种待复核")))
        << w->messageList()->item(0)->text().toStdString();
}

TEST_F(MainWindowTest, MenusAreBuiltAgainWhenRightsChange) {
    const auto w = window(2);
    auto* client = w->findChild<TMessageClient*>();
    ASSERT_NE(client, nullptr);
    db().execute("insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) "
                 "values (-1, 2, '12', '')");
    db().execute("delete from topmenurights where l_role_id = 7");
    client->SendSimpleMsg(QStringLiteral("rEsEt"));
    client->poll();
    EXPECT_EQ(treeLines(*w->menuTree()), (QStringList{"基础数据", "  币种", "  汇率"}));
    EXPECT_EQ(w->activateMenu(QStringLiteral("22")), nullptr);
    EXPECT_EQ(m_ui.boxes().size(), 1u);
}

TEST_F(MainWindowTest, StatusBarShowsOperatorAndBusinessDate) {
    const auto w = window(2);
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lblOperator"))->text(), QStringLiteral("操作员：2 测试"));
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lblBusinessDate"))->text(), QStringLiteral("业务日期：2026-12-24"));
}

} // namespace
