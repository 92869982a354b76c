#pragma once

#include "admin/roles/RoleReview.h"
#include "admin/roles/RoleRightTrees.h"

/// The role menu-right editor under review. Entry (TEditMode::Modify) stores the ticked state as the operator's
/// snapshot and opens or renews the role's rights review entry; review (TEditMode::Check) shows the entered proposal
/// beside the current rights for a second operator, who approves ("复核通过") or refuses ("复核拒绝") it.
class TFrmRightCheckSet_Edit : public TRoleRightDialog {
    Q_OBJECT
public:
    explicit TFrmRightCheckSet_Edit(QWidget* owner = nullptr);

    TEditMode FCheckMode = TEditMode::Modify;
    int FInputNo = 0;
    /// The operator whose snapshot is shown: the login operator in entry mode, the entering one in review mode.
    QString FInputOperator;

    QWidget* TreeCheckPanel;
    QPushButton* btnRefuse;

    void BitBtn1Click();
    void btnRefuseClick();

protected:
    void FormShow() override;

private:
    void enter();
    void approve();
    TRoleEntry reviewedEntry() const;
    void refuseUndecidable() const;

    bool FHasSnapshot = false;
    bool FReviewPending = false;
    bool m_shown = false;
};
