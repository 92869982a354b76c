#pragma once

#include "framework/templates/BaseMgntTemplateFrame.h"

/// The account templates (business-class templates) of the trading accounts: what an account may trade, securities
/// on markets, futures or options of kinds; the first page of frame kind 26.
class TMAVUAccountTemplateSetFrameForm : public TfmBaseMgntTemplateFrame {
    Q_OBJECT
public:
    explicit TMAVUAccountTemplateSetFrameForm(QWidget* owner = nullptr);

protected:
    void DoInit(const QString& params) override;
};
