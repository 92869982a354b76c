#pragma once

#include <QStringList>

#include "basedata/derivatives/swaps/SwapContractTerms.h"
#include "framework/templates/BaseMgntOptTemplate.h"

/// The interest calculations: "1" liabilities summed in the account currency, "2" per currency.
QStringList InterestCalTypeItems();
/// Whether accrued interest affects the available cash: "1" yes, "2" no.
QStringList InterestImpactItems();

/// An investor-side swap contract of an asset unit under the broker-side contract of the frame's DialogText
/// (contract|fund|currency). The unit needs a cash record in the contract currency.
class TSwapInvestContractEditForm : public TfrmBaseMgntOptTemplate {
    Q_OBJECT
public:
    explicit TSwapInvestContractEditForm(QWidget* owner = nullptr);

    TSwapContractTerms Terms;
    TfmListFrame* fmInterestCalType;
    TfmListFrame* fmInterestImpactCash;
    TfmListFrame* fmInterestPayType;
    TQmDateTimePicker* dtpPayDate;

    void btnOkClick(QObject* sender) override;

protected:
    void DoFormInit() override;
    void DoAddInit() override;
    void DoModifyInit() override;
};
