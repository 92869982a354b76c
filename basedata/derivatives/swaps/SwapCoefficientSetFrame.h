#pragma once

#include "framework/templates/BaseMgntTemplateFrame.h"

/// The swap categories (dictionary 60726) with their leverage ratio and five margin lines (tkrelswapratio).
class TSwapCoefficientSetFrameForm : public TfmBaseMgntTemplateFrame {
    Q_OBJECT
public:
    explicit TSwapCoefficientSetFrameForm(QWidget* owner = nullptr);

protected:
    void DoInit(const QString& params) override;
};
