#pragma once

#include "framework/templates/BaseMgntQryTemplate.h"

class TfmListFrame;

/// The query of the price bands: markets, their security types, currencies and kinds.
class TPriceIntervalQueryForm : public TfrmBaseMgntQryTemplate {
    Q_OBJECT
public:
    explicit TPriceIntervalQueryForm(QWidget* owner = nullptr);

    TfmListFrame* fmMarket;
    TfmListFrame* fmStockType;
    TfmListFrame* fmCurrency;
    TfmListFrame* fmKind;

protected:
    void DoFormInit() override;
};
