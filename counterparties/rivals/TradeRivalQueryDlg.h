#pragma once

#include "framework/templates/BaseMgntQryTemplate.h"

class TQmComboBox;
class TQmEdit;
class TfmDictionary;
class TfmListFrame;

/// The condition of the trade rival list: name, code, types, ratings, business type and class.
class TfrmTradeRivalQueryDlg : public TfrmBaseMgntQryTemplate {
    Q_OBJECT
public:
    explicit TfrmTradeRivalQueryDlg(QWidget* owner = nullptr);

    TQmEdit* edtRivalName;
    TfmDictionary* fmType;
    TfmDictionary* fmAppraise;
    TfmDictionary* fmOutsideAppraise;
    TfmDictionary* fmInsideAppraise;
    TQmComboBox* qmcoMarketTypes;
    TQmEdit* QmEdit1;
    TfmListFrame* fmDicClass;

    void btnOkClick() override;

protected:
    void DoFormInit() override;
};
