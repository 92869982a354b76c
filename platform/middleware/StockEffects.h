#pragma once

#include <QString>

#include "platform/middleware/StockServiceRow.h"
#include "platform/sql/Database.h"

/// Applies one stored security operation to the current positions, in the caller's transaction: quantities,
/// costs and profits of tunitstock, the special figures of tspecstock, the settlement-currency figures of
/// tsettleunitstock, freeze records and futures holding details, by its business code. `frozenMemo` becomes the
/// remarks of a new freeze record. A code without an effect, or an operation the positions cannot carry out (a
/// missing source position or record), is refused with MavuError.
void ApplyStockRow(mavu::sql::Database& db, const StockRow& row, const QString& frozenMemo);
