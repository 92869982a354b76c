#pragma once

#include "framework/templates/BaseMgntTemplateFrame.h"

/// The spread combinations of the futures kinds (TKRELFUTURESSPREAD): two contracts of a kind under a code of
/// their own. A combination is only added or deleted.
class TFuturesSpreadForm : public TfmBaseMgntTemplateFrame {
    Q_OBJECT
public:
    explicit TFuturesSpreadForm(QWidget* owner = nullptr);

protected:
    void DoInit(const QString& params) override;
};
