#pragma once

#include "framework/templates/BaseMgntTemplateFrame.h"

/// The investor-side swap contracts (tkrelinvestcontract) under the broker-side contract selected above them;
/// DialogText carries that contract as contract|fund|currency.
class TSwapInvestContractSetFrameForm : public TfmBaseMgntTemplateFrame {
    Q_OBJECT
public:
    explicit TSwapInvestContractSetFrameForm(QWidget* owner = nullptr);

protected:
    void DoInit(const QString& params) override;
};
