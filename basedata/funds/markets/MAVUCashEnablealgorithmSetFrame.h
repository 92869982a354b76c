#pragma once

#include "framework/templates/BaseMgntTemplateFrame.h"

/// The availability algorithms (tmavucashenablealgorithm) of the asset units the operator holds rights "12" on.
class TMAVUCashEnablealgorithmSetFrameForm : public TfmBaseMgntTemplateFrame {
    Q_OBJECT
public:
    explicit TMAVUCashEnablealgorithmSetFrameForm(QWidget* owner = nullptr);

protected:
    void DoInit(const QString& params) override;
};
