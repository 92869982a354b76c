#pragma once

#include "framework/templates/BaseMgntQryTemplate.h"

class TfmDictionary;
class TfmListFrame;

/// The query of the broker kind map: broker types, markets, kinds of the chosen markets and broker codes.
class TFrmKindMapQuery : public TfrmBaseMgntQryTemplate {
    Q_OBJECT
public:
    explicit TFrmKindMapQuery(QWidget* owner = nullptr);

    TfmDictionary* fmBroker;
    TfmListFrame* fmMarket;
    TfmListFrame* fmKind;
    TfmListFrame* fmBrokerKindCode;

protected:
    void DoFormInit() override;
};
