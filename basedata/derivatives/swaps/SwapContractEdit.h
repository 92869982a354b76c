#pragma once

#include <QStringList>

#include "basedata/derivatives/swaps/SwapContractTerms.h"
#include "framework/templates/BaseMgntOptTemplate.h"

/// The custody types of a broker-side swap contract: "1|券商托管", "2|托管行托管".
QStringList CustodyTypeItems();

/// A broker-side swap contract: held by a broker or the custodian bank, on a capital account of the asset unit.
class TSwapContractEditForm : public TfrmBaseMgntOptTemplate {
    Q_OBJECT
public:
    explicit TSwapContractEditForm(QWidget* owner = nullptr);

    TSwapContractTerms Terms;
    TfmListFrame* fmCapitalAccount;
    TfmListFrame* fmType;
    TfmListFrame* fmSource;

    /// The capital accounts of the chosen asset unit.
    void fmAssetChange();
    /// The institutions of the custody type.
    void fmTypeChange();
    bool fmCapitalAccountValidate();
    void btnOkClick(QObject* sender) override;

protected:
    void DoFormInit() override;
    void DoAddInit() override;
    void DoModifyInit() override;
};
