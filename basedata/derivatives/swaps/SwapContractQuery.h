#pragma once

#include "framework/templates/BaseMgntQryTemplate.h"

class TfmAsset;
class TfmFund;
class TfmListFrame;

/// The query of the broker-side swap contracts.
class TSwapContractQueryForm : public TfrmBaseMgntQryTemplate {
    Q_OBJECT
public:
    explicit TSwapContractQueryForm(QWidget* owner = nullptr);

    TfmListFrame* fmSwapType;
    TfmFund* fmFund;
    TfmAsset* fmAsset;
    TfmListFrame* fmCurrency;
    TfmListFrame* fmType;
    TfmListFrame* fmSource;

    /// The institutions of the chosen custody type and fund.
    void fmTypeChange();

protected:
    void DoFormInit() override;
};
