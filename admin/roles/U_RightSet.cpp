#include "admin/roles/U_RightSet.h"

#include <exception>

#include <QPushButton>

#include "admin/roles/RoleReview.h"
#include "common/comm/qmComm.h"
#include "framework/templates/HandlerErrors.h"

TFrmRightSet::TFrmRightSet(QWidget* owner) : TRoleRightDialog(owner) {
    setObjectName(QStringLiteral("FrmRightSet"));
    connect(BitBtn1, &QPushButton::clicked, this, reported([this] { BitBtn1Click(); }));
}

void TFrmRightSet::FormShow() {
    TRoleRightDialog::FormShow();
    if (m_shown)
        return;
    m_shown = true;
    SetUp(false, nullptr);
    for (int i = 0; i < SubsystemCount(); ++i) {
        TRoleSubsystem& subsystem = *Subsystem(i);
        LoadTree(*subsystem.Tree, TRoleRightsSource::Editor, QString(), subsystem.Code, true);
    }
    SelectFirstSubsystem();
}

void TFrmRightSet::BitBtn1Click() {
    if (!AskYesNo(1, QStringLiteral("保存数据吗？")))
        return;
    int role = 0;
    if (!SavedRole(role))
        return;
    TRoleRightsForm form;
    form.Role = QString::number(role);
    try {
        SaveRoleRights(form.Role, BuildBlock(form));
    } catch (const std::exception&) {
        ShowWarningBox(QStringLiteral("保存用户信息失败!"));
        return;
    }
    ShowInfoBox(QStringLiteral("数据保存成功!"));
    accept();
}
