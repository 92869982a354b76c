#pragma once

#include "framework/templates/BaseMgntQryTemplate.h"

class TfmListFrame;

/// The exchange-code query: codes, source and target currencies and code types.
class TCurrencyExchangeCodeQueryForm : public TfrmBaseMgntQryTemplate {
    Q_OBJECT
public:
    explicit TCurrencyExchangeCodeQueryForm(QWidget* owner = nullptr);

    TfmListFrame* fmDicExchangeCode;
    TfmListFrame* fmDicSourceCurrency;
    TfmListFrame* fmDicTargetCurrency;
    TfmListFrame* fmdicCodeType;

protected:
    void DoFormInit() override;
};
