#pragma once

#include "framework/templates/BaseMgntQryTemplate.h"

class TQmDateTimePicker;
class TQmEdit;
class TfmListFrame;
class TfmWzStockCode;

/// The query of the foreign futures contracts: underlying, dates, states, markets, kinds and contract code.
class TFuturesInfoQueryForm : public TfrmBaseMgntQryTemplate {
    Q_OBJECT
public:
    explicit TFuturesInfoQueryForm(QWidget* owner = nullptr);

    TfmListFrame* fmTargetMarket;
    TfmWzStockCode* fmTarget;
    TQmEdit* edtTargetCode;
    TQmDateTimePicker* dtpLastTradeDateFrom;
    TQmDateTimePicker* dtpLastTradeDateTo;
    TQmDateTimePicker* dtpDeliveryDateFrom;
    TQmDateTimePicker* dtpDeliveryDateTo;
    TfmListFrame* fmStatus;
    TfmListFrame* fmMarket;
    TfmListFrame* fmKind;
    TfmWzStockCode* fmContract;

    /// The kinds and the contract picker follow the chosen markets (the overseas futures markets when none).
    void fmMarketChange();

protected:
    void DoFormInit() override;

private:
    QString m_foreignMarkets;
};
