/*
 * Exercises the host's main window with a test module loaded: a menu number is looked up in the
 * function table, the named export is called, and the result becomes a tab, a message box or an
 * error. Each window is built for the operator in the static session, whose rights decide the menu
 * tree. Further tests send events and messages to the window, press its shortcuts and compare what
 * it keeps between runs. Message boxes go to a scripted backend, so a test reads their text,
 * caption and flags. Posted events and deferred deletions are delivered by hand where a test
 * depends on them.
 */
#include "apps/mavuhost/MainWindow.h"

#include <algorithm>
#include <functional>

#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "apps/mavuhost/ModuleLibrary.h"
#include "platform/base/Session.h"
#include "platform/base/Settings.h"
#include "platform/host/HostEvents.h"
#include "platform/host/UiDriver.h"
#include "platform/msgclient/MessageClient.h"
#include "platform/sql/Database.h"
#include "tests/apps/HostFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

using mavu::host::HostInterface;
using mavu::host::ScriptedUiBackend;
using mavu::host::UiDriver;
using mavuhost::MainWindow;

/// The host's ini lies in the fixture's folder.
class MainWindowTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        // The settings file takes its place and name from this path, which gives mavuhost.ini in
        // the temporary folder. It must be set before a window is built, as the window restores
        // its layout from there.
        mavu::Settings::setHostExecutablePath(m_dir.filePath(QStringLiteral("mavuhost")));
        UiDriver::setBackend(&m_ui);
        // Menus 11 and 23 name working exports, 21 one that raises, 12 one that does not exist,
        // and menu 1 a C library function. Menu 22 gets no row, for the case of a menu without a
        // function.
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
        // The path comes from the build as a macro. A fatal failure in SetUp keeps the test body
        // from running, so no test starts without the module.
        ASSERT_TRUE(m_module.load(QStringLiteral(APPS_TEST_MODULE))) << m_module.error().toStdString();
    }
    void TearDown() override {
        // The path is static and would otherwise point later tests to this fixture's folder.
        mavu::Settings::setHostExecutablePath({});
        HostFixture::TearDown();
    }

    // The session has to be set before the window is built, because the tree and the status bar
    // are filled for that operator.
    std::unique_ptr<MainWindow> window(int operatorNo) {
        mavu::Session::setOperator(operatorNo, QStringLiteral("测试"));
        return std::make_unique<MainWindow>(db(), m_module);
    }

    /// The tree as "name" lines, children indented by two spaces.
    static QStringList treeLines(const QTreeWidget& tree) {
        QStringList lines;
        // Held in a std::function because the lambda calls itself by name. It writes an item
        // before its children, so the lines follow the order on screen.
        const std::function<void(QTreeWidgetItem*, int)> walk = [&](QTreeWidgetItem* item, int depth) {
            lines << QString(depth * 2, u' ') + item->text(0);
            for (int i = 0; i < item->childCount(); ++i)
                walk(item->child(i), depth + 1);
        };
        for (int i = 0; i < tree.topLevelItemCount(); ++i)
            walk(tree.topLevelItem(i), 0);
        return lines;
    }

    static QDockWidget* messageDock(MainWindow& w) { return w.findChild<QDockWidget*>(QStringLiteral("dockMessages")); }
    /// A shown, active window with the home tab and two forms.
    std::unique_ptr<MainWindow> windowWithForms() {
        auto w = window(1);
        w->show();
        w->activateWindow();
        // Shortcuts reach a window only while it is active, so the key tests depend on this wait.
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        w->activateMenu(QStringLiteral("11"));
        // The same menu a second time opens a second form instead of returning to the first, which
        // makes three tabs with the home tab.
        w->activateMenu(QStringLiteral("11"));
        return w;
    }

    ScriptedUiBackend m_ui;
    mavuhost::ModuleLibrary m_module;
};

// The admin's tree also has menus 汇率 and 操作员; for operator 2 they are left out while the groups
// above them stay.
TEST_F(MainWindowTest, MenuTreeHoldsOnlyThePermittedMenus) {
    const auto operatorWindow = window(2);
    EXPECT_EQ(treeLines(*operatorWindow->menuTree()),
              (QStringList{"基础数据", "  币种", "系统管理", "  角色", "    角色权限"}));
    const auto adminWindow = window(1);
    EXPECT_EQ(treeLines(*adminWindow->menuTree()),
              (QStringList{"基础数据", "  币种", "  汇率", "系统管理", "  角色", "    角色权限", "  操作员"}));
}

