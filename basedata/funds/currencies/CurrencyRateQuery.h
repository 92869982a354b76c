#pragma once

#include "framework/templates/BaseMgntQryTemplate.h"

class TQmDateTimePicker;
class TfmDictionary;
class TfmListFrame;

/// The rate query: source and target currencies, the date (no date condition unless ticked) and
/// the rate sets.
class TCurrencyRateQueryForm : public TfrmBaseMgntQryTemplate {
    Q_OBJECT
public:
    explicit TCurrencyRateQueryForm(QWidget* owner = nullptr);

    TfmListFrame* fmDicCurrencySource;
    TfmListFrame* fmDicCurrencyTarget;
    TQmDateTimePicker* qmDate;
    TfmDictionary* fmdicRateSet;

protected:
    void DoFormInit() override;
};
