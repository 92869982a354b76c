#pragma once

#include <QString>

#include "platform/controls/GridRecords.h"

// The display texts of the securities windows' grids, for TGridRecords::setFieldTexts.
namespace securities {

/// Names the codes of the ','-list of "code|name" items; blank for any other.
TFieldText CodeNames(const char* items);
/// Names the items of a dictionary; blank for an empty or unknown item.
TFieldText DictionaryNames(int dictionary);
/// Names a market number by the cached market.
TFieldText MarketNames();
/// Names a currency by the cached currency.
TFieldText CurrencyNames();
/// A number in the format "#,##0" with `decimals` decimals, after multiplying it by `factor`; blank when empty.
TFieldText NumberFormat(int decimals, double factor = 1);
/// A yyyymmdd integer as "yyyy-mm-dd", 0 as empty (IntDateText).
TFieldText DateFormat();
/// A hhmmss integer as "hh:mm:ss" with zeros in front (IntTimeText).
TFieldText TimeFormat();

} // namespace securities
