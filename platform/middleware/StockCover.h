#pragma once

#include "platform/middleware/StockPositions.h"
#include "platform/middleware/StockServiceRow.h"

// What a security operation may take from its position, checked by the services inside the booking's transaction
// with the texts the operation dialogs show for the same case.

/// The usable quantity of a position, an expression over its tunitstock row: current less frozen plus unfrozen.
inline constexpr const char* kUsableUnits =
    "nvl(l_current_amount, 0) - nvl(l_frozen_amount, 0) + nvl(l_unfrozen_amount, 0)";
/// What a decrease, transfer or freeze may take from a position, over the same row: the usable quantity, but no more
/// than the units it holds unfrozen, so that frozen stays within what it holds.
inline constexpr const char* kMovableUnits =
    "least(nvl(l_current_amount, 0) - nvl(l_frozen_amount, 0) + nvl(l_unfrozen_amount, 0), nvl(l_current_amount, 0) "
    "- nvl(l_frozen_amount, 0))";
/// The refusal of a transfer beyond what its position may give: "证券的可用数量不足,不允许划转!".
QString StockMoveShortText();

/// Refuses an amount of the wrong sign for the code: a transfer moves more than 0, a freeze or unfreeze anything but
/// 0 (a forced decrease is negative), every other code 0 or more.
void CheckStockAmountSign(const ServiceContext& context, const StockRow& row);
/// Refuses a transfer into the combi it comes from, a futures increase, decrease or transfer of a holding detail
/// that is not the position's or that would take its un-closed quantity above its open quantity or below 0 (with
/// the texts of the review's check), and an operation that takes from its position more than the
/// figure its dialog checks holds: the usable quantity for pledges and locks, kMovableUnits for decreases, transfers
/// and freezes, the frozen (unfrozen) quantity for a forced freeze (unfreeze) decrease, the pledged
/// quantity and the special figures for their decreases; frozen thus stays within 0 and the holding.
void CheckStockCover(StockPositions& positions, const StockRow& row);
