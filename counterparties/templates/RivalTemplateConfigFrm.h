#pragma once

#include <cstdint>

#include "import/QmImportDataConfigfrm.h"

/// The configuration of the rival group template import (interface type "9", empty subtype): Excel and DBF files,
/// and the memo documents the file's layout.
class TRivalTemplateConfigForm : public TQmImportDataConfigform {
    Q_OBJECT
public:
    TRivalTemplateConfigForm(QWidget* owner, std::uint8_t mode);
};
