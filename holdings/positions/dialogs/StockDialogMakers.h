#pragma once

/// Registers the makers of the adjust, freeze and code merge dialogs with the security holdings window; the module
/// library does it when it is loaded.
void RegisterStockOperationDialogs();
