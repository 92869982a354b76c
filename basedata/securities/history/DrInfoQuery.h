#pragma once

#include "framework/templates/BaseMgntQryTemplate.h"

class TfmDictionary;
class TfmListFrame;
class TfmWzStockCode;

/// The depositary-receipt query dialog: DR types, markets and a security code, all optional.
class TDrInfoQueryForm : public TfrmBaseMgntQryTemplate {
    Q_OBJECT
public:
    explicit TDrInfoQueryForm(QWidget* owner = nullptr);

    TfmDictionary* fmDicDrType;
    TfmListFrame* fmMarket;
    TfmWzStockCode* fmStockCode;

protected:
    void DoFormInit() override;
};
