#pragma once

#include "basedata/bonds/BondImportForms.h"

/// The rating import's configuration: interface "9", subtype "6".
class TBondLevelInfoImpConfigForm : public TQmImportDataConfigform {
    Q_OBJECT
public:
    TBondLevelInfoImpConfigForm(QWidget* owner, std::uint8_t mode, const QString& interfaceSubType,
                                const QString& interfaceType);
};

class TBondLevelInfoImpProgressForm : public TQmImportDataProgressFrm {
    Q_OBJECT
public:
    explicit TBondLevelInfoImpProgressForm(QWidget* owner = nullptr);
};
