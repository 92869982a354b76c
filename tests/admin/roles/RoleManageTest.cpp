// The role management window: the role list with its delete and organisation rules, the role dialogs with their
// exclusive roles and generated ids, and the operator panel following the current role.
#include <memory>

#include <gtest/gtest.h>

#include <QTabWidget>
#include <QToolButton>

#include "admin/roles/OpRoleRightSetFrame.h"
#include "admin/roles/Op_RoleRight.h"
#include "admin/roles/RoleInFoEdit.h"
#include "admin/roles/RoleInFoSetFrame.h"
#include "admin/roles/RoleInfoQuery.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "tests/admin/roles/RolesFixture.h"
#include "tests/framework/templates/QStringPrinter.h"

namespace {

// Runs the role window as an operator would: select a role, click a button of the role frame, and
// let a queued script fill the dialog that opens. The outcome is read from trole, the rights and
// snapshot tables, the message boxes and the notices. Exclusion between roles is kept on both
// sides, so many tests compare the lists of all roles and not just the edited one.
class RoleManageTest : public RolesFixture {
protected:
    // Leaves the cursor behind the last row, which is why tests select a role again before
    // clicking a button that acts on the current one.
    static QStringList listed(TQMQuery* query, const char* field) {
        QStringList ids;
        for (query->First(); !query->Eof(); query->Next())
            ids.append(query->FieldByName(QString::fromLatin1(field))->AsString().trimmed());
        return ids;
    }
    // Reads the row under the cursor and does not move it, so it can tell which role the frame
    // itself has selected.
    static QString current(TfmRoleManage& frame) {
        return frame.queryInfo->FieldByName(QStringLiteral("L_ROLE_ID"))->AsString().trimmed();
    }
    // One text per role with a positive id, such as "2=4" for role 2 excluding role 4. nvl gives a
    // role without a list the form "1=".
    QStringList lists() {
        return rows(QStringLiteral("select l_role_id || '=' || nvl(exclusive_roles, '') from trole where l_role_id > 0 "
                                   "order by l_role_id"));
    }
    /// Runs `script` on the role dialog the frame opens with `open`.
    void withDialog(const std::function<void(TRoleManageEditForm&)>& script, const std::function<void()>& open) {
        // Queued before open() runs, because the dialog is worked through inside that call. For
        // the same reason scripts may capture the test's local variables by reference.
        m_ui.pushDialog([script](QDialog& shown) {
            auto& dialog = static_cast<TRoleManageEditForm&>(shown);
            script(dialog);
            // A refused OK leaves the dialog open, and so does a successful add. Cancelling it
            // here lets the button handler return.
            if (dialog.isVisible())
                dialog.btnCancel->click();
        });
        open();
    }
};

TEST_F(RoleManageTest, RolesAreListedByIdAndARoleWithOperatorsOrANegativeIdIsNotDeleted) {
    auto form = open();
    TfmRoleManage& frame = *form->fmRoleManage;
    EXPECT_EQ(listed(frame.queryInfo, "L_ROLE_ID"),
              (QStringList{QStringLiteral("-1"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                           QStringLiteral("4")}));
    // listed() has moved the cursor to the end, so a row is selected anew before each look at the
    // button.
    select(frame, QStringLiteral("-1"));
    EXPECT_FALSE(frame.btnDelete->isEnabled());
    select(frame, QStringLiteral("1"));
    EXPECT_TRUE(frame.btnDelete->isEnabled());
    // The operator panel shows the role's operators.
    EXPECT_EQ(listed(form->fmOpRoleRight->queryInfo, "L_OPERATOR_NO"), QStringList{QStringLiteral("1001")});
    // Having operators does not disable the button, as the check above shows. The refusal comes
    // only on the click, as a message naming the role.
    frame.btnDeleteClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("当前角色<1>下已配置用户不能进行删除!")});
    EXPECT_EQ(rows(QStringLiteral("select count(*) from trole where l_role_id = 1")), QStringList{QStringLiteral("1")});
}

