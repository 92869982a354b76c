#pragma once

#include "framework/templates/BaseMgntQryTemplate.h"

class TQmComboBox;
class TfmListFrame;

/// The query of the FIX special tags: market, area, broker and value type (=), funds and asset units (in).
class TQuerySpecialTagForm : public TfrmBaseMgntQryTemplate {
    Q_OBJECT
public:
    explicit TQuerySpecialTagForm(QWidget* owner = nullptr);

    TfmListFrame* fmMarket;
    TfmListFrame* fmArea;
    TfmListFrame* fmBroker;
    TQmComboBox* cboValueType;
    TfmListFrame* fmFund;
    TfmListFrame* fmAsset;
};
