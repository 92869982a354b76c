#pragma once

#include <QDateTime>
#include <QString>

/// The market's present time: the database server's clock shifted by the whole minutes between the
/// market's time zone and the system's.
QDateTime GetMarketNow(const QString& marketNo);
/// GetMarketNow as yyyymmdd.
int GetMarketDate(const QString& marketNo);
/// GetMarketNow as hhnnss.
int GetMarketTime(const QString& marketNo);
/// 1 trading (or the trading-time check, parameter 40704, is off), 2 before a period begins (also
/// between periods), 3 after the last period or not a trading day, -1 none of these.
int GetMarketTradeState(const QString& marketNo);

// History queries are limited by the trading state of market "1": during trading hours parameters
// 60241 (days) and 60242 (rows) apply, outside them 60243 and 60244.

/// True, with `msg` set, when the days between the two dates (yyyymmdd, any order) exceed the limit.
bool CheckHisQueryDays(int beginDate, int endDate, QString& msg);
/// The row limit that applies now.
int GetHisQueryMaxRows();
/// True, with `msg` set, when a result of `rowCount` rows reached the row limit.
bool CheckHisQueryRows(int rowCount, QString& msg);

/// The begin (after "l_date >= ") or end (after "l_date <= ") date of a history condition; 0 when the
/// condition names none or the 8 characters after the marker are no number.
int HisConditionDate(const QString& condition, const QString& marker);
