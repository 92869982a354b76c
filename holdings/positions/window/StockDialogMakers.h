#pragma once

/// Registers with the security holdings window the makers of its operation dialogs (adjust, freeze, transfer,
/// internal listing, code merge, batch merge, batch transfer, usable-quantity transfer and give-back), of the dialogs
/// that re-enter and modify pending operations on its review page, its usable-quantity display and its IPO entitlement
/// page; the module library does it when it is loaded.
void RegisterStockOperationDialogs();
