#pragma once

#include "framework/templates/BaseMgntTemplateFrame.h"

/// The FIX special tags (tspecialtag) of the order gateway: listed and modified.
class TSpecialTagSetFrameForm : public TfmBaseMgntTemplateFrame {
    Q_OBJECT
public:
    explicit TSpecialTagSetFrameForm(QWidget* owner = nullptr);

protected:
    void DoInit(const QString& params) override;
};
