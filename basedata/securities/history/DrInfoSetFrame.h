#pragma once

#include "framework/templates/BaseMgntTemplateFrame.h"

/// The depositary receipts (frame kind 102): per DR security its type, underlying security, deposit ratio and
/// depositary bank, without review.
class TDrInfoSetFrameForm : public TfmBaseMgntTemplateFrame {
    Q_OBJECT
public:
    explicit TDrInfoSetFrameForm(QWidget* owner = nullptr);

protected:
    void DoInit(const QString& params) override;
};
