#pragma once

#include <memory>

#include <QString>

#include "admin/operators/common/MenuRightTree.h"
#include "admin/roles/Op_RoleRight.h"
#include "admin/roles/RoleInFoSetFrame.h"
#include "admin/roles/RoleRightsSQL.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "tests/common/MessagingFixture.h"
#include "tests/support/TestFiles.h"

/// The messaging fixture with the roles, operators and menus of data/roles.sql, operator 1001 logged in.
class RolesFixture : public MessagingFixture {
protected:
    void SetUp() override {
        MessagingFixture::SetUp();
        database().executeScript(
            testsupport::fileBytes(QStringLiteral(MAVU_ROLES_DATA_DIR "/roles.sql")).toStdString());
        login(1001);
    }

    /// The role window on menu 3001, the service calls of its opening forgotten.
    std::unique_ptr<TfrmOp_RoleRightForm> open() {
        auto form = std::make_unique<TfrmOp_RoleRightForm>(nullptr, QStringLiteral("3001"));
        m_calls.clear();
        return form;
    }
    /// Moves the role list to role `id`.
    static void select(TfmRoleManage& frame, const QString& id) {
        for (frame.queryInfo->First(); !frame.queryInfo->Eof(); frame.queryInfo->Next()) {
            if (frame.queryInfo->FieldByName(QStringLiteral("L_ROLE_ID"))->AsString().trimmed() == id)
                return;
        }
        ADD_FAILURE() << "no role " << id.toStdString();
    }

    /// A role tree with every listed menu ticked: "menu" or "menu:letters", the top menus' parents themselves,
    /// the others' their first two characters.
    static void tickedTree(TMenuTree& tree, const QStringList& menus) {
        for (const QString& entry : menus) {
            const QString menu = entry.section(u':', 0, 0);
            TMenuNode* node = tree.AddMenu({menu.size() == 2 ? menu : menu.left(2), menu, menu, 1, false, false});
            node->State = msOwn;
            for (const QChar letter : entry.section(u':', 1))
                tree.AddExtraRight({menu, QString(letter), QString(letter), 2, false, false});
            for (const auto& child : node->Children)
                child->State = msOwn;
        }
    }

    /// The statements of a snapshot of role `role` with those menus ticked, as operator `op` writes it.
    static TRoleRightsBlock snapshot(int role, const QStringList& menus, const QString& reason) {
        TMenuTree tree(QStringLiteral("系统管理"));
        tickedTree(tree, menus);
        TRoleRightsForm form;
        form.Role = QString::number(role);
        form.Snapshot = true;
        form.Date = QStringLiteral("20261228");
        form.Time = QStringLiteral("101010");
        form.InputOperator = GetLoginOperNo();
        form.Reason = reason;
        TRoleRightsBlock block;
        AppendRoleTreeStatements(tree, form, block);
        return block;
    }

    /// The role's menu rights, "menu:letters" each.
    QStringList rightsOf(int role) {
        return rows(QStringLiteral("select vc_menu_no || ':' || nvl(vc_menu_rights, '') from topmenurights where "
                                   "l_operator_no = -1 and l_role_id = %1 order by vc_menu_no")
                        .arg(role));
    }
};
