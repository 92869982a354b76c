#pragma once

#include "platform/middleware/StockPositions.h"
#include "platform/middleware/StockServiceRow.h"

// What a security operation may take from its position, checked by the services inside the booking's transaction
// with the texts the operation dialogs show for the same case.

/// Refuses an amount of the wrong sign for the code: a transfer moves more than 0, a freeze or unfreeze anything but
/// 0 (a forced decrease is negative), every other code 0 or more.
void CheckStockAmountSign(const ServiceContext& context, const StockRow& row);
/// Refuses a transfer into the combi it comes from, and an operation that takes from its position more than the
/// figure its dialog checks holds: the usable quantity (current less frozen plus unfrozen) for decreases, transfers,
/// pledges, locks and freezes, the frozen (unfrozen) quantity for a forced freeze (unfreeze) decrease, the pledged
/// quantity and the special figures for their decreases; frozen thus stays within 0 and the holding.
void CheckStockCover(StockPositions& positions, const StockRow& row);
