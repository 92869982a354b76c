#pragma once

#include "framework/templates/BaseMgntQryTemplate.h"

class TfmDictionary;
class TfmListFrame;

/// The query of the future kinds: markets, kinds of the chosen markets and kind classes.
class TFutureKindQueryForm : public TfrmBaseMgntQryTemplate {
    Q_OBJECT
public:
    explicit TFutureKindQueryForm(QWidget* owner = nullptr);

    TfmListFrame* fmMarket;
    TfmListFrame* fmKind;
    TfmDictionary* fmKindClass;

protected:
    void DoFormInit() override;

private:
    /// The overseas futures markets, kept by DoFormInit.
    QString m_foreignMarkets;
};
