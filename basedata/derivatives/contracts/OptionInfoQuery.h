#pragma once

#include "framework/templates/BaseMgntQryTemplate.h"

class TQmDateTimePicker;
class TQmEdit;
class TfmListFrame;
class TfmWzStockCode;

/// The query of the foreign option contracts: dates, exercise style, markets, kinds, contract and underlying.
class TOptionInfoQueryForm : public TfrmBaseMgntQryTemplate {
    Q_OBJECT
public:
    explicit TOptionInfoQueryForm(QWidget* owner = nullptr);

    TQmDateTimePicker* dtpEndDateFrom;
    TQmDateTimePicker* dtpEndDateTo;
    TQmDateTimePicker* dtpExerciseDateFrom;
    TQmDateTimePicker* dtpExerciseDateTo;
    TfmListFrame* fmOptionType;
    TfmListFrame* fmMarket;
    TfmListFrame* fmKind;
    TfmWzStockCode* fmContract;
    TQmEdit* edtInterCode;
    TfmWzStockCode* fmTarget;
    TQmEdit* edtTargetCode;

    /// The kinds and the contract picker follow the chosen markets (the overseas futures markets when none).
    void fmMarketChange();
    /// The pickers' codes go to their hidden fields, then the template's OK.
    void btnOkClick() override;

protected:
    void DoFormInit() override;

private:
    QString m_foreignMarkets;
};
