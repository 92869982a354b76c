#pragma once

#include "platform/controls/PickerFrames.h"

/// Operators: items "operator no|operator name" of every cached operator, in number order.
class TfmOperator : public TfmListFrame {
    Q_OBJECT
public:
    using TfmListFrame::TfmListFrame;

protected:
    QStringList ownItems() const override;
};
