#pragma once

#include <functional>
#include <utility>

#include <QString>

#include "platform/memtable/Rows.h"

class TImportResultForm;
class TMarketTransfer;
namespace mavu::office {
class SheetReader;
}

/// One accepted row of a constituent workbook: the security, its resolved market and its weight in percent.
using TImportedStock = std::function<void(const RStockInfo& stock, const QString& market, double percent)>;

/// The securities of a constituent workbook's rows 2 to the last (market, report code, weight as a fraction):
/// each accepted row goes to `put`, each refused one into `result` with its reason; `progress` hears each row.
/// Cell texts are trimmed and reach no SQL: securities are looked up in the memory table. Returns (successes,
/// failures).
std::pair<int, int> ImportCombiStockRows(const mavu::office::SheetReader& sheet, const TMarketTransfer& transfer,
                                         int combiId, TImportResultForm& result, const TImportedStock& put,
                                         const std::function<void(int row)>& progress);
