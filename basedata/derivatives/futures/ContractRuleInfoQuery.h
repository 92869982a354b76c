#pragma once

#include "framework/templates/BaseMgntQryTemplate.h"

class TfmListFrame;

/// The query of the contract rules (and of their details): foreign markets and kinds.
class TContractRuleInfoQueryForm : public TfrmBaseMgntQryTemplate {
    Q_OBJECT
public:
    explicit TContractRuleInfoQueryForm(QWidget* owner = nullptr);

    TfmListFrame* fmMarket;
    TfmListFrame* fmKind;

    /// The kinds of the chosen markets, of every foreign market when none is chosen.
    void fmMarketChange();

protected:
    void DoFormInit() override;

private:
    /// The markets whose kinds are listed; null for the option kinds of every market.
    QString m_kindMarkets;
};
