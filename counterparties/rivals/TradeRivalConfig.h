#pragma once

#include <cstdint>

#include "import/QmImportDataConfigfrm.h"

/// The configuration of the trade rival import (interface type "9", subtype "f"): Excel and DBF files, and the
/// memo documents the layout and whether unknown rivals are added.
class TTradeRivalConfigForm : public TQmImportDataConfigform {
    Q_OBJECT
public:
    TTradeRivalConfigForm(QWidget* owner, std::uint8_t mode);

    /// The memo says that rows naming no known rival only update (system parameter 60340 off) or nothing.
    void SetAddAllowed(bool allowed);
};
