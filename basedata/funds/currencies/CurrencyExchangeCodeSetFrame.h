#pragma once

#include "framework/templates/BaseMgntTemplateFrame.h"

/// The exchange codes of currency pairs (second page of frame kind 22); edited with the menu's
/// extra right "3", without review or refresh notices.
class TCurrencyExchangeCodeSetFrameForm : public TfmBaseMgntTemplateFrame {
    Q_OBJECT
public:
    explicit TCurrencyExchangeCodeSetFrameForm(QWidget* owner = nullptr);

protected:
    void DoInit(const QString& params) override;
};
