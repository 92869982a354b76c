#pragma once

#include "framework/templates/BaseMgntQryTemplate.h"

class TQmEdit;
class TfmAsset;
class TfmFund;
class TfmListFrame;

/// The query of the investor-side swap contracts, kept within the broker-side contract of the frame.
class TSwapInvestContractQueryForm : public TfrmBaseMgntQryTemplate {
    Q_OBJECT
public:
    explicit TSwapInvestContractQueryForm(QWidget* owner = nullptr);

    TfmFund* fmFund;
    TfmAsset* fmAsset;
    TfmListFrame* fmCurrency;
    TfmListFrame* fmSwapType;
    TQmEdit* edtContractId;

protected:
    void DoFormInit() override;
    void DoAfterLoadCondition() override;
};