TEST_F(RoleManageTest, TheExclusiveRolesShowTheirNames) {
    // Role 4 exists and role 9 does not, so one list covers both a known and an unknown id.
    execute(QStringLiteral("update trole set exclusive_roles = '4,9' where l_role_id = 3"));
    auto form = open();
    TfmRoleManage& frame = *form->fmRoleManage;
    TGridRecords& grid = frame.dbgridEhInfo->model();
    int column = -1;
    for (int c = 0; c < grid.columnCount(); ++c) {
        // Looks the column up by field name, without regard to case, so the test does not depend
        // on the column order.
        if (grid.columns().at(c).FieldName.compare(QStringLiteral("EXCLUSIVE_ROLES"), Qt::CaseInsensitive) == 0)
            column = c;
    }
    // Without the column the index would still be -1, which is no valid argument for displayText.
    ASSERT_GE(column, 0);
    QStringList shown;
    for (int row = 0; row < grid.rowCount(); ++row)
        shown.append(grid.displayText(row, column));
    // The rows are roles -1, 1, 2, 3 and 4. The first two exclude nothing; role 2 excludes 4,
    // shown as "交易"; role 3 holds "4,9" and shows the name and the bare number, since no role 9
    // has a name; role 4 excludes 2, shown as "经理".
    EXPECT_EQ(shown, (QStringList{QString(), QString(), QStringLiteral("交易"), QStringLiteral("交易,9"),
                                  QStringLiteral("经理")}));
}

TEST_F(RoleManageTest, ADeleteTakesTheRoleRightsSnapshotsAndMentionsInOneBlock) {
    // Role 3 mentions role 4 beside another role, so the delete must cut one entry and keep the
    // rest: "4,1" becomes "1". Role 2, whose only entry is 4, ends up with an empty list.
    execute(QStringLiteral("update trole set exclusive_roles = '4,1' where l_role_id = 3"));
    // Two snapshots of role 4 that differ in c_check_flag: number 1 with '2' goes with the role,
    // number 2 with '1' stays.
    execute(QStringLiteral("insert into tcheckopmenurights (l_input_no, l_input_operator, c_input_flag, c_check_flag, "
                           "vc_input_reason, l_role_id, l_operator_no, vc_menu_no) values (1, 1001, '2', '2', "
                           "'修改初始', 4, -1, '30')"));
    execute(QStringLiteral("insert into tcheckopmenurights (l_input_no, l_input_operator, c_input_flag, c_check_flag, "
                           "vc_input_reason, l_role_id, l_operator_no, vc_menu_no) values (2, 1001, '2', '1', "
                           "'修改初始', 4, -1, '30')"));
    auto form = open();
    select(*form->fmRoleManage, QStringLiteral("4"));
    form->fmRoleManage->btnDeleteClick();
    EXPECT_EQ(lists(), (QStringList{QStringLiteral("1="), QStringLiteral("2="), QStringLiteral("3=1")}));
    EXPECT_TRUE(rightsOf(4).isEmpty());
    EXPECT_EQ(rows(QStringLiteral("select l_input_no from tcheckopmenurights")), QStringList{QStringLiteral("2")});
    // Compared as a whole list, so an additional notice or another order would fail the test.
    EXPECT_EQ(notices(), (QStringList{QStringLiteral("TROLE:0"), QStringLiteral("toprolerights:0")}));
}

