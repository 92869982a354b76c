#pragma once

#include "framework/templates/BaseMgntOptTemplate.h"

class TQmComboBox;
class TQmEdit;
class TfmListFrame;
class TfmWzStockCode;

/// The spot quote subscription dialog: a security subscribed through a market-data account, stored under the
/// broker and branch of the account entry chosen.
class TEditSecHqSubscribeForm : public TfrmBaseMgntOptTemplate {
    Q_OBJECT
public:
    explicit TEditSecHqSubscribeForm(QWidget* owner = nullptr);

    TQmEdit* edtEdtBrokerNo;
    TQmEdit* edtEdtBranchNo;
    TfmListFrame* CaptialAccount;
    TfmWzStockCode* fmWzStockCode1;
    TQmEdit* edtInterCode;
    TQmComboBox* cmbCodeFlag;
    TQmComboBox* cmbStatus;

    void btnOkClick(QObject* sender) override;
    bool fmWzStockCode1Validate();
    void CaptialAccountChange();

protected:
    void DoFormInit() override;
    void DoAddInit() override;
    void DoModifyInit() override;

private:
    /// The market-data accounts, each entry with its branch and broker; limited to the branch and broker of a
    /// dialog text that names only them.
    void fillAccounts();
};

/// The subscription dialog's function of the subscription list.
int EditSubscription(QString& key, const TEditDlgParams& params, const TSQLParams& tables, const TEditDlgFlags& flags,
                     TMgntLogs& logs);
