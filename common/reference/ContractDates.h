#pragma once

#include <QString>

/// The `n`-th day of ISO weekday `isoWeekday` (Monday 1 .. Sunday 7) in the month, as yyyymmdd.
int GetNthWeekdayOfMonth(int year, int month, int isoWeekday, int n);

/// The month (yyyymm), last trading date and last settlement date of a futures or option contract of the
/// future kind `kindNo`, from the code template and the date rule of the kind. 0 done; -1 the code's length
/// differs from the template's; -2 the code does not begin with the kind code; -3 the code's year and month
/// form no valid date; -4 a date could not be found (calendar too short or unknown rule). A year part that is
/// no number raises the conversion error "'<part>' is not a valid integer value".
int GetContractDates(int kindNo, const QString& contractCode, int& lastTradeDate, int& lastSettleDate,
                     QString& yearMonth);

/// GetContractDates under the name the futures, option and margin windows call it by: `month` the contract
/// month (yyyymm), `deliveryDate` the last settlement date.
inline int BuildFutureContractCodes(int kindNo, const QString& code, int& lastTradeDate, int& deliveryDate,
                                    QString& month) {
    return GetContractDates(kindNo, code, lastTradeDate, deliveryDate, month);
}
