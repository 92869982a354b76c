#pragma once

#include "framework/templates/BaseMgntTemplateFrame.h"

/// The bond allocation preferences of the rivals ("债券排券偏好设置"): one row per rival, added, modified and
/// deleted without review.
class TRivalBondPreferSet : public TfmBaseMgntTemplateFrame {
    Q_OBJECT
public:
    explicit TRivalBondPreferSet(QWidget* owner = nullptr);
};

/// The table description of the preferences, for the list and for the dialog opened alone.
TSQLParam RivalBondPreferTable();
