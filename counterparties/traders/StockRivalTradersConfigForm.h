#pragma once

#include <cstdint>

#include "import/QmImportDataConfigfrm.h"

/// The configuration of the exchange-side rival trader import (interface type "9", subtype "@"): Excel files only,
/// and the memo documents the layout.
class TStockRivalTradersConfigFrm : public TQmImportDataConfigform {
    Q_OBJECT
public:
    TStockRivalTradersConfigFrm(QWidget* owner, std::uint8_t mode);
};
