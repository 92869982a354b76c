#pragma once

#include "framework/templates/BaseMgntTemplateFrame.h"

/// The operators holding the role chosen in the role list ("操作员角色权限"): added through the operator-role dialog
/// and deleted, several rows at once, without review. Changes need the role menu's edit digit '1'.
class TfmOpRoleRight : public TfmBaseMgntTemplateFrame {
    Q_OBJECT
public:
    explicit TfmOpRoleRight(QWidget* owner = nullptr);

protected:
    void DoInit(const QString& params) override;
    void DoAfterAdd(const QString& key) override;
    void DoAfterDelete() override;
};
