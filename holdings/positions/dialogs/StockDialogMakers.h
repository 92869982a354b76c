#pragma once

/// Registers the makers of the adjust, freeze, transfer, internal listing, code merge and batch merge dialogs with the
/// security holdings window's position page; the module library does it when it is loaded, with the makers of the
/// dialogs that re-enter and modify pending operations on its review page.
void RegisterStockOperationDialogs();
