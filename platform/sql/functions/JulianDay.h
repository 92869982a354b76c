#pragma once

#include <cstdint>
#include <optional>

#include <QDateTime>

namespace mavu::sql {

/// Oracle DATE values are stored as a Julian day number (as SQLite's julianday(): days since
/// noon of 24 November 4714 BC, proleptic Gregorian, time of day as the fraction). The value is
/// wall-clock time: no time-zone shift either way.
double toJulianDay(const QDateTime& dateTime);
/// The local date-time of a Julian day number, rounded to the millisecond (invalid when out of range).
QDateTime fromJulianDay(double julianDay);

/// The calendar day and the time of day of a Julian day number, rounded to the millisecond, without
/// a time zone (cheaper than a QDateTime); nullopt when out of range.
struct WallClock {
    QDate date;
    int msecsOfDay;
};
std::optional<WallClock> wallClockOf(double julianDay);
/// Writes `clock` as "YYYY-MM-DD HH24:MI:SS" into the 19 characters at `out` (no terminator); its year lies
/// in 1-9999.
void writeWallClock(const WallClock& clock, char* out);

/// Julian day number of a calendar date and a time of day in milliseconds.
double julianDayOf(const QDate& date, int64_t msecsOfDay);

} // namespace mavu::sql
