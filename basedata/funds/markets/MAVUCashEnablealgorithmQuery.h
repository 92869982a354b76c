#pragma once

#include "framework/templates/BaseMgntQryTemplate.h"

class TfmAsset;
class TfmFund;
class TfmListFrame;

/// The query of the availability algorithms: funds, asset units and currencies (in).
class TMAVUCashEnablealgorithmQueryForm : public TfrmBaseMgntQryTemplate {
    Q_OBJECT
public:
    explicit TMAVUCashEnablealgorithmQueryForm(QWidget* owner = nullptr);

    TfmFund* fmfnd;
    TfmAsset* fmAsset;
    TfmListFrame* fmCurrency;
};
