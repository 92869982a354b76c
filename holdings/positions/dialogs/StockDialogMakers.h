#pragma once

/// Registers the makers of the adjust, freeze, transfer, internal listing, code merge and batch merge dialogs with the
/// security holdings window; the module library does it when it is loaded.
void RegisterStockOperationDialogs();
