#pragma once

#include "framework/templates/BaseMgntQryTemplate.h"

class TfmTradeRival;

/// The bond allocation preference query: the rival.
class TRivalBondPreferQuery : public TfrmBaseMgntQryTemplate {
    Q_OBJECT
public:
    explicit TRivalBondPreferQuery(QWidget* owner = nullptr);

    TfmTradeRival* trdrvlcmbx;

protected:
    void DoFormInit() override;
};
