#include "platform/sql/functions/JulianDay.h"

#include <cmath>

#include <QTimeZone>

namespace mavu::sql {

namespace {
constexpr int64_t msecsPerDay = 86'400'000;
}

double julianDayOf(const QDate& date, int64_t msecsOfDay) {
    // Whole milliseconds from the epoch are exact in a double; one division keeps the value
    // identical to SQLite's julianday() for the same instant.
    return static_cast<double>(date.toJulianDay() * msecsPerDay - msecsPerDay / 2 + msecsOfDay) / msecsPerDay;
}

double toJulianDay(const QDateTime& dateTime) {
    return julianDayOf(dateTime.date(), dateTime.time().msecsSinceStartOfDay());
}

std::optional<WallClock> wallClockOf(double julianDay) {
    if (!std::isfinite(julianDay) || std::fabs(julianDay) > 1e10)
        return std::nullopt;
    const auto msecs = int64_t(std::llround(julianDay * msecsPerDay)) + msecsPerDay / 2;
    const int64_t day = msecs >= 0 ? msecs / msecsPerDay : (msecs - msecsPerDay + 1) / msecsPerDay;
    return WallClock{QDate::fromJulianDay(day), static_cast<int>(msecs - day * msecsPerDay)};
}

void writeWallClock(const WallClock& clock, char* out) {
    const auto put = [out](int at, int value, int width) {
        for (int i = at + width - 1; i >= at; --i, value /= 10)
            out[i] = char('0' + value % 10);
    };
    int year = 0;
    int month = 0;
    int day = 0;
    clock.date.getDate(&year, &month, &day);
    const int seconds = clock.msecsOfDay / 1000;
    put(0, year, 4);
    out[4] = out[7] = '-';
    put(5, month, 2);
    put(8, day, 2);
    out[10] = ' ';
    put(11, seconds / 3600, 2);
    out[13] = out[16] = ':';
    put(14, seconds / 60 % 60, 2);
    put(17, seconds % 60, 2);
}

QDateTime fromJulianDay(double julianDay) {
    const std::optional<WallClock> clock = wallClockOf(julianDay);
    if (!clock)
        return {};
    // The system zone, not Qt::LocalTime: the C library would look the zone up again for every value.
    static const QTimeZone local = QTimeZone::systemTimeZone();
    return QDateTime(clock->date, QTime::fromMSecsSinceStartOfDay(clock->msecsOfDay), local);
}

} // namespace mavu::sql
