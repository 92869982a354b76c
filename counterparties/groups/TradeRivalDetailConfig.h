#pragma once

#include <cstdint>

#include <QString>

#include "import/ImportModeConfigForm.h"

class QComboBox;

/// The configuration of the rival group member import (interface type "9", subtype "A"): Excel files only, the
/// import mode (append or overwrite) kept per operator, and the memo documenting the workbook and the rival
/// matching in force (system parameter 60830).
class TTradeRivalDetailConfigFrm : public TImportModeConfigForm {
    Q_OBJECT
public:
    TTradeRivalDetailConfigFrm(QWidget* owner, std::uint8_t mode);

    /// "1" append, "2" overwrite.
    QString GetImportMode() const;

    QComboBox* const cbbImportType;
};

/// The memo line naming the rival matching of system parameter 60830 (value "1" to "4"); empty for another value.
QString RivalMatchModeLine(const QString& mode);
