// Oracle's month arithmetic on dates: add_months, months_between, last_day and next_day.
#include <array>
#include <cstdint>
#include <string>

#include <QDate>
#include <QString>

#include "platform/sql/functions/DateFormat.h"
#include "platform/sql/sqlite/functions/Function.h"

namespace mavu::sql::functions {

namespace {

constexpr int kMonthsPerYear = 12;
/// months_between counts the days of a part month as 31sts.
constexpr double kDaysPerMonth = 31;
constexpr double kSecondsPerDay = 86400;

int daysIn(int year, int month) {
    return QDate(year, month, 1).daysInMonth();
}

bool isLastDay(const DateParts& d) {
    return d.day == daysIn(d.year, d.month);
}

bool holdsYear(int64_t year) {
    return year >= -4712 && year <= 9999 && year != 0;
}

/// The date as its Julian day; ORA-01841 for a year a DATE does not hold.
void resultDate(sqlite3_context* ctx, const DateParts& d) {
    if (!holdsYear(d.year))
        raise("ORA-01841: (full) year must be between -4713 and +9999, and not be 0");
    sqlite3_result_double(ctx, julianDayOf(d));
}

/// add_months(d, n): the same day n months on (n truncated); the month's last day when d is the last of its
/// month or the later month is shorter. The time of day stays.
void addMonths(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNull(argv[0]) || isNull(argv[1]))
        return sqlite3_result_null(ctx);
    DateParts d = dateOf(argv[0]);
    const bool last = isLastDay(d);
    const int64_t months = int64_t(d.year) * kMonthsPerYear + (d.month - 1) + integerOf(argv[1]);
    const int64_t year = (months >= 0 ? months : months - (kMonthsPerYear - 1)) / kMonthsPerYear;
    d.year = holdsYear(year) ? static_cast<int>(year) : 0;
    if (d.year != 0) {
        d.month = static_cast<int>(months - year * kMonthsPerYear) + 1;
        const int days = daysIn(d.year, d.month);
        d.day = last || d.day > days ? days : d.day;
    }
    resultDate(ctx, d);
}

double secondsOfDay(const DateParts& d) {
    return d.hour * 3600.0 + d.minute * 60.0 + d.second;
}

/// months_between(d1, d2): whole months when both fall on the same day of the month or both on a month's last
/// day; else the part month in 31sts, time of day included.
void monthsBetween(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNull(argv[0]) || isNull(argv[1]))
        return sqlite3_result_null(ctx);
    const DateParts a = dateOf(argv[0]);
    const DateParts b = dateOf(argv[1]);
    const int64_t months = (int64_t(a.year) - b.year) * kMonthsPerYear + (a.month - b.month);
    if (a.day == b.day || (isLastDay(a) && isLastDay(b)))
        return sqlite3_result_int64(ctx, months);
    const double part = (a.day - b.day + (secondsOfDay(a) - secondsOfDay(b)) / kSecondsPerDay) / kDaysPerMonth;
    resultNumber(ctx, Number::of(double(months) + part));
}

/// last_day(d): the last day of d's month, at d's time.
void lastDay(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNull(argv[0]))
        return sqlite3_result_null(ctx);
    DateParts d = dateOf(argv[0]);
    d.day = daysIn(d.year, d.month);
    resultDate(ctx, d);
}

/// The day of the week a name gives, 1 Monday to 7 Sunday: English names or their first three letters, or the
/// Chinese names 星期一 to 星期日 (星期天); 0 for any other text.
int weekdayNamed(const std::string& text) {
    static const std::array<const char*, 7> english = {"MONDAY", "TUESDAY",  "WEDNESDAY", "THURSDAY",
                                                       "FRIDAY", "SATURDAY", "SUNDAY"};
    static const QString chinese = QStringLiteral("一二三四五六日");
    const QString name = QString::fromStdString(text).trimmed().toUpper();
    for (int i = 0; i < 7; ++i) {
        const QString full = QString::fromLatin1(english[std::size_t(i)]);
        if (name == full || name == full.left(3))
            return i + 1;
        if (name == QStringLiteral("星期") + chinese[i])
            return i + 1;
    }
    return name == QStringLiteral("星期天") ? 7 : 0;
}

/// next_day(d, weekday): the first day after d that is that weekday, at d's time.
void nextDay(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNull(argv[0]) || isNull(argv[1]))
        return sqlite3_result_null(ctx);
    const int weekday = weekdayNamed(textOf(argv[1]));
    if (weekday == 0)
        raise("ORA-01846: not a valid day of the week");
    DateParts d = dateOf(argv[0]);
    const QDate day(d.year, d.month, d.day);
    const int ahead = (weekday - day.dayOfWeek() + 6) % 7 + 1;
    const QDate next = day.addDays(ahead);
    d.year = next.year();
    d.month = next.month();
    d.day = next.day();
    resultDate(ctx, d);
}

} // namespace

void registerCalendarFunctions(sqlite3* db) {
    addScalar<addMonths>(db, "ora_add_months", 2, true);
    addScalar<monthsBetween>(db, "ora_months_between", 2, true);
    addScalar<lastDay>(db, "ora_last_day", 1, true);
    addScalar<nextDay>(db, "ora_next_day", 2, true);
}

} // namespace mavu::sql::functions
