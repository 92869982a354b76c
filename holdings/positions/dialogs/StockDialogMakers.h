#pragma once

/// Registers with the security holdings window the makers of its operation dialogs (adjust, freeze, transfer,
/// internal listing, code merge, batch merge, usable-quantity transfer and give-back), its usable-quantity display
/// and its IPO entitlement page; the module library does it when it is loaded.
void RegisterStockOperationDialogs();
