// The entry points of the system administration subsystem.
#include "admin/operators/U_UserManage.h"
#include "admin/organisations/OrgDeptInfo.h"
#include "admin/roles/Op_RoleRight.h"

/// The operator manager window for the host's owner; the host shows and docks it.
extern "C" QWidget* cr_Tfr_UserManager(QWidget* owner, const char* params) {
    return cr_Tfr_UserManager(owner, QString::fromUtf8(params ? params : ""));
}

/// The organisation and department window on the host's parameter string; the host shows and docks it.
extern "C" QWidget* SetOrganizationInfo(QWidget* owner, const char* params) {
    return CreateOrgDeptInfoFrm(owner, QString::fromUtf8(params ? params : ""));
}

/// The role management window on the host's parameter string; the host shows and docks it.
extern "C" QWidget* cr_Tfr_RoleMgr(QWidget* owner, const char* params) {
    return cr_Tfr_RoleMgr(owner, QString::fromUtf8(params ? params : ""));
}
