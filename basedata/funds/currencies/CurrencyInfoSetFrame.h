#pragma once

#include "framework/templates/BaseMgntTemplateFrame.h"

/// The currency list (frame kind 21): query and modify, under double-entry review when system
/// parameter 30120 is on; currencies are neither added nor deleted here.
class TCurrencyInfoSetFrameForm : public TfmBaseMgntTemplateFrame {
    Q_OBJECT
public:
    explicit TCurrencyInfoSetFrameForm(QWidget* owner = nullptr);

protected:
    void DoAfterModify(const QString& key) override;
};
