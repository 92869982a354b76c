#pragma once

#include "framework/templates/BaseMgntTemplate.h"

class QSplitter;
class TSwapContractSetFrameForm;
class TSwapInvestContractSetFrameForm;

/// The swap contract window: the broker-side contracts above a splitter, below it the investor-side contracts
/// of the broker-side contract selected, which follow every move of the upper list.
class TfrmSwapContract : public TfrmBaseMgntTemplate {
    Q_OBJECT
public:
    explicit TfrmSwapContract(QWidget* owner = nullptr, const QString& params = QString());

    QTabWidget* pgSwapContract;
    QWidget* pnlSwapContract;
    QSplitter* splitter;
    QTabWidget* pgInvestment;
    QWidget* tsInvestment;
    TSwapContractSetFrameForm* fmSwapContract;
    TSwapInvestContractSetFrameForm* fmSwapInvestContract;

    /// Hands the broker-side contract of the current row to the investor list and reopens it.
    void SyncInvestContracts();

protected:
    void FormShow() override;

private:
    void FormCreate();
};

/// The host's parameter text of the last opened window; cleared when the module unloads.
QString& SwapContractParams();
