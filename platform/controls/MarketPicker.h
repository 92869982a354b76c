#pragma once

#include "platform/controls/PickerFrames.h"

/// Markets: items "market no|market name" of every cached market, in market order.
class TfmMarket : public TfmListFrame {
    Q_OBJECT
public:
    using TfmListFrame::TfmListFrame;

protected:
    QStringList ownItems() const override;
};
