#pragma once

#include <QString>

#include "framework/templates/BaseMgntTemplate.h"

class QSplitter;
class TfmOpRoleRight;
class TfmRoleManage;

/// Role management ("角色维护"): the role list, and beside its list page the operators holding the chosen role.
class TfrmOp_RoleRightForm : public TfrmBaseMgntTemplate {
    Q_OBJECT
public:
    TfrmOp_RoleRightForm(QWidget* owner, const QString& params);

    QWidget* pnlRole;
    QSplitter* spl1;
    QWidget* pnlOpRoleRight;
    QWidget* pnlTopOP;
    QWidget* pnlClientOP;
    TfmRoleManage* fmRoleManage;
    TfmOpRoleRight* fmOpRoleRight;
    int FRoleCount = 0;
    bool FOrgRestricted = false;

    /// The operator panel follows the role list's current role.
    void RoleListDataChange();
    /// The operator panel stands beside the list page only.
    void RoleTabChanging(int page);
    /// A role added by the still open role dialog is selected in the list.
    void WMRoleAdded(const QString& roleId);
};

/// The role management window for the host's owner; the host shows and docks it.
QWidget* cr_Tfr_RoleMgr(QWidget* owner, const QString& params);
