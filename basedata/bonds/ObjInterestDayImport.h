#pragma once

#include "basedata/bonds/BondImportForms.h"

/// The interest-period import's configuration: interface "9", subtype "w", with the import mode.
class TInterestDayConfigForm : public TImportModeConfigForm {
    Q_OBJECT
public:
    TInterestDayConfigForm(QWidget* owner, std::uint8_t mode, const QString& interfaceSubType,
                           const QString& interfaceType);
};

class TInterestDayProgressForm : public TQmImportDataProgressFrm {
    Q_OBJECT
public:
    explicit TInterestDayProgressForm(QWidget* owner = nullptr);
};
