#pragma once

#include "framework/templates/BaseMgntQryTemplate.h"

class TQmEdit;

/// The counter-account query: the account number, and the broker and branch that a list below a branch is
/// limited to, as hidden conditions.
class TQuerySecHqAccountForm : public TfrmBaseMgntQryTemplate {
    Q_OBJECT
public:
    explicit TQuerySecHqAccountForm(QWidget* owner = nullptr);

    TQmEdit* EdtCapAccount;
    TQmEdit* edtBrokerNo;
    TQmEdit* edtBranchNo;

protected:
    /// A dialog text of branch and broker only (no third field) limits the query to that branch.
    void DoAfterLoadCondition() override;
};
