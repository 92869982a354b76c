#pragma once

#include "basedata/derivatives/SwapContractTerms.h"
#include "framework/templates/BaseMgntOptTemplate.h"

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
