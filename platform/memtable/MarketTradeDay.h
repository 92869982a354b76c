#pragma once

#include <vector>

#include <QHash>
#include <QString>
#include <QStringList>

#include "platform/memtable/CachedData.h"
#include "platform/memtable/Rows.h"

/// The trading calendars (tmarkettradeday), one per trading-day type, each its days in date order.
/// Dates are yyyymmdd integers. A trading day is a day flagged "1" (trading and settlement) or "3"
/// (trading only). Every answer is -1 where the calendar has no date: a date before its first or
/// after its last day, or a search that runs off either end. The list forms treat the calendars of
/// the types together: a day is a trading day when it is one in any of them.
class TMarketTradeDay : public mavu::memtable::CachedData<QHash<QString, std::vector<RMarketTradeDay>>> {
public:
    TMarketTradeDay();

    /// All days in (type, date) order.
    std::vector<RMarketTradeDay> GetList() const;

    /// True when the calendar has the date as a trading day; with `settlementOnly` only a day
    /// flagged "1" counts.
    bool IsMarketTradeDay(int date, const QString& type, bool settlementOnly) const;
    /// The `n`-th trading day after the date (`n` negative: before it), days strictly beyond the
    /// date counted; for `n` 0 the date itself when it is a trading day, else the nearest trading
    /// day before it (`direction` -1) or after it (1). `count` receives the trading days stepped,
    /// fewer than |n| when the calendar ends first.
    int GetTraDay(int date, const QString& type, int n, int& count, int direction) const;
    int GetTraDayLs(int date, const QStringList& types, int n, int& count, int direction) const;
    /// The nearest trading day on or before the date (`direction` -1) or on or after it (1).
    /// `count` does not change the answer; callers pass their shift.
    int GetTradeDateByType(int date, const QString& type, int count, int direction) const;
    int GetTradeDateByTypeList(int date, const QStringList& types, int count, int direction) const;
    /// The calendar's last trading day.
    int GetLastTradeDay(const QString& type) const;
    /// The trading days between the earlier and the later date. Options: 1 counts the earlier date,
    /// 4 the later date (when trading days; the days between always count), 2 counts settlement
    /// days (flag "1") only. -1 when either date lies outside the calendar.
    int GetTradeDayCount(int from, int to, const QString& type, int options) const;
};
