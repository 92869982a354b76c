// The entry points of the fund structure subsystem.
#include "structure/CombiMgnt.h"
#include "structure/groups/AccountGroupMgnt.h"

/// The fund structure window on the host's parameter text; the host shows it.
extern "C" QWidget* SetCombi(QWidget* owner, const char* params) {
    return SetCombi(owner, QString::fromUtf8(params ? params : ""));
}

/// The account-group window on the host's parameter text; the host shows it.
extern "C" QWidget* SetGroupManage(QWidget* owner, const char* params) {
    return SetGroupManage(owner, QString::fromUtf8(params ? params : ""));
}

/// The account-group window of the risk-management module, embedded in the caller's control.
extern "C" QWidget* SetGroupManageRiskMgnt(QWidget* owner, const char* params) {
    return SetGroupManageRiskMgnt(owner, QString::fromUtf8(params ? params : ""));
}
