#pragma once

#include "import/QmImportDataConfigfrm.h"

/// The configuration of the rate import (interface type "9", subtype "E"): Excel files only, and
/// the memo documents the file's layout.
class TCurrencyRateConfigForm : public TQmImportDataConfigform {
    Q_OBJECT
public:
    TCurrencyRateConfigForm(QWidget* owner, std::uint8_t mode);
};
