#pragma once

#include "framework/templates/BaseMgntTemplateFrame.h"

/// The trading channels of the foreign brokers: the route by which orders of given markets and stock types reach
/// a broker. Editable with extra right '3', the right that makes the broker window show the page.
class TBrokerchannelSetFrameForm : public TfmBaseMgntTemplateFrame {
    Q_OBJECT
public:
    explicit TBrokerchannelSetFrameForm(QWidget* owner = nullptr);

protected:
    void DoInit(const QString& params) override;
};
