#pragma once

#include "framework/templates/BaseMgntQryTemplate.h"

class TQmComboBox;
class TQmEdit;
class TfmListFrame;
class TfmWzStockCode;

/// The query of the back-office fee list: each picker adds a condition on its column; a picked security adds its
/// inner code.
class TBackFeeQueryForm : public TfrmBaseMgntQryTemplate {
    Q_OBJECT
public:
    explicit TBackFeeQueryForm(QWidget* owner = nullptr);

    TfmListFrame* fmMarket1;
    TfmListFrame* fmFund1;
    TfmListFrame* fmCombi;
    TfmWzStockCode* fmStockCode1;
    /// The picked security's inner code, the column the security picker stands for.
    TQmEdit* edtInterCode;
    TfmListFrame* fmdicbusin_class;
    TfmListFrame* fmDicfee;
    TfmListFrame* fmStockType1;
    TQmComboBox* cboStockCount;
    TfmListFrame* fmDicshare;
    TfmListFrame* fmEntrustDirection1;
    TfmListFrame* dicBroker;
    TfmListFrame* dictKind;

    void fmMarket1Change();
    void fmFund1Change();

protected:
    void DoFormInit() override;
};
