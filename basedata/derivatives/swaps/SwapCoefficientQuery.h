#pragma once

#include "framework/templates/BaseMgntQryTemplate.h"

class TfmListFrame;

/// The query of the swap coefficients: the swap categories.
class TSwapCoefficientQueryForm : public TfrmBaseMgntQryTemplate {
    Q_OBJECT
public:
    explicit TSwapCoefficientQueryForm(QWidget* owner = nullptr);

    TfmListFrame* fmSwapType;

protected:
    void DoFormInit() override;
};
