#pragma once

#include "framework/templates/BaseMgntOptTemplate.h"

class TQmComboBox;
class TQmEdit;
class TfmListFrame;

/// A kind's contract rule: market, contract type and kind, the listed year and months, and for an option
/// kind the exercise-price range (a futures kind keeps both prices at 0).
class TContractRuleInfoEditForm : public TfrmBaseMgntOptTemplate {
    Q_OBJECT
public:
    explicit TContractRuleInfoEditForm(QWidget* owner = nullptr);

    TfmListFrame* fmMarket;
    TQmComboBox* cboType;
    TfmListFrame* fmKind;
    TQmComboBox* cboContractYear;
    TfmListFrame* fmMonths;
    TQmEdit* edtPriceMin;
    TQmEdit* edtPriceMax;

    void fmMarketChange();
    void cboTypeChange();
    void fmKindChange();
    /// The checks of the rule in their order, then the template's save.
    void btnOkClick(QObject* sender) override;

protected:
    void DoFormInit() override;
    void DoAfterLoadRecord() override;
    void DoModifyInit() override;
    int DoCheckInput() override;
};
