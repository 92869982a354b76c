#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "platform/middleware/ServiceRegistry.h"
#include "platform/sql/Binds.h"

// The tstockbusiness row as the security services read it from a request or from the table.

/// One operation row: its values by column name (integers for l_, reals for en_, texts for the rest).
using StockRow = mavu::sql::Binds;

qint64 RowInteger(const StockRow& row, const char* column);
/// The exact number of an amount column (en_, and l_ figures of a stored row); 0 for a missing column or a NULL.
mavu::sql::Value RowAmount(const StockRow& row, const char* column);
/// The text of a text column; "" for a NULL.
QString RowText(const StockRow& row, const char* column);

/// The rows a new operation's request describes: one per record item (vc_batch_count with vc_record_<i> or
/// new_vc_record_<i>, whose fields replace the packet's), else the packet's one row. Numbers that are no
/// numbers are refused.
std::vector<StockRow> RequestRows(const ServiceContext& context);
/// True when the request carries the record items of a batch.
bool HasBatchRecords(const ServiceContext& context);

/// Inserts the row with the values it holds; the columns it does not hold keep their defaults.
void InsertStockRow(mavu::sql::Database& db, const StockRow& row);
/// The stored row of the operation number; nothing when there is none.
std::optional<StockRow> StoredRow(mavu::sql::Database& db, qint64 businNo);
/// The stored rows of the batch in operation-number order.
std::vector<StockRow> BatchRows(mavu::sql::Database& db, qint64 batchNo);
