#pragma once

#include "framework/templates/BaseMgntTemplateFrame.h"

/// The cash-availability configurations (tmavucashenableconfig) whose security type still exists in its market.
class TMAVUCashEnableconfigSetFrameForm : public TfmBaseMgntTemplateFrame {
    Q_OBJECT
public:
    explicit TMAVUCashEnableconfigSetFrameForm(QWidget* owner = nullptr);

protected:
    void DoInit(const QString& params) override;
};