TEST_F(RoleManageTest, ApprovedChangesDoWhatDirectOnesDoBesideTheRolesRow) {
    setParameter(30103, QStringLiteral("1"));
    // Approves the single waiting change as a second operator, then logs 1001 in again for the
    // next step. ASSERT_EQ needs a function without a return value and, on failure, leaves only
    // this lambda.
    const auto approveAs1002 = [this] {
        login(1002);
        auto form = open();
        TfmRoleManage& frame = *form->fmRoleManage;
        // The waiting changes are on the last page, reached by count() - 1 whatever the number of
        // pages.
        frame.pgClient->setCurrentIndex(frame.pgClient->count() - 1);
        ASSERT_EQ(frame.queryChkInfo->RecordCount(), 1);
        m_ui.pushDialog([](QDialog& shown) {
            auto& dialog = static_cast<TRoleManageEditForm&>(shown);
            dialog.btnCheck->click();
            if (dialog.isVisible())
                dialog.btnCancel->click();
        });
        frame.btnCheckClick();
        login(1001);
    };
    {
        auto form = open();
        select(*form->fmRoleManage, QStringLiteral("1"));
        // Only role 1 is edited. After the approval role 3 must also name role 1, so the lists
        // read "1=3" and "3=1".
        withDialog(
            [](TRoleManageEditForm& dialog) {
                dialog.fmDicExclusive->SetValue(QStringLiteral("3"));
                dialog.btnOk->click();
            },
            [&] { form->fmRoleManage->btnModifyClick(); });
    }
    approveAs1002();
    EXPECT_EQ(lists(), (QStringList{QStringLiteral("1=3"), QStringLiteral("2=4"), QStringLiteral("3=1"),
                                    QStringLiteral("4=2")}));
    {
        auto form = open();
        select(*form->fmRoleManage, QStringLiteral("4"));
        form->fmRoleManage->btnDeleteClick();
    }
    // After the delete click the role is still there: with parameter 30103 on, the click only
    // files the change, and the row goes with the approval.
    EXPECT_EQ(rows(QStringLiteral("select count(*) from trole where l_role_id = 4")), QStringList{QStringLiteral("1")});
    approveAs1002();
    EXPECT_EQ(rows(QStringLiteral("select count(*) from trole where l_role_id = 4")), QStringList{QStringLiteral("0")});
    EXPECT_TRUE(rightsOf(4).isEmpty());
    // The approved delete also clears role 4 out of role 2's list, just as the direct delete does.
    EXPECT_EQ(lists(), (QStringList{QStringLiteral("1=3"), QStringLiteral("2="), QStringLiteral("3=1")}));
}

TEST_F(RoleManageTest, ARestrictedOperatorSeesHisOrganisationsRolesAndChangesOnlyThose) {
    setParameter(61021, QStringLiteral("1"));
    login(1003);
    auto form = open();
    TfmRoleManage& frame = *form->fmRoleManage;
    // Role 2 is missing from his list. Role 1 is listed but all its change buttons are off, so
    // seeing a role does not mean being allowed to change it.
    EXPECT_EQ(listed(frame.queryInfo, "L_ROLE_ID"),
              (QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("4")}));
    select(frame, QStringLiteral("1"));
    for (QToolButton* button : {frame.btnRight, frame.btnModify, frame.btnDelete, frame.btnBaseCopy})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    select(frame, QStringLiteral("3"));
    for (QToolButton* button : {frame.btnRight, frame.btnModify, frame.btnDelete, frame.btnBaseCopy})
        EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();
    // A query of his own keeps the restriction.
    m_ui.pushDialog([](QDialog& shown) { static_cast<TRoleManageQueryForm&>(shown).btnOkClick(); });
    frame.btnQueryClick();
    EXPECT_EQ(listed(frame.queryInfo, "L_ROLE_ID"),
              (QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("4")}));
    // His operator panel lists his organisation's operators only.
    select(frame, QStringLiteral("3"));
    EXPECT_EQ(form->fmOpRoleRight->DialogText, QStringLiteral("3|3"));
}

TEST_F(RoleManageTest, TheRoleBarShowsTheRightsPrintAndEveryCaptionWhole) {
    auto form = open();
    // Docked in the host, the window has its own size whatever its bars ask for.
    form->setFixedSize(1100, 600);
    // The window is really shown, as isVisible() and the laid-out widths mean nothing before that.
    form->show();
    TfmRoleManage* frame = form->fmRoleManage;
    EXPECT_TRUE(frame->btnSelectFields->isVisible());
    EXPECT_EQ(frame->btnSelectFields->text(), QStringLiteral("权限打印(&I)"));
    for (QToolButton* button :
         {frame->btnQuery, frame->btnAdd, frame->btnModify, frame->btnDelete, frame->btnBaseCopy, frame->btnPreview,
          frame->btnExport, frame->btnSelectFields, frame->btnRight, frame->btnRightExport}) {
        EXPECT_TRUE(button->isVisible()) << button->objectName().toStdString();
        // A button narrower than its size hint would cut its caption, which a fixed width of 1100
        // could force.
        EXPECT_GE(button->width(), button->sizeHint().width()) << button->objectName().toStdString();
    }
}

