#pragma once

#include <QString>
#include <QVariant>

// The term rules of the bond dialog, without widgets.

/// The remaining term in days: `until` minus the business date, never below 0 (0 too when either is no date).
int RemainingTermDays(int until, int businessDate);
/// The select of the next interest date of a floating bond: accrual date (yyyymmdd) and payments a year.
QString NextInterestDateSQL(int accrualDate, double payCount);
/// The next interest date the select gave; 19000101 when it is no number.
int NextInterestDate(const QVariant& result);
/// "年付息次数" from the term in years: 0 for a term of 0, 1 for a term below a year, else 1 ÷ term; never
/// above `maximum`.
double PayCountFromTerm(double termYears, double maximum);
/// The trading deadline of an end date: the end date itself when it lies after the market calendar's last
/// trading day `lastTradeDay`, else `threeDaysBefore` (the trading day three trading days earlier), or the end
/// date when the calendar gives none (0).
int TradingDeadline(int endDate, int lastTradeDay, int threeDaysBefore);
