#pragma once

#include "platform/controls/GridRecords.h"

// Display texts and columns of the foreign futures and option lists.

/// A shown and printed column of `field`.
TColumnEh ContractColumn(const char* caption, const char* field, int width = 90);
/// The same, hidden and (unless `printed`) left out of the print.
TColumnEh HiddenColumn(const char* caption, const char* field, bool printed = false);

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
