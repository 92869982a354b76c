#pragma once

#include "framework/templates/BaseMgntQryTemplate.h"

class TQmDateTimePicker;
class TQmEdit;
class TfmDictionary;
class TfmListFrame;
class TfmWzStockCode;

/// The bond property query: markets, the security (by its inter code once one is picked), bond types, pay and
/// rate types, and ranges of rate days, coupon rate (in percent), term and the bond's dates.
class TBondPropertyQueryForm : public TfrmBaseMgntQryTemplate {
    Q_OBJECT
public:
    explicit TBondPropertyQueryForm(QWidget* owner = nullptr);

    TfmListFrame* fmMarket;
    TfmWzStockCode* fmWzStockCode;
    TQmEdit* edtInterCode;
    TfmListFrame* fmStockType;
    TfmDictionary* fmDicPayInterestType;
    TfmDictionary* fmDicInterestType;
    TQmEdit* edtRateDaysMin;
    TQmEdit* edtRateDaysMax;
    TQmEdit* edtYearRateMin;
    TQmEdit* edtYearRateMax;
    TQmEdit* edtExistLimiteMin;
    TQmEdit* edtExistLimiteMax;
    TQmDateTimePicker* dtpPublishDateMin;
    TQmDateTimePicker* dtpPublishDateMax;
    TQmDateTimePicker* dtpEndDateMin;
    TQmDateTimePicker* dtpEndDateMax;
    TQmDateTimePicker* dtpBegincalDateMin;
    TQmDateTimePicker* dtpBegincalDateMax;
    TQmDateTimePicker* dtpMarketDateMin;
    TQmDateTimePicker* dtpMarketDateMax;
    TQmDateTimePicker* dtpChangeBeginDateMin;
    TQmDateTimePicker* dtpChangeBeginDateMax;
    TQmDateTimePicker* dtpChangeEndDateMin;
    TQmDateTimePicker* dtpChangeEndDateMax;

    void btnOkClick() override;

protected:
    void DoFormInit() override;
    void DoAfterLoadCondition() override;
    void DoAfterLoadCheckCondition() override;

private:
    void layoutControls();
    /// The coupon-rate bounds times `factor` (percent shown, fractions in the condition).
    void scaleRates(double factor);
    /// After a saved condition came back: the bounds in percent, the security of the inter code.
    void afterConditionLoaded();
};
