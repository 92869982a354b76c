#pragma once

#include <QString>

/// The `n`-th day of ISO weekday `isoWeekday` (Monday 1 .. Sunday 7) in the month, as yyyymmdd.
int GetNthWeekdayOfMonth(int year, int month, int isoWeekday, int n);

/// The month (yyyymm), last trading date and last settlement date of a futures or option contract of the
/// future kind `kindNo`, from the code template and the date rule of the kind. 0 done; -1 the code's length
/// differs from the template's; -2 the code does not begin with the kind code; -3 the code's year and month
/// form no valid date; -4 a date could not be found (calendar too short or unknown rule).
int GetContractDates(int kindNo, const QString& contractCode, int& lastTradeDate, int& lastSettleDate,
                     QString& yearMonth);
