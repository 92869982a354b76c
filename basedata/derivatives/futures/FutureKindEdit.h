#pragma once

#include "framework/templates/BaseMgntOptTemplate.h"

class TQmComboBox;
class TQmEdit;
class TfmDictionary;
class TfmListFrame;

/// A future kind's limits, class and status, and its overseas extension and trading hours (modify only).
class TFutureKindEditForm : public TfrmBaseMgntOptTemplate {
    Q_OBJECT
public:
    explicit TFutureKindEditForm(QWidget* owner = nullptr);

    TfmListFrame* fmMarket;
    TQmEdit* edtKindNo;
    TQmEdit* edtKindCode;
    TQmEdit* edtKindName;
    TQmEdit* edtBuyMax;
    TQmEdit* edtSaleMax;
    TQmEdit* edtMarketBuyMax;
    TQmEdit* edtMarketSaleMax;
    TQmEdit* edtContractValue;
    TQmEdit* edtMultiplicator;
    TfmDictionary* fmKindClass;
    TQmComboBox* cboIsOpenToday;
    TQmComboBox* cboKindStatus;
    TfmListFrame* fmCurrency;
    TQmEdit* edtDstTradeTime;
    TQmEdit* edtUtcTradeTime;
    TQmEdit* edtDstCloseTime;
    TQmEdit* edtUtcCloseTime;
    TQmEdit* edtForeignFutureType;
    TQmEdit* edtRemark;

protected:
    void DoFormInit() override;
    /// The updates of the extension and the hours, in the block of the kind's update.
    QString GetModifyExtraSQL() override;
};
