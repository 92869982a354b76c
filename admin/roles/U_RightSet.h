#pragma once

#include "admin/roles/RoleRightTrees.h"

/// The role menu-right editor without review: edit mode writes the ticked menus and extra rights back to the role,
/// copy mode writes them to the target role chosen in the dialog.
class TFrmRightSet : public TRoleRightDialog {
    Q_OBJECT
public:
    explicit TFrmRightSet(QWidget* owner = nullptr);

    /// "确定": after "保存数据吗？" replaces the role's rights in one transaction; the dialog stays open after
    /// "保存用户信息失败!".
    void BitBtn1Click();

protected:
    void FormShow() override;

private:
    bool m_shown = false;
};