TEST_F(RoleManageTest, AnEmptyListLeavesTheOperatorPanelEmptyWithoutAddOrDelete) {
    auto form = open();
    m_ui.pushDialog([](QDialog& shown) {
        auto& query = static_cast<TRoleManageQueryForm&>(shown);
        // No role has id 999, so the query leaves the role list without a current row.
        query.edtRoleID->setText(QStringLiteral("999"));
        query.btnOkClick();
    });
    form->fmRoleManage->btnQueryClick();
    EXPECT_TRUE(form->fmRoleManage->queryInfo->IsEmpty());
    // The panel must not keep the operators of the role that was current before the query.
    EXPECT_TRUE(form->fmOpRoleRight->queryInfo->IsEmpty());
    EXPECT_FALSE(form->fmOpRoleRight->btnAdd->isEnabled());
    EXPECT_FALSE(form->fmOpRoleRight->btnDelete->isEnabled());
}

TEST_F(RoleManageTest, ANewRoleTakesAFreeIdAllCompaniesAndIsSelectedBehindTheOpenDialog) {
    // Occupies id 1001, so the generated id has to skip it and becomes 1002.
    execute(QStringLiteral("insert into trole (l_role_id, l_org_id, vc_role_name) values (1001, 0, '占用')"));
    auto form = open();
    TfmRoleManage& frame = *form->fmRoleManage;
    QString selected;
    // Starts as true, so the check below passes only if the script ran and found the field hidden.
    bool orgShown = true;
    withDialog(
        [&](TRoleManageEditForm& dialog) {
            orgShown = dialog.fmOrg->isVisible();
            dialog.edtRoleName->setText(QStringLiteral("新角色"));
            dialog.fmDicExclusive->SetValue(QStringLiteral("2"));
            dialog.btnOk->click();
            // Read while the dialog is still open after OK: the frame behind it must already stand
            // on the new role. withDialog closes the dialog afterwards.
            selected = current(frame);
            EXPECT_EQ(dialog.edtRoleID->text(), QStringLiteral("自动生成"));
        },
        [&] { frame.btnAddClick(); });
    EXPECT_FALSE(orgShown);
    EXPECT_EQ(selected, QStringLiteral("1002"));
    EXPECT_EQ(rows(QStringLiteral("select l_org_id || ':' || vc_role_name || ':' || c_right_flag from trole where "
                                  "l_role_id = 1002")),
              QStringList{QStringLiteral("-1:新角色:1")});
    // Choosing role 2 as exclusive writes both sides: the new role gets "1002=2", and role 2's
    // list grows from "4" to "4,1002" without losing its earlier entry.
    EXPECT_EQ(lists(), (QStringList{QStringLiteral("1="), QStringLiteral("2=4,1002"), QStringLiteral("3="),
                                    QStringLiteral("4=2"), QStringLiteral("1001="), QStringLiteral("1002=2")}));
    EXPECT_TRUE(notices().contains(QStringLiteral("TROLE:0")));
}

TEST_F(RoleManageTest, ExclusionIsRefusedForSharedOperatorsAndUndoneOnBothSides) {
    // Operator 1001 already holds role 1, so this row makes him a shared operator of roles 1 and
    // 2.
    execute(QStringLiteral("insert into toprolerights (l_operator_no, l_role_id) values (1001, 2)"));
    auto form = open();
    TfmRoleManage& frame = *form->fmRoleManage;
    select(frame, QStringLiteral("1"));
    withDialog(
        [](TRoleManageEditForm& dialog) {
            dialog.fmDicExclusive->SetValue(QStringLiteral("2"));
            dialog.btnOk->click();
        },
        [&] { frame.btnModifyClick(); });
    EXPECT_TRUE(m_ui.boxTexts().contains(QStringLiteral("存在属于角色[1]与角色[2]共同的操作员，不能设置为互斥！")));
    // The refusal must leave both sides untouched: neither role 1 nor role 2 has gained an entry.
    EXPECT_EQ(lists(),
              (QStringList{QStringLiteral("1="), QStringLiteral("2=4"), QStringLiteral("3="), QStringLiteral("4=2")}));
    // Taking role 4 out of role 2's list takes 2 out of role 4's.
    select(frame, QStringLiteral("2"));
    withDialog(
        [](TRoleManageEditForm& dialog) {
            // An empty value clears role 2's list. Its former entry, role 4, must then lose its
            // "2" although that role was never opened.
            dialog.fmDicExclusive->SetValue(QString());
            dialog.btnOk->click();
        },
        [&] { frame.btnModifyClick(); });
    EXPECT_EQ(lists(),
              (QStringList{QStringLiteral("1="), QStringLiteral("2="), QStringLiteral("3="), QStringLiteral("4=")}));
}

} // namespace
