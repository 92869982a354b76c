#pragma once

/// Registers the makers of the adjust and freeze dialogs with the security holdings window; the module library
/// does it when it is loaded.
void RegisterStockOperationDialogs();
