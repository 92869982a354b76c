#pragma once

#include "framework/templates/BaseMgntTemplateFrame.h"

/// The clearing configurations of the foreign brokers: per broker, market and list of stock types, who clears
/// the trades and how. Editable with extra right '2'.
class TBrokerConfigSetFrameForm : public TfmBaseMgntTemplateFrame {
    Q_OBJECT
public:
    explicit TBrokerConfigSetFrameForm(QWidget* owner = nullptr);

protected:
    void DoInit(const QString& params) override;
};
