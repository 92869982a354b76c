#pragma once

#include <functional>

#include "platform/controls/QmControl.h"

// The lists of the bond windows' pickers, from the cached tables.

/// Every cached market, of all countries.
TPickerSource BondMarketSource();
/// The bond types (asset class "3") of the markets of the ','-list `markets()` gives (all when none), each
/// listed once, followed by "k|债券申购".
TPickerSource BondStockTypeSource(std::function<QString()> markets);
