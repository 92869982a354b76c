#pragma once

#include "framework/templates/BaseMgntTemplateFrame.h"

/// The broker-side swap contracts (tkrelbrokercontract), the upper list of the swap contract window.
class TSwapContractSetFrameForm : public TfmBaseMgntTemplateFrame {
    Q_OBJECT
public:
    explicit TSwapContractSetFrameForm(QWidget* owner = nullptr);

    /// Refuses to delete a contract that investor-side contracts refer to; else the template's delete.
    void btnDeleteContractClick();

protected:
    void DoInit(const QString& params) override;
};
