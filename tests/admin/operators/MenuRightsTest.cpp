/*
 * Checks an operator's menu rights at two levels: first the tree and the statements built from it,
 * then the dialog's menu tab down to the rows, log lines and messages that a save leaves. The tree
 * tests write node states by hand and click nodes directly. The dialog tests show the tab, set
 * Focused, call MenuTreeMouseDown, save with qmbtnokClick and read the stored rows back after the
 * script. In the state texts 1 is a right of his own, 4 one held through a role and 2 one he
 * lacks.
 */
#include <gtest/gtest.h>

#include "admin/operators/common/MenuRightTree.h"
#include "admin/operators/common/VTreePublicView.h"
#include "admin/operators/dialog/MenuRightsSQL.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "tests/admin/operators/UserModifyFixture.h"
#include "tests/support/NativeSql.h"

namespace {

/// A menu tree "1" > "10" > extra rights "A" and "B" of the states given.
struct TSmallTree {
    TMenuTree tree{QStringLiteral("系统")};
    // Both pointers lead to nodes held by tree, so they are good only as long as this struct
    // lives.
    TMenuNode* top;
    TMenuNode* menu;

    TSmallTree(int menuState, int stateA, int stateB, bool ownMenu = false) {
        // A menu whose parent number equals its own number is a top menu; "10" names "1" as its
        // parent and lands below it.
        top = tree.AddMenu({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("顶层")});
        menu = tree.AddMenu({QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("菜单"), 1, ownMenu, false});
        tree.SetStates();
        tree.AddExtraRight({QStringLiteral("10"), QStringLiteral("A"), QStringLiteral("甲")});
        tree.AddExtraRight({QStringLiteral("10"), QStringLiteral("B"), QStringLiteral("乙")});
        // The states are written last, over whatever building the tree has set. The top menu
        // follows the menu: it is unticked for msNone and his own otherwise, even when the menu
        // itself comes from a role.
        top->State = menuState == msNone ? msNone : msOwn;
        menu->State = menuState;
        menu->Children[0]->State = stateA;
        menu->Children[1]->State = stateB;
    }
};

// 3101 is read before its parent 31, and 31 is added last. A single child at the root shows that
// 3101 did not stay there once its parent was known.
TEST(MenuRightTreeTest, MenusReadBeforeTheirParentEndUnderIt) {
    TMenuTree tree(QStringLiteral("系统"));
    tree.AddMenu({QStringLiteral("31"), QStringLiteral("3101"), QStringLiteral("明细")});
    tree.AddMenu({QStringLiteral("30"), QStringLiteral("30"), QStringLiteral("顶层")});
    TMenuNode* group = tree.AddMenu({QStringLiteral("30"), QStringLiteral("31"), QStringLiteral("分组")});
    ASSERT_EQ(tree.Root()->Children.size(), 1u);
    EXPECT_EQ(group->Parent->Data.Key, QStringLiteral("30"));
    ASSERT_EQ(group->Children.size(), 1u);
    EXPECT_EQ(group->Children.front()->Data.Key, QStringLiteral("3101"));
}

TEST(MenuRightTreeTest, ClicksKeepRoleRightsAndCarryTheirState) {
    // Menu 10 held himself with extra right A through a role and B himself: unticking the menu unticks B only.
    TSmallTree small(msOwn, msRole, msOwn, true);
    // A right held through a role cannot be unticked here, so the click reports false and changes
    // nothing.
    EXPECT_FALSE(MenuStateClick(small.menu->Children[0].get()));
    EXPECT_TRUE(MenuStateClick(small.menu));
    EXPECT_EQ(small.menu->State, msNone);
    EXPECT_EQ(small.menu->Children[0]->State, msRole);
    EXPECT_EQ(small.menu->Children[1]->State, msNone);
    // Ticking B again ticks its menu and the menu above.
    small.top->State = msNone;
    // The constructor left the top menu in state msOwn, so it is cleared by hand first; otherwise
    // the check on it below could pass without the click having carried anything upwards.
    EXPECT_TRUE(MenuStateClick(small.menu->Children[1].get()));
    EXPECT_EQ(small.menu->State, msOwn);
    EXPECT_EQ(small.top->State, msOwn);
}

// Extra right A is always ticked as his own, and only the menu above it varies. Under an unticked
// menu no row may be written for A, while a menu held through a role still needs a row of his own
// to carry it, whether or not he also holds the menu himself.
TEST(MenuRightTreeTest, AnExtraRightIsStoredOnlyUnderAMenuInStateOneOrFour) {
    const struct {
        int menuState;
        bool ownMenu;
        const char* rows;
    } cases[] = {{msNone, false, ""}, {msOwn, false, "10:A"}, {msRole, false, "10:A"}, {msRole, true, "10:A"}};
    for (const auto& c : cases) {
        TSmallTree small(c.menuState, msOwn, msNone, c.ownMenu);
        bool removed5801 = false;
        TMenuSave save;
        save.Code = 15;
        const TRightsStep step = BuildMenuRightStatements(save, {{QStringLiteral("系统"), &small.tree}}, removed5801);
        // The generated SQL is searched for the menu and right as neighbouring values, so a change
        // in the order or quoting of the inserted columns has to be followed here.
        const bool inserted = step.Statements.contains(QStringLiteral("'10','A'"));
        EXPECT_EQ(inserted, QString::fromLatin1(c.rows).contains(QStringLiteral("10:A"))) << c.menuState;
    }
}

/// The operator dialog's menu tab on the menus of data/rights.sql.
class MenuRightsTest : public UserModifyFixture {
protected:
    // The base runs first because the script adds its rows to the database which that fixture
    // provides.
    void SetUp() override {
        UserModifyFixture::SetUp();
        database().executeScript(
            testsupport::fileBytes(QStringLiteral(MAVU_OPERATORS_DATA_DIR "/rights.sql")).toStdString());
    }
    // Describes the nodes below the given one, not the node itself, by calling itself for each
    // child that has children. Menu 3002 in state 4 with rights 1 and 2 in states 1 and 4 gives
    // "3002=4(1=1 2=4)"; trimming drops the blank after the last child at each level.
    static QString states(TMenuNode* node) {
        QString text;
        for (const auto& child : node->Children) {
            text += child->Data.Key + u'=' + QString::number(child->State);
            if (!child->Children.empty())
                text += u'(' + states(child.get()) + u')';
            text += u' ';
        }
        return text.trimmed();
    }
    // Role number -1 marks rows that belong to the operator himself, so rights that reach him
    // through a role are left out. A row reads "menu|extra rights", as in "3002|1".
    QStringList ownMenus() {
        return rows(QStringLiteral("select vc_menu_no, vc_menu_rights from topmenurights where l_role_id = -1 and "
                                   "l_operator_no = 15 order by 1"));
    }
};

TEST_F(MenuRightsTest, TheTreeShowsOwnAndRoleRightsAndSavesOnlyTheOpenedSubsystem) {
    withDialog(15, false, QStringLiteral("12"), [](TFrmUserModify& dialog) {
        showPage(dialog, dialog.TabSheet2);
        // A failing ASSERT returns from this lambda only, not from the test body around it.
        ASSERT_EQ(dialog.lbSubSystem->count(), 2);
        TMenuTree* tree = dialog.MenuTree(0);
        ASSERT_NE(tree, nullptr);
        EXPECT_EQ(states(tree->Root()), QStringLiteral("30=4(3001=4 3002=4(1=1 2=4) 5801=1(A=1) 31=2(3101=2))"));
        EXPECT_EQ(tree->Root()->State, msRole);
        EXPECT_NE(dialog.findChild<QWidget*>(QStringLiteral("tv_0")), nullptr);
        tree->Focused = tree->Find(QStringLiteral("3001"));
        dialog.MenuTreeMouseDown(); // a role's menu ignores the click
        tree->Focused = tree->Find(QStringLiteral("5801"));
        dialog.MenuTreeMouseDown();
        EXPECT_EQ(states(tree->Find(QStringLiteral("5801"))), QStringLiteral("A=2"));
        dialog.qmbtnokClick();
    });
    // Unticking 5801 removes its row. 4001 belongs to the other subsystem, whose tree was not
    // opened, so its row must outlive the save.
    EXPECT_EQ(ownMenus(), (QStringList{QStringLiteral("3002|1"), QStringLiteral("4001|")}));
    EXPECT_EQ(logRowsOf(QStringLiteral("基础数据维护")).filter(QStringLiteral("菜单")),
              QStringList{QStringLiteral("修改操作员|修改操作员:15,删除菜单权限:菜单编号:5801,菜单名称:超管设置;"
                                         "删除附加权限:A.")});
    EXPECT_TRUE(m_bus.notices().contains(QStringLiteral("topmenurights:0")));
}

TEST_F(MenuRightsTest, TakingMenu5801FromASuperAdministratorIsAdvisedAgainstButSaved) {
    setParameter(61022, QStringLiteral("7"));
    // Login numbers of such a site begin with the organisation's code, "0001" for the head office.
    execute(
        QStringLiteral("update toperator set c_isadmin = '1', vc_operator_no = '00010015' where l_operator_no = 15"));
    withDialog(15, false, QStringLiteral("12"), [](TFrmUserModify& dialog) {
        showPage(dialog, dialog.TabSheet2);
        TMenuTree* tree = dialog.MenuTree(0);
        ASSERT_NE(tree, nullptr);
        // The click goes to the extra right and not to the menu, so 5801 stays ticked and its row
        // changes from "5801|A" to "5801|" instead of disappearing.
        tree->Focused = tree->Find(QStringLiteral("5801"))->Children.front().get();
        dialog.MenuTreeMouseDown();
        dialog.qmbtnokClick();
    });
    EXPECT_TRUE(m_ui.boxTexts().contains(QStringLiteral("不建议修改公司超管的功能菜单权限!")))
        << m_ui.boxTexts().join(u'/').toStdString();
    EXPECT_TRUE(ownMenus().contains(QStringLiteral("5801|")));
}

TEST_F(MenuRightsTest, ASubsystemWhoseTreeFailedToLoadKeepsItsRows) {
    withDialog(15, false, QStringLiteral("12"), [this](TFrmUserModify& dialog) {
        // The table is dropped after the dialog has opened but before the tab is shown, so it is
        // the loading of the tree that fails. Saving must then leave his three rows alone instead
        // of taking the missing tree for one with nothing ticked.
        testsupport::dropTable(database(), "tmenurights");
        showPage(dialog, dialog.TabSheet2);
        dialog.qmbtnokClick();
    });
    EXPECT_EQ(ownMenus(), (QStringList{QStringLiteral("3002|1"), QStringLiteral("4001|"), QStringLiteral("5801|A")}));
    EXPECT_TRUE(m_ui.boxTexts().contains(QStringLiteral("以下页面未能加载，其权限未保存：功能菜单:系统管理")))
        << m_ui.boxTexts().join(u'/').toStdString();
}

} // namespace

namespace {

// The dialog opens with number 0, yet the rows must be stored under 16, the number filled in. One
// click on 3001 yields two rows, because ticking a menu also ticks menu 30 above it.
TEST_F(MenuRightsTest, TheMenusTickedBeforeAnAdditionAreSavedWithTheNewOperator) {
    withDialog(0, true, QStringLiteral("12"), [](TFrmUserModify& dialog) {
        fillNew(dialog, QStringLiteral("16"), QStringLiteral("十六号"));
        showPage(dialog, dialog.TabSheet2);
        TMenuTree* tree = dialog.MenuTree(0);
        ASSERT_NE(tree, nullptr);
        tree->Focused = tree->Find(QStringLiteral("3001"));
        dialog.MenuTreeMouseDown();
        dialog.qmbtnokClick();
    });
    EXPECT_TRUE(m_ui.boxTexts().contains(QStringLiteral("人员新增成功!"))) << m_ui.boxTexts().join(u'\n').toStdString();
    EXPECT_EQ(rows(QStringLiteral("select vc_menu_no from topmenurights where l_role_id = -1 and l_operator_no = 16 "
                                  "order by 1")),
              (QStringList{QStringLiteral("30"), QStringLiteral("3001")}));
}

} // namespace
