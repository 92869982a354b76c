#pragma once

#include "framework/templates/BaseMgntQryTemplate.h"

class TfmListFrame;

/// The currency query: currencies, units, the exchange and use flags, each a multiple choice.
class TCurrencyInfoQueryForm : public TfrmBaseMgntQryTemplate {
    Q_OBJECT
public:
    explicit TCurrencyInfoQueryForm(QWidget* owner = nullptr);

    TfmListFrame* fmDicCurrencyName;
    TfmListFrame* fmDicCurrencyUnit;
    TfmListFrame* fmDicExchangeFree;
    TfmListFrame* fmDicUseFlag;

protected:
    void DoFormInit() override;
};
