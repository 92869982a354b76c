#pragma once

#include "framework/templates/BaseMgntQryTemplate.h"

class TQmEdit;
class TfmDictionary;
class TfmListFrame;

/// The channel query: networks, one market and one of its stock types, brokers of every country, order kinds,
/// processing modes, the in-use flag and the starts of channel number and name.
class TBrokerchannelRatioQueryForm : public TfrmBaseMgntQryTemplate {
    Q_OBJECT
public:
    explicit TBrokerchannelRatioQueryForm(QWidget* owner = nullptr);

    TfmListFrame* fmdicNetType;
    TfmListFrame* fmMarket1;
    TfmListFrame* fmdicbroker;
    TfmListFrame* fmStockType1;
    TfmDictionary* fmdicLaunchFlag;
    TfmListFrame* fmdicDMA;
    TfmListFrame* fmdicEnable;
    TQmEdit* edtChannelNO;
    TQmEdit* edtChannelName;

    void fmMarket1Change();

protected:
    void DoFormInit() override;
};
