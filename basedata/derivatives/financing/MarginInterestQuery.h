#pragma once

#include "framework/templates/BaseMgntQryTemplate.h"

class TfmAsset;
class TfmListFrame;

/// The query of the margin-financing rates: funds with a credit asset unit, rate types and currencies.
class TMarginInterestQueryForm : public TfrmBaseMgntQryTemplate {
    Q_OBJECT
public:
    explicit TMarginInterestQueryForm(QWidget* owner = nullptr);

    TfmListFrame* fmFund;
    TfmListFrame* fmRateType;
    TfmListFrame* fmCurrency;
    /// Shown disabled; bound to no column.
    TfmAsset* fmAsset;

protected:
    void DoFormInit() override;
};
