#pragma once

#include "basedata/bonds/BondImportForms.h"

/// The repayment-ratio import's configuration: interface "9", subtype "x", with the import mode.
class TFaceValueInfoImpConfigForm : public TImportModeConfigForm {
    Q_OBJECT
public:
    TFaceValueInfoImpConfigForm(QWidget* owner, std::uint8_t mode, const QString& interfaceSubType,
                                const QString& interfaceType);
};

class TFaceValueRatioinfoImpProgressForm : public TQmImportDataProgressFrm {
    Q_OBJECT
public:
    explicit TFaceValueRatioinfoImpProgressForm(QWidget* owner = nullptr);
};
