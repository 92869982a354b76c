// The role menu-right editors opened from the role list: the save without review with its skipping rules, its
// failure and its copy mode, and under review the entry by one operator and the approval by another.
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "admin/roles/Op_RoleRight.h"
#include "admin/roles/RoleInFoSetFrame.h"
#include "admin/roles/U_RightCheckSet_Edit.h"
#include "admin/roles/U_RightSet.h"
#include "platform/controls/PickerFrames.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "tests/admin/roles/RolesFixture.h"
#include "tests/framework/templates/QStringPrinter.h"
#include "tests/support/NativeSql.h"

namespace {

// Opens the role window, selects a role and works the rights editor as a user would, then checks
// table rows, log lines, message boxes and notices. withEditor() queues a script before the
// window's button handler shows the editor; the script changes ticks through click() and presses
// BitBtn1. By default the handler opens TFrmRightSet, which writes the role's rights at once. With
// parameter 30103 at 1 it opens TFrmRightCheckSet_Edit instead, whose entry changes the rights
// only after another operator's approval.
class RoleRightEditorTest : public RolesFixture {
protected:
    /// Clicks the state image of the node of that key ("menu" or "menu:letter") in the first tree.
    static void click(TRoleRightDialog& editor, const QString& key) {
        TMenuTree& tree = *editor.Subsystem(0)->Tree;
        // "3002:2" is split into menu 3002 and letter 2; the lookup in the tree uses the menu part
        // alone.
        TMenuNode* node = tree.Find(key.section(u':', 0, 0));
        ASSERT_NE(node, nullptr) << key.toStdString();
        if (key.contains(u':')) {
            // Extra rights hang under their menu, keyed by the letter only. The same letter occurs
            // under several menus, as in 3001:1 and 3002:1, so the search stays within this menu's
            // children.
            for (const auto& child : node->Children) {
                if (child->isExtraRight() && child->Data.Key == key.section(u':', 1))
                    node = child.get();
            }
        }
        // TreeMouseDown() takes no node, so the target has to be the focused one beforehand. The
        // click toggles: a ticked node loses its tick.
        tree.Focused = node;
        editor.TreeMouseDown();
    }
    /// Runs `script` on the editor of class `Editor` that `open` shows.
    template <class Editor>
    void withEditor(const std::function<void(Editor&)>& script, const std::function<void()>& open) {
        // Has to be queued before open() runs, since the dialog appears inside that call. The cast
        // is unchecked, so Editor must be the class open() really shows.
        m_ui.pushDialog([script](QDialog& shown) {
            auto& editor = static_cast<Editor&>(shown);
            script(editor);
            // Read before reject(), so it tells whether the script itself closed the editor: false
            // after a successful save, true after a failed one.
            m_visible = editor.isVisible();
            // An editor whose save failed, or whose script only read from it, is still open here
            // and is closed so that the handler can finish.
            if (editor.isVisible())
                editor.reject();
        });
        open();
    }
    QStringList logs() {
        return rows(QStringLiteral("select vc_opcontent || '|' || vc_remarks from tsystemlog order by l_serial_no"));
    }
    /// Gives role 4 rights no tree shows: letter 2 of 3101, which lists no extra rights, and menu 5813, which
    /// the trees leave out.
    void holdUnshownRights() {
        // Operator -1 marks the rows as a role's own, which is what rightsOf() selects. Menu 31
        // goes in as the top menu of 3101.
        execute(QStringLiteral("insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) "
                               "select 4, -1, '31', '' from dual union all select 4, -1, '3101', '2' from dual "
                               "union all select 4, -1, '5813', '1' from dual"));
    }
    // The starting rights 30, 3001:1 and 3002:12 with letter 2 of 3001 added by the test's click,
    // plus the three rows of holdUnshownRights(). A save that wrote only what the trees show would
    // lose 3101:2 and 5813:1.
    static inline const QStringList m_keptRights{QStringLiteral("30:"),     QStringLiteral("3001:12"),
                                                 QStringLiteral("3002:12"), QStringLiteral("31:"),
                                                 QStringLiteral("3101:2"),  QStringLiteral("5813:1")};
    // Static, as the queued lambda captures the script but not the test object.
    static inline bool m_visible = false;
};

TEST_F(RoleRightEditorTest, TheSaveReplacesTheRoleRightsAndLogsEachChangedMenuInItsTransaction) {
    auto form = open();
    select(*form->fmRoleManage, QStringLiteral("4"));
    withEditor<TFrmRightSet>(
        [](TFrmRightSet& editor) {
            // Role 4 starts with 3001:1 and 3002:12, so the first click adds 3101 and the second
            // takes letter 2 away from 3002.
            click(editor, QStringLiteral("3101"));
            click(editor, QStringLiteral("3002:2"));
            editor.BitBtn1->click();
        },
        [&] { form->fmRoleManage->btnRightClick(); });
    EXPECT_FALSE(m_visible);
    // Top menu 31 is saved along with 3101 although nobody clicked it.
    EXPECT_EQ(rightsOf(4), (QStringList{QStringLiteral("30:"), QStringLiteral("3001:1"), QStringLiteral("3002:1"),
                                        QStringLiteral("31:"), QStringLiteral("3101:")}));
    // One line for the letter lost by 3002 and one for the added 3101. The unchanged 3001 is not
    // logged, and neither is the top menu 31 that came along.
    EXPECT_EQ(logs(),
              (QStringList{
                  QStringLiteral("修改角色权限|修改角色:4,菜单权限:菜单编号：3002,菜单名称：人员维护,删除附加权限:2."),
                  QStringLiteral("修改角色权限|修改角色:4,增加菜单权限:菜单编号：3101,菜单名称：基金信息.")}));
    EXPECT_EQ(notices(), QStringList{QStringLiteral("topmenurights:0")});
    EXPECT_TRUE(m_ui.boxTexts().contains(QStringLiteral("数据保存成功!")));
}

TEST_F(RoleRightEditorTest, ASaveWhoseLogCannotBeWrittenKeepsTheRoleRightsAndSaysSo) {
    auto form = open();
    select(*form->fmRoleManage, QStringLiteral("4"));
    const QStringList before = rightsOf(4);
    testsupport::refuse(database(), {.table = "tsystemlog", .write = testsupport::Write::Insert});
    withEditor<TFrmRightSet>(
        [](TFrmRightSet& editor) {
            click(editor, QStringLiteral("3101"));
            editor.BitBtn1->click();
        },
        [&] { form->fmRoleManage->btnRightClick(); });
    // The rights fall back together with the refused log row, so a role cannot change without its
    // trace in tsystemlog.
    EXPECT_EQ(rightsOf(4), before);
    EXPECT_TRUE(logs().isEmpty());
    EXPECT_TRUE(notices().isEmpty());
    EXPECT_TRUE(m_ui.boxTexts().contains(QStringLiteral("保存用户信息失败!")));
    EXPECT_FALSE(m_ui.boxTexts().contains(QStringLiteral("数据保存成功!")));
}

TEST_F(RoleRightEditorTest, ATopMenuWithoutTickedSubmenusIsLeftOutAndAMenuWithoutLettersKept) {
    auto form = open();
    select(*form->fmRoleManage, QStringLiteral("4"));
    withEditor<TFrmRightSet>(
        [](TFrmRightSet& editor) {
            // Unticks 3002 as a whole and then the only letter of 3001. Menu 3001 itself stays
            // ticked and is saved as "3001:".
            click(editor, QStringLiteral("3002"));
            click(editor, QStringLiteral("3001:1"));
            editor.BitBtn1->click();
        },
        [&] { form->fmRoleManage->btnRightClick(); });
    EXPECT_EQ(rightsOf(4), (QStringList{QStringLiteral("30:"), QStringLiteral("3001:")}));
    withEditor<TFrmRightSet>(
        [](TFrmRightSet& editor) {
            // The editor is opened again on the rights just saved, where 3001 is ticked, so this
            // click removes it.
            click(editor, QStringLiteral("3001"));
            editor.BitBtn1->click();
        },
        [&] { form->fmRoleManage->btnRightClick(); });
    // Menu 30 is still ticked, but none of its submenus is.
    EXPECT_TRUE(rightsOf(4).isEmpty());
}

TEST_F(RoleRightEditorTest, AFailedSaveSaysSoAndChangesNothing) {
    testsupport::refuse(database(), {.table = "topmenurights", .write = testsupport::Write::Insert});
    const QStringList before = rightsOf(4);
    auto form = open();
    select(*form->fmRoleManage, QStringLiteral("4"));
    withEditor<TFrmRightSet>(
        [](TFrmRightSet& editor) {
            click(editor, QStringLiteral("3101"));
            editor.BitBtn1->click();
        },
        [&] { form->fmRoleManage->btnRightClick(); });
    // A failed save leaves the editor open, while a successful one closes it.
    EXPECT_TRUE(m_visible);
    // The save replaces the role's rows, so anything deleted before the refused insert has to be
    // back.
    EXPECT_EQ(rightsOf(4), before);
    EXPECT_TRUE(logs().isEmpty());
    EXPECT_TRUE(notices().isEmpty());
    EXPECT_TRUE(m_ui.boxTexts().contains(QStringLiteral("保存用户信息失败!")));
    EXPECT_FALSE(m_ui.boxTexts().contains(QStringLiteral("数据保存成功!")));
}

TEST_F(RoleRightEditorTest, CopyOffersOtherRolesOfTheOrganisationAndWritesTheTarget) {
    // Gives organisation 3 a second role, the one target that role 3 can then be copied to.
    execute(QStringLiteral("insert into trole (l_role_id, l_org_id, vc_role_name) values (5, 3, '分部二')"));
    auto form = open();
    QStringList targets;
    select(*form->fmRoleManage, QStringLiteral("3"));
    withEditor<TFrmRightSet>([&](TFrmRightSet& editor) { targets = editor.fmdicRole->Items(); },
                             [&] { form->fmRoleManage->btnBaseCopyClick(); });
    EXPECT_EQ(targets, QStringList{QStringLiteral("5|分部二")});
    select(*form->fmRoleManage, QStringLiteral("4"));
    withEditor<TFrmRightSet>(
        [&](TFrmRightSet& editor) {
            targets = editor.fmdicRole->Items();
            // No target is chosen at the first press, which may only ask for one and must leave
            // the editor open; the second press copies to role 1.
            editor.BitBtn1->click();
            editor.fmdicRole->SetValue(QStringLiteral("1"));
            editor.BitBtn1->click();
        },
        [&] { form->fmRoleManage->btnBaseCopyClick(); });
    EXPECT_EQ(targets.size(), 5);
    // The role being copied is not offered as its own target.
    EXPECT_FALSE(targets.contains(QStringLiteral("4|交易")));
    EXPECT_TRUE(m_ui.boxTexts().contains(QStringLiteral("请选择目标角色")));
    EXPECT_EQ(rightsOf(1), rightsOf(4));
}

TEST_F(RoleRightEditorTest, UnderReviewOneOperatorEntersAndAnotherApproves) {
    setParameter(30103, QStringLiteral("1"));
    const QStringList before = rightsOf(4);
    {
        // Each stage uses a window of its own, opened under the operator logged in at the time;
        // the braces destroy it before the next stage.
        auto form = open();
        select(*form->fmRoleManage, QStringLiteral("4"));
        withEditor<TFrmRightCheckSet_Edit>(
            [](TFrmRightCheckSet_Edit& editor) {
                // Refusing is for the reviewer, so the button stays hidden during entry.
                EXPECT_FALSE(editor.btnRefuse->isVisible());
                click(editor, QStringLiteral("3101"));
                editor.BitBtn1->click();
            },
            [&] { form->fmRoleManage->btnRightClick(); });
    }
    EXPECT_EQ(rightsOf(4), before);
    EXPECT_TRUE(m_ui.boxTexts().contains(QStringLiteral("数据保存成功!")));
    // 2 is the pending state of the review row; the rights themselves are still the old ones.
    EXPECT_EQ(rows(QStringLiteral("select c_right_flag from tcheckrole")), QStringList{QStringLiteral("2")});

    // The entering operator may not review it himself.
    {
        auto form = open();
        TfmRoleManage& frame = *form->fmRoleManage;
        // The review list is the last page, reached by count and not by a fixed index.
        frame.pgClient->setCurrentIndex(frame.pgClient->count() - 1);
        frame.btnCheckClick();
        // last() needs a non-empty list, so a missing message has to stop the test here.
        ASSERT_FALSE(m_ui.boxes().empty());
        EXPECT_EQ(m_ui.boxTexts().last(), QStringLiteral("不能复核自己录入的记录！"));
    }
    login(1002);
    auto form = open();
    TfmRoleManage& frame = *form->fmRoleManage;
    select(frame, QStringLiteral("4"));
    // No editor script is queued: while an entry is pending, the handler answers with a message
    // naming its operator and opens nothing.
    frame.btnRightClick();
    EXPECT_EQ(m_ui.boxTexts().last(), QStringLiteral("该角色已有操作员：1001的权限待复核记录，不允许再次修改权限！"));
    frame.pgClient->setCurrentIndex(frame.pgClient->count() - 1);
    withEditor<TFrmRightCheckSet_Edit>(
        [](TFrmRightCheckSet_Edit& editor) {
            EXPECT_FALSE(editor.N1->isVisible());
            // The reviewer changes no tick, so the editor has to come up with the entered rights:
            // 3101 in the result was ticked by 1001 alone.
            editor.BitBtn1->click();
        },
        [&] { frame.btnCheckClick(); });
    EXPECT_EQ(m_ui.boxTexts().last(), QStringLiteral("复核角色菜单权限成功!"));
    EXPECT_EQ(rightsOf(4), (QStringList{QStringLiteral("30:"), QStringLiteral("3001:1"), QStringLiteral("3002:12"),
                                        QStringLiteral("31:"), QStringLiteral("3101:")}));
    EXPECT_EQ(rows(QStringLiteral("select c_check_flag || ':' || l_check_operator from tcheck")),
              QStringList{QStringLiteral("2:1002")});
    // The log row of an approved change names both sides, 1001 as the operator and 1002 as the
    // checker.
    EXPECT_EQ(rows(QStringLiteral("select vc_opcontent || '|' || l_operator_no || '|' || l_check_operator from "
                                  "tsystemlog where vc_opcontent = '修改角色'")),
              QStringList{QStringLiteral("修改角色|1001|1002")});
}

TEST_F(RoleRightEditorTest, ASaveKeepsTheRightsNoTreeShows) {
    holdUnshownRights();
    auto form = open();
    select(*form->fmRoleManage, QStringLiteral("4"));
    withEditor<TFrmRightSet>(
        [](TFrmRightSet& editor) {
            // Takes 3001 from letter 1 to 12 and touches none of the held rows.
            click(editor, QStringLiteral("3001:2"));
            editor.BitBtn1->click();
        },
        [&] { form->fmRoleManage->btnRightClick(); });
    EXPECT_EQ(rightsOf(4), m_keptRights);
}

TEST_F(RoleRightEditorTest, AnApprovedEntryKeepsTheRightsNoTreeShows) {
    setParameter(30103, QStringLiteral("1"));
    // Under review these rows have to survive two steps, the entry and the approval that rewrites
    // the role's rights.
    holdUnshownRights();
    {
        auto form = open();
        select(*form->fmRoleManage, QStringLiteral("4"));
        withEditor<TFrmRightCheckSet_Edit>(
            [](TFrmRightCheckSet_Edit& editor) {
                click(editor, QStringLiteral("3001:2"));
                editor.BitBtn1->click();
            },
            [&] { form->fmRoleManage->btnRightClick(); });
    }
    login(1002);
    auto form = open();
    TfmRoleManage& frame = *form->fmRoleManage;
    frame.pgClient->setCurrentIndex(frame.pgClient->count() - 1);
    // With a single entry pending, the review list needs no select() first.
    withEditor<TFrmRightCheckSet_Edit>([](TFrmRightCheckSet_Edit& editor) { editor.BitBtn1->click(); },
                                       [&] { frame.btnCheckClick(); });
    EXPECT_EQ(m_ui.boxTexts().last(), QStringLiteral("复核角色菜单权限成功!"));
    EXPECT_EQ(rightsOf(4), m_keptRights);
}

} // namespace
