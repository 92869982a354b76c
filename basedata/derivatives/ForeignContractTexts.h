#pragma once

#include "platform/controls/GridRecords.h"

// Display texts of the foreign futures and option lists.

/// The report code (or, with `name`, the name) of a cached security; blank for an empty code.
TFieldText CachedStockText(bool name);
/// The name of a cached currency.
TFieldText CurrencyNameText();
/// A yyyymmdd date as "yyyy-mm-dd" (DateIntToText).
TFieldText DateText();
/// An hhmmss time as "hh:nn:ss" when it is an integer.
TFieldText TimeText();
/// A yyyymm month as "yyyy-mm" when it is an integer.
TFieldText MonthText();