TEST_F(MainWindowTest, TheMenuTreeKeepsItsLongestNameWholeBesideAWideWindow) {
    const auto w = window(1);
    QTreeWidget* tree = w->menuTree();
    int widest = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        // Starts at 1 since a top-level item is itself indented by one step. 角色权限, on the third
        // level, therefore needs three steps plus the width of its text.
        int depth = 1;
        for (const QTreeWidgetItem* up = (*it)->parent(); up; up = up->parent())
            ++depth;
        widest = std::max(widest, depth * tree->indentation() + tree->fontMetrics().horizontalAdvance((*it)->text(0)));
    }
    // Guards the next check, which an empty tree would pass with a width of 0.
    EXPECT_GT(widest, 0);
    // The minimum is checked rather than the present width, because it is what keeps a wide
    // neighbour from squeezing the tree.
    EXPECT_GE(tree->minimumWidth(), widest);
}

struct FailureCase : testsupport::LabelledCase {
    int operatorNo;
    const char* menuNo;
    const char* message;
};

class MenuFailureTest : public MainWindowTest, public testing::WithParamInterface<FailureCase> {};

// A failure shows exactly one box, returns no form and leaves the home tab as the only one.
TEST_P(MenuFailureTest, IsReportedAndOpensNothing) {
    const auto w = window(GetParam().operatorNo);
    EXPECT_EQ(w->activateMenu(QString::fromUtf8(GetParam().menuNo)), nullptr);
    ASSERT_EQ(m_ui.boxes().size(), 1u);
    EXPECT_EQ(m_ui.boxes()[0].text, QString::fromUtf8(GetParam().message));
    EXPECT_EQ(m_ui.boxes()[0].caption, QStringLiteral("错误"));
    EXPECT_EQ(w->forms()->count(), 1);
}

// "system" can be found through a library the module depends on, so a lookup that follows
// dependencies would run it; only the module's own exports may count. Its parameter "false" would
// be a harmless command if it did run. Operator 2 is refused menu 12 for lack of the right
// although its export is missing too, so the right is checked first.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuFailureTest,
    testing::Values(FailureCase{{"MissingExport"}, 1, "12", "在获取函数：NoSuchOpener时发生错误！未找到函数入口！"},
                    FailureCase{{"MenuWithoutFunction"}, 1, "22", "菜单[22 角色权限]没有对应的功能"},
                    FailureCase{
                        {"NameOfALibraryItDependsOn"}, 1, "1", "在获取函数：system时发生错误！未找到函数入口！"},
                    FailureCase{{"OpenerRaises"}, 1, "21", "打开失败"},
                    FailureCase{{"MenuNotPermitted"}, 2, "12", "没有菜单[12]的权限"}),
    testsupport::byLabel);

TEST_F(MainWindowTest, MissingLibraryIsReported) {
    mavuhost::ModuleLibrary missing;
    EXPECT_FALSE(missing.load(m_dir.filePath(QStringLiteral("libnone.so"))));
    // Only the start is compared; the rest of the text is left open.
    EXPECT_TRUE(missing.error().startsWith(QStringLiteral("装载DLL:")));
    mavu::Session::setOperator(1, QStringLiteral("测试"));
    // Built by hand because window() always uses the loaded module. The window opens even without
    // a library, and the error comes when a menu is chosen.
    MainWindow w(db(), missing);
    EXPECT_EQ(w.activateMenu(QStringLiteral("11")), nullptr);
    ASSERT_EQ(m_ui.boxes().size(), 1u);
    EXPECT_EQ(m_ui.boxes()[0].text, QStringLiteral("在获取函数：TestOpener时发生错误！DLL未装载！"));
}

TEST_F(MainWindowTest, OpenedFormBecomesTheActiveTabAndClosingDeletesIt) {
    const auto w = window(1);
    EXPECT_EQ(HostInterface::host(), w.get());
    // The QPointer turns null when the form is deleted, which lets the test see the deletion
    // without touching a dead object.
    QPointer<QWidget> form = w->activateMenu(QStringLiteral("11"));
    ASSERT_TRUE(form);
    // The test opener writes what it was given into its label: the menu number and the parameters
    // from the table.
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
    // processEvents alone leaves deferred deletions pending here, so they are sent explicitly
    // before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
    EXPECT_EQ(w->forms()->count(), 1);
    HostInterface::GetActiveFormMenuNo(menuNo);
    // With the form gone the home tab is active; it belongs to no menu and is reported as -1.
    EXPECT_EQ(menuNo, QStringLiteral("-1"));
}

