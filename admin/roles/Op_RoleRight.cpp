/*
 * Joins the role list and the operator list in one window, split left and right. Each change or
 * move in the role list runs RoleListDataChange, which writes the filter and the dialog input of
 * the operator list, reloads it and then sets its buttons. The role list reports roles added from
 * its open dialog through FHostHandle, and its tab change shows or hides the operator side.
 */
#include "admin/roles/Op_RoleRight.h"

#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "admin/roles/OpRoleRightSetFrame.h"
#include "admin/roles/RoleInFoSetFrame.h"
#include "common/comm/qmComm.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/HandlerErrors.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

// Gives the panel a margin-free vertical layout, which the constructor relies on when it adds
// children through layout().
QWidget* panel(QWidget* owner, const char* name) {
    auto* created = new QWidget(owner);
    created->setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(created);
    layout->setContentsMargins(0, 0, 0, 0);
    return created;
}

} // namespace

// Members are built in the order the header declares them, and earlier ones are parents of later
// ones: the splitter before pnlOpRoleRight, the panels before the frames they hold. Reordering the
// declarations would pass uninitialised parents.
TfrmOp_RoleRightForm::TfrmOp_RoleRightForm(QWidget* owner, const QString& params)
    : TfrmBaseMgntTemplate(owner, params), pnlRole(panel(tbsBase, "pnlRole")), spl1(new QSplitter(tbsBase)),
      pnlOpRoleRight(panel(spl1, "pnlOpRoleRight")), pnlTopOP(new QWidget(pnlOpRoleRight)),
      pnlClientOP(panel(pnlOpRoleRight, "pnlClientOP")), fmRoleManage(new TfmRoleManage(pnlRole)),
      fmOpRoleRight(new TfmOpRoleRight(pnlClientOP)) {
    setObjectName(QStringLiteral("frmOp_RoleRightForm"));
    setWindowTitle(QStringLiteral("角色维护"));
    resize(1100, 600);
    pgBase->setTabText(0, QStringLiteral("角色维护"));
    spl1->setObjectName(QStringLiteral("spl1"));
    spl1->addWidget(pnlRole);
    spl1->addWidget(pnlOpRoleRight);
    // The right side keeps the default stretch of 0, so extra width goes to the role list.
    spl1->setStretchFactor(0, 1);
    spl1->setSizes({880, 217});
    auto* page = new QVBoxLayout(tbsBase);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(spl1);
    pnlTopOP->setObjectName(QStringLiteral("pnlTopOP"));
    pnlTopOP->setFixedHeight(17);
    pnlOpRoleRight->layout()->addWidget(pnlTopOP);
    pnlOpRoleRight->layout()->addWidget(pnlClientOP);
    pnlRole->layout()->addWidget(fmRoleManage);
    pnlClientOP->layout()->addWidget(fmOpRoleRight);
    fmRoleManage->setObjectName(QStringLiteral("fmRoleManage"));
    fmOpRoleRight->setObjectName(QStringLiteral("fmOpRoleRight"));
    // The strip depends on parameter 30103, the same one the role list names as its review
    // parameter.
    pnlTopOP->setVisible(GetSysParameter(30103, false));
    fmRoleManage->btnClose->hide();
    fmOpRoleRight->btnClose->hide();
    fmOpRoleRight->btnModify->hide();
    fmRoleManage->FHostHandle = [this](const QString& roleId) { WMRoleAdded(roleId); };
    // The list's data source tells of changes and of moves alike.
    for (auto signal : {&TQmDataSet::dataChanged, &TQmDataSet::scrolled})
        connect(fmRoleManage->queryInfo, signal, this, reported([this] { RoleListDataChange(); }));
    connect(fmRoleManage->pgClient, &QTabWidget::currentChanged, this, [this](int page) { RoleTabChanging(page); });
    // Comes after the connections, so that any signal the lists send while being set up already
    // reaches the handlers.
    InitFrames(params);
}

void TfrmOp_RoleRightForm::RoleListDataChange() {
    TQMQuery* roles = fmRoleManage->queryInfo;
    // A closed role list has no row to follow; the operator list is left as it is.
    if (!roles->Active())
        return;
    FRoleCount = roles->RecordCount();
    const QString loginOrg = QString::number(OperatorA(GetLoginOperNo().toInt()).l_org_id);
    // Organisation 0 is exempt: its operators are not restricted even with parameter 61021 on.
    FOrgRestricted = GetSysParameter(61021, false) && loginOrg != u"0";
    const bool hasRole = FRoleCount > 0 && roles->RecNo() > 0;
    if (hasRole) {
        const QString id = QString::number(roles->FieldByName(QStringLiteral("L_ROLE_ID"))->AsString().toInt());
        const QString org = QString::number(roles->FieldByName(QStringLiteral("L_ORG_ID"))->AsString().toInt());
        // Role 12 of organisation 5, seen by a restricted operator of organisation 3, gives a
        // filter on role 12 and on operators of organisation 3, and the dialog text "12|3".
        // Unrestricted, the second condition is absent and the text is "12|5".
        fmOpRoleRight->ListExtraWhere = QStringLiteral(" and  l_role_id =") + id;
        fmOpRoleRight->DialogText = id + u'|' + (FOrgRestricted ? loginOrg : org);
        if (FOrgRestricted) {
            fmOpRoleRight->ListExtraWhere +=
                QStringLiteral(
                    " and l_operator_no in (select tt.l_operator_no from toperator tt where tt.l_org_id = ") +
                loginOrg + u')';
        }
    } else {
        // A condition that is never true empties the operator list, so no operators of the
        // previous role stay on show.
        fmOpRoleRight->ListExtraWhere = QStringLiteral(" and  1=2");
        fmOpRoleRight->DialogText.clear();
    }
    fmOpRoleRight->RefreshQuery();
    // Must follow the reload, since the delete button depends on the new record count. Adding
    // needs a role in normal state; deleting needs just a chosen role with at least one operator
    // listed. Both need the edit right.
    const bool normal = hasRole && roles->FieldByName(QStringLiteral("vc_check_flag"))->AsString().trimmed() == u"正常";
    fmOpRoleRight->btnAdd->setEnabled(normal && fmOpRoleRight->CanEdit);
    fmOpRoleRight->btnDelete->setEnabled(hasRole && fmOpRoleRight->CanEdit &&
                                         fmOpRoleRight->queryInfo->RecordCount() > 0);
}

void TfrmOp_RoleRightForm::RoleTabChanging(int page) {
    // Page 0 is the role list page; on another page the operators would stand beside rows they do
    // not belong to.
    pnlOpRoleRight->setVisible(page == 0);
}

void TfrmOp_RoleRightForm::WMRoleAdded(const QString& roleId) {
    fmRoleManage->LocateRole(roleId);
}

QWidget* cr_Tfr_RoleMgr(QWidget* owner, const QString& params) {
    return new TfrmOp_RoleRightForm(owner, params);
}
