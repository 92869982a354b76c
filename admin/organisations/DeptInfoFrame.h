#pragma once

#include "framework/templates/BaseMgntTemplateFrame.h"

/// The departments ("部门信息维护"): added, modified, cancelled and deleted through the templates without review,
/// within the login operator's organisation under organisation isolation (organisation 0 without it). A
/// department with sub-departments, funds or operators is neither deleted nor cancelled.
class TDeptInfoFrameFrm : public TfmBaseMgntTemplateFrame {
    Q_OBJECT
public:
    explicit TDeptInfoFrameFrm(QWidget* owner = nullptr);

    QString FLoginOrg;
    QString FExtraRights;
    QString FCurrentDept;

    /// Deletes (`cancel` false) or cancels the department under the cursor once its checks pass.
    void btnDeleteClick(bool cancel);

protected:
    void DoInit(const QString& params) override;
    void DoAfterQuery() override;
    void DoAfterAdd(const QString& key) override;
    void DoAfterModify(const QString& key) override;
    void DoAfterDelete() override;
    void DoAfterLogout() override;
};

/// Why department `dept` may not be deleted; empty when it may. The fund word names the funds.
QString DeptDeleteRefusal(const QString& dept, const QString& fundWord);