// Text is the whole box: the menu's caption and the outcome on the first line, the step's message
// on the second.
struct FlowStepCase : testsupport::LabelledCase {
    const char* params;
    const char* text;
    const char* caption;
    int icon;
};

class MenuFlowStepTest : public MainWindowTest, public testing::WithParamInterface<FlowStepCase> {};

/// The box names the menu's step, says in words how it ended and gives the step's own message.
TEST_P(MenuFlowStepTest, ShowsItsCaptionOutcomeAndMessage) {
    mavu::sql::Binds binds;
    binds.set("params", mavu::sql::textValue(QString::fromUtf8(GetParam().params)));
    // Bound as a parameter, so the '|' and the empty text arrive unchanged. The update comes
    // before the window is built.
    db().execute("update thostfunction set vc_params = :params where vc_menu_no = '23'", &binds);
    const auto w = window(1);
    // A flow step opens no form, so the null pointer is the normal result on success as well.
    EXPECT_EQ(w->activateMenu(QStringLiteral("23")), nullptr);
    ASSERT_EQ(m_ui.boxes().size(), 1u);
    EXPECT_EQ(m_ui.boxes()[0].text, QString::fromUtf8(GetParam().text));
    EXPECT_EQ(m_ui.boxes()[0].caption, QString::fromUtf8(GetParam().caption));
    // The flags also carry other bits, so the mask picks out the icon.
    EXPECT_EQ(m_ui.boxes()[0].flags & mavu::host::MbFlag::IconMask, GetParam().icon);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, MenuFlowStepTest,
    testing::Values(
        FlowStepCase{{"Succeeded"}, "a|b", "操作员执行成功\n完成", "提示", mavu::host::MbFlag::IconInformation},
        FlowStepCase{{"Failed"}, "", "操作员执行失败\n没有参数", "错误", mavu::host::MbFlag::IconError}),
    testsupport::byLabel);

/// Records the host command under which its configuration is asked for.
class TRecordingImport : public TClsBase {
public:
    bool InitConnection(const QString&) override { return true; }
    bool ShowConfig(int mode) override {
        // The command has to be noted during the call, since the window sets it back to 0
        // afterwards.
        shown.append({mode, HostCommand});
        return false;
    }
    void GetFilePath(QString&) override {}
    bool Execute() override { return false; }
    QWidget* GetConfigForm() override { return nullptr; }
    QWidget* GetProgressForm() override { return nullptr; }

    QList<std::pair<int, int>> shown; ///< mode and host command of each ShowConfig
};

TEST_F(MainWindowTest, ImportAskingForItsConfigurationIsAnsweredWithTheCommand) {
    const auto w = window(1);
    TRecordingImport parser;
    // postEvent takes ownership of each event and delivers nothing yet; the parser stays the
    // test's own.
    QCoreApplication::postEvent(w.get(), new mavu::host::ImportConfigEvent(&parser, 1001));
    QCoreApplication::postEvent(w.get(), new mavu::host::ImportConfigEvent(&parser, 7));
    auto gone = std::make_unique<TRecordingImport>();
    QCoreApplication::postEvent(w.get(), new mavu::host::ImportConfigEvent(gone.get(), 1001));
    // Destroyed between posting and delivery: the window must notice that this parser is gone and
    // not call it.
    gone.reset();
    QCoreApplication::sendPostedEvents(w.get());

    // Of three events one leads to ShowConfig, in mode 0 and with the command already set. The one
    // with command 7 is passed over without a box.
    EXPECT_EQ(parser.shown, (QList<std::pair<int, int>>{{0, 1001}}));
    EXPECT_EQ(parser.HostCommand, 0);
    EXPECT_TRUE(m_ui.boxes().empty());
}

// The session is switched to operator 1 for the sending, so that the listed line names him as the
// sender, and back to the receiver 2 before the poll.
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
    // What stands before the sender is not compared.
    EXPECT_TRUE(w->messageList()->item(0)->text().endsWith(QStringLiteral("[1] 复核提醒：币种待复核")))
        << w->messageList()->item(0)->text().toStdString();
}

