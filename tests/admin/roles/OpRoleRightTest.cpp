// The operators of a role: who is offered, the assignment's and removal's notices, and the edit digit '1' of the
// role menu that both need.
#include <memory>

#include <gtest/gtest.h>

#include <QToolButton>

#include "admin/roles/OpRoleRightEditFrm.h"
#include "admin/roles/OpRoleRightSetFrame.h"
#include "admin/roles/Op_RoleRight.h"
#include "admin/roles/RoleInFoSetFrame.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "tests/admin/roles/RolesFixture.h"
#include "tests/framework/templates/QStringPrinter.h"

namespace {

// Works through the complete role window: a role is selected in the role list, and the operator
// panel beside it adds or deletes that role's operators. The add dialog is answered by a script
// queued in m_ui, which both reads the operators on offer and may pick one. Results are checked in
// toprolerights and in the notices sent.
class OpRoleRightTest : public RolesFixture {
protected:
    /// The operators the add dialog offers for role `role`, after which it picks `pick` (none: cancels).
    QStringList offered(TfrmOp_RoleRightForm& form, const char* role, const QString& pick = {}) {
        // The panel works for the current role, so the role is selected before the add button is
        // clicked.
        select(*form.fmRoleManage, QString::fromLatin1(role));
        QStringList codes;
        // codes is captured by reference and filled while btnAddClick below runs the dialog, so it
        // is complete when the function returns. pick is copied into the script.
        m_ui.pushDialog([&codes, pick](QDialog& shown) {
            auto& dialog = static_cast<TfrmOpRoleRightEdit&>(shown);
            // An item starts with the operator number followed by a bar; section() keeps what
            // stands before the first bar.
            for (const QString& item : dialog.fmOperator1->Items())
                codes.append(item.section(u'|', 0, 0));
            if (!pick.isEmpty()) {
                dialog.fmOperator1->SetValue(pick);
                dialog.btnOk->click();
            }
            // Still open when nothing was picked or when OK was refused. Rejecting it lets
            // btnAddClick return.
            if (dialog.isVisible())
                dialog.reject();
        });
        form.fmOpRoleRight->btnAddClick();
        return codes;
    }
};

TEST_F(OpRoleRightTest, OperatorsOfExcludedRolesAndCancelledOnesAreNotOffered) {
    auto form = open();
    // Role 4 excludes role 2, which 1002 holds; 1005 is cancelled; 1003 is frozen.
    EXPECT_EQ(offered(*form, "4"),
              (QStringList{QStringLiteral("1001"), QStringLiteral("1003"), QStringLiteral("1006")}));
    // Operator 1001, offered for role 4, is missing here: what is offered depends on the role and
    // not only on the operator's status.
    EXPECT_EQ(offered(*form, "3"), (QStringList{QStringLiteral("1003"), QStringLiteral("1006")}));
}

TEST_F(OpRoleRightTest, ARestrictedOperatorIsOfferedHisOrganisationsOperatorsOnly) {
    setParameter(61021, QStringLiteral("1"));
    login(1003);
    auto form = open();
    EXPECT_EQ(offered(*form, "1"), (QStringList{QStringLiteral("1003"), QStringLiteral("1006")}));
}

TEST_F(OpRoleRightTest, AssignmentsAreAddedAndSeveralDeletedWithTheirNotices) {
    auto form = open();
    // Picked in descending order on purpose of the comparison: the table is read sorted, 1001
    // before 1006, while the notices keep the order of the clicks. The ending ":1" marks an added
    // assignment, ":2" below a deleted one.
    offered(*form, "4", QStringLiteral("1006"));
    offered(*form, "4", QStringLiteral("1001"));
    EXPECT_EQ(rows(QStringLiteral("select l_operator_no from toprolerights where l_role_id = 4 order by 1")),
              (QStringList{QStringLiteral("1001"), QStringLiteral("1006")}));
    EXPECT_EQ(notices(),
              (QStringList{QStringLiteral("toprolerights|4|1006:1"), QStringLiteral("toprolerights|4|1001:1")}));
    m_calls.clear();
    TfmOpRoleRight& operators = *form->fmOpRoleRight;
    // Marking rows 1 and 2 makes sense only if both new assignments already show in the panel.
    ASSERT_EQ(operators.queryInfo->RecordCount(), 2);
    // Drops whatever selection the grid holds, so that exactly the two marked rows are deleted by
    // the single click.
    operators.dbgridEhInfo->ClearSelection();
    operators.dbgridEhInfo->MarkRow(1);
    operators.dbgridEhInfo->MarkRow(2);
    operators.btnDeleteClick(false);
    EXPECT_TRUE(rows(QStringLiteral("select l_operator_no from toprolerights where l_role_id = 4")).isEmpty());
    // The size together with the two lookups proves one notice per operator and no other, without
    // fixing their order.
    EXPECT_EQ(notices().size(), 2);
    EXPECT_TRUE(notices().contains(QStringLiteral("toprolerights|4|1006:2")));
    EXPECT_TRUE(notices().contains(QStringLiteral("toprolerights|4|1001:2")));
}

TEST_F(OpRoleRightTest, WithoutTheEditDigitNeitherAddNorDelete) {
    login(1006);
    // Gives 1006 digit '2' of the role menu, by a row for the operator himself, but not the '1'
    // that editing needs.
    execute(QStringLiteral("insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values "
                           "(-1, 1006, '3001', '2')"));
    auto form = open();
    select(*form->fmRoleManage, QStringLiteral("1"));
    // The role has an operator to delete, so the disabled buttons come from the missing digit and
    // not from an empty panel.
    EXPECT_EQ(form->fmOpRoleRight->queryInfo->RecordCount(), 1);
    EXPECT_FALSE(form->fmOpRoleRight->btnAdd->isEnabled());
    EXPECT_FALSE(form->fmOpRoleRight->btnDelete->isEnabled());
    // The counter-check: same role and same panel, but an operator who may edit.
    login(1001);
    auto allowed = open();
    select(*allowed->fmRoleManage, QStringLiteral("1"));
    EXPECT_TRUE(allowed->fmOpRoleRight->btnAdd->isEnabled());
    EXPECT_TRUE(allowed->fmOpRoleRight->btnDelete->isEnabled());
}

} // namespace
