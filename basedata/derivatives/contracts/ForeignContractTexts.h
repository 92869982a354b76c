#pragma once

#include "platform/controls/GridRecords.h"

// Display texts of the foreign futures and option lists.

/// The report code (or, with `name`, the name) of a cached security; blank for an empty code.
TFieldText CachedStockText(bool name);
/// The name of a cached currency.
TFieldText CurrencyNameText();
/// A yyyymmdd date as "yyyy-mm-dd", 0 as empty (IntDateText).
TFieldText DateText();
/// An hhmmss time as "hh:nn:ss" (IntTimeText).
TFieldText TimeText();
/// A yyyymm month as "yyyy-mm" when it is an integer.
TFieldText MonthText();