// Rights are changed in the table behind an open window: operator 2 gains menu 12 in his own name
// and loses what role 7 gave him. The tree changes when the message is polled, and menu 22 must
// then be refused and not just be absent from the tree.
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

TEST_F(MainWindowTest, OpensAtASizeThatFitsTheScreen) {
    const auto w = window(1);
    const QSize available = w->screen()->availableSize();
    // boundedTo takes the smaller value for each side: on a screen of 1024 by 768 the window opens
    // at 1024 by 768.
    EXPECT_EQ(w->size(), QSize(1280, 800).boundedTo(available));
}

// The first window is closed and destroyed at the end of its block, so its state is on disk before
// the second one reads it.
TEST_F(MainWindowTest, GeometryAndDocksAreKeptFromOneRunToTheNext) {
    {
        const auto first = window(1);
        first->show();
        first->setGeometry(40, 50, 700, 500);
        messageDock(*first)->close();
        first->close();
    }
    const auto second = window(1);
    // The size is compared but not the position.
    EXPECT_EQ(second->geometry().size(), QSize(700, 500));
    EXPECT_TRUE(messageDock(*second)->isHidden());
    EXPECT_TRUE(QFile::exists(m_dir.filePath(QStringLiteral("mavuhost.ini"))));
}

TEST_F(MainWindowTest, ViewMenuBringsTheClosedMessageCentreBack) {
    const auto w = window(2);
    w->show();
    QDockWidget* dock = messageDock(*w);
    dock->close();
    ASSERT_FALSE(dock->isVisible());
    const auto* view = w->findChild<QMenu*>(QStringLiteral("mnuView"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->title(), QStringLiteral("视图"));
    // Stays null when no entry carries the dock's title, which the ASSERT below reports before the
    // pointer is used.
    QAction* toggle = nullptr;
    for (QAction* action : view->actions())
        if (action->text() == QStringLiteral("消息中心"))
            toggle = action;
    ASSERT_NE(toggle, nullptr);
    toggle->trigger();
    EXPECT_TRUE(dock->isVisible());
}

// Each case starts from three tabs with the last one, index 2, current.
struct ShortcutCase : testsupport::LabelledCase {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int currentAfter; ///< the current tab after the key, from the last of three
    int countAfter;
};

class MainWindowShortcutTest : public MainWindowTest, public testing::WithParamInterface<ShortcutCase> {};

TEST_P(MainWindowShortcutTest, KeyActsOnTheTabs) {
    const auto w = windowWithForms();
    ASSERT_EQ(w->forms()->count(), 3);
    ASSERT_EQ(w->forms()->currentIndex(), 2);
    QTest::keyClick(w.get(), GetParam().key, GetParam().modifiers);
    // Closing a tab only schedules the form's deletion; this carries it out before the tabs are
    // counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w->forms()->currentIndex(), GetParam().currentAfter);
    EXPECT_EQ(w->forms()->count(), GetParam().countAfter);
}

// Ctrl+W on index 2 leaves two tabs with index 1 current, and Ctrl+Tab goes from 2 round to 0.
// Shift with Tab can arrive as Key_Backtab or as Key_Tab with the Shift modifier, so both forms
// are tried and must go back to 1.
INSTANTIATE_TEST_SUITE_P(
    Keys, MainWindowShortcutTest,
    testing::Values(ShortcutCase{{"CtrlWClosesTheCurrentTab"}, Qt::Key_W, Qt::ControlModifier, 1, 2},
                    ShortcutCase{{"CtrlTabWrapsToTheFirst"}, Qt::Key_Tab, Qt::ControlModifier, 0, 3},
                    ShortcutCase{
                        {"CtrlShiftTabGoesBack"}, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 1, 3},
                    ShortcutCase{{"CtrlShiftTabAsTab"}, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, 1, 3}),
    testsupport::byLabel);

// The home tab cannot be closed by the shortcut, so the count stays at three; going back from
// index 0 then leads to index 2.
TEST_F(MainWindowTest, CtrlWLeavesTheHomeTab) {
    const auto w = windowWithForms();
    w->forms()->setCurrentIndex(0);
    QTest::keyClick(w.get(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(w->forms()->count(), 3);
    QTest::keyClick(w.get(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(w->forms()->currentIndex(), 2) << "back from the first wraps to the last";
}

} // namespace
