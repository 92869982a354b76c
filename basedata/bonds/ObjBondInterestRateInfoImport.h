#pragma once

#include "basedata/bonds/BondImportForms.h"

/// The floating-rate import's configuration: interface "9", subtype "7".
class TBondInterestRateInfoImpConfigForm : public TQmImportDataConfigform {
    Q_OBJECT
public:
    TBondInterestRateInfoImpConfigForm(QWidget* owner, std::uint8_t mode, const QString& interfaceSubType,
                                       const QString& interfaceType);
};

class TBondInterestRateInfoImpProgressForm : public TQmImportDataProgressFrm {
    Q_OBJECT
public:
    explicit TBondInterestRateInfoImpProgressForm(QWidget* owner = nullptr);
};
