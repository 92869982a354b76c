#pragma once

#include "framework/templates/BaseMgntQryTemplate.h"

class TQmEdit;
class TfmDictionary;
class TfmListFrame;

/// The clearing-configuration query: markets and one stock type of the chosen market, clearing agents, brokers of
/// every country, combination modes and precisions, and the starts of the clearing broker's number and name.
class TBrokerConfigQueryForm : public TfrmBaseMgntQryTemplate {
    Q_OBJECT
public:
    explicit TBrokerConfigQueryForm(QWidget* owner = nullptr);

    TfmListFrame* fmMarket1;
    TfmListFrame* fmStockType1;
    TfmDictionary* fmdicClearagent;
    TfmListFrame* fmdicBroker;
    TfmListFrame* fmdiccleartype;
    TfmListFrame* fmdicclearpricetype;
    TQmEdit* edtBrokerNo;
    TQmEdit* edtBrokerName;

    void fmMarket1Change();

protected:
    void DoFormInit() override;
};
