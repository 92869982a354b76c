/*
 * Loads the trading calendars with one select and answers date questions from memory. The select
 * returns the days by type and date, and both the range test in covers and the binary search in
 * firstFrom depend on that date order. A public method enters through read, which loads on first
 * use and holds the shared lock, then takes one calendar with onCalendar or combines several with
 * merged. The static helpers get plain day lists and know nothing of the cache; searches from a
 * given date test covers before they index, then walk day by day.
 */
#include "platform/memtable/MarketTradeDay.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "platform/memtable/Query.h"

using Days = std::vector<RMarketTradeDay>;
using Calendars = QHash<QString, Days>;

namespace {

const mavu::memtable::Columns<RMarketTradeDay> kColumns = {
    {"vc_tradeday_type", &RMarketTradeDay::vc_tradeday_type},
    {"l_date", &RMarketTradeDay::l_date},
    {"c_trade_flag", &RMarketTradeDay::c_trade_flag},
    {"l_week", &RMarketTradeDay::l_week},
};

Calendars load() {
    Calendars calendars;
    mavu::memtable::selectRows(QStringLiteral("select %1 from tmarkettradeday order by vc_tradeday_type, l_date")
                                   .arg(mavu::memtable::selectList(kColumns)),
                               {}, [&](const TQmDataSet& record) {
                                   RMarketTradeDay day = mavu::memtable::readRow(record, kColumns);
                                   // Appending keeps the order of the select, so a calendar is in
                                   // date order without a sort of its own.
                                   calendars[day.vc_tradeday_type].push_back(std::move(day));
                               });
    return calendars;
}

bool isTradeDay(const RMarketTradeDay& day, bool settlementOnly) {
    return day.c_trade_flag == QLatin1String("1") || (!settlementOnly && day.c_trade_flag == QLatin1String("3"));
}

// Also the precondition of firstFrom: within these bounds its result is a valid index. A date with
// no row of its own inside the range still passes.
bool covers(const Days& days, int date) {
    return !days.empty() && date >= days.front().l_date && date <= days.back().l_date;
}

/// Index of the first day not before `date`; `date` lies within the calendar.
long firstFrom(const Days& days, int date) {
    const auto it = std::lower_bound(days.cbegin(), days.cend(), date,
                                     [](const RMarketTradeDay& day, int d) { return day.l_date < d; });
    return static_cast<long>(it - days.cbegin());
}

/// The `want`-th trading day met walking from index `i` in steps of `step`; `found` counts those met.
int walk(const Days& days, long i, int step, int want, int& found) {
    // A start index of -1 or of the list's size is allowed and ends in -1 at once, so callers may
    // step past either end without a check.
    for (; i >= 0 && i < static_cast<long>(days.size()); i += step) {
        if (isTradeDay(days[static_cast<size_t>(i)], false) && ++found == want) {
            return days[static_cast<size_t>(i)].l_date;
        }
    }
    return -1;
}

int nearestTradeDay(const Days& days, int date, int direction) {
    if (!covers(days, date)) {
        return -1;
    }
    long i = firstFrom(days, date);
    // For a date without a row firstFrom gives the next later day, so a backward search starts one
    // earlier. The index can't drop below 0, because such a date lies after the first day.
    if (direction < 0 && days[static_cast<size_t>(i)].l_date != date) {
        --i;
    }
    int found = 0;
    return walk(days, i, direction < 0 ? -1 : 1, 1, found);
}

int shiftTradeDays(const Days& days, int date, int n, int& count, int direction) {
    count = 0;
    if (n == 0) {
        return nearestTradeDay(days, date, direction);
    }
    if (!covers(days, date)) {
        return -1;
    }
    const long at = firstFrom(days, date);
    const bool exact = days[static_cast<size_t>(at)].l_date == date;
    // The given date itself is not counted. With rows 20240105 (flag 1), 20240106 (0), 20240107
    // (0) and 20240108 (1), date 20240106 and n 1 start at 20240107 and return 20240108 with count
    // 1; n -1 starts at 20240105 and returns it.
    const long start = n < 0 ? at - 1 : (exact ? at + 1 : at);
    return walk(days, start, n < 0 ? -1 : 1, std::abs(n), count);
}

/// Rank of a day flag when calendars are taken together: a trading and settlement day beats a
/// trading-only day, which beats a closed one.
int flagRank(const QString& flag) {
    if (flag == QLatin1String("1")) {
        return 3;
    }
    return flag == QLatin1String("3") ? 2 : (flag.isEmpty() ? 0 : 1);
}

Days merged(const Calendars& calendars, const QStringList& types) {
    // The map hands the days back in date order, which the searches on the result need.
    std::map<int, RMarketTradeDay> byDate;
    for (const QString& type : types) {
        const auto calendar = calendars.constFind(type);
        if (calendar == calendars.cend()) {
            continue;
        }
        for (const RMarketTradeDay& day : *calendar) {
            RMarketTradeDay& into = byDate[day.l_date];
            // The comparison is strict, so at equal rank the row of the type listed first stays.
            // Flags "3" and "1" for one date leave the row with "1".
            if (flagRank(day.c_trade_flag) > flagRank(into.c_trade_flag)) {
                into = day;
            }
        }
    }
    Days days;
    days.reserve(byDate.size());
    for (auto& [date, day] : byDate) {
        days.push_back(std::move(day));
    }
    return days;
}

/// `f(days)` on the calendar of `type` (empty when there is none).
template <typename F> auto onCalendar(const Calendars& calendars, const QString& type, F&& f) {
    // Static, so the reference passed to `f` outlives the choice below. An unknown type then takes
    // the same path as a calendar without days.
    static const Days none;
    const auto calendar = calendars.constFind(type);
    return f(calendar == calendars.cend() ? none : *calendar);
}

} // namespace

TMarketTradeDay::TMarketTradeDay() : CachedData([](int) { return load(); }, Shared) {}

std::vector<RMarketTradeDay> TMarketTradeDay::GetList() const {
    return read([](const Calendars& calendars) {
        QStringList types = calendars.keys();
        std::sort(types.begin(), types.end());
        Days all;
        for (const QString& type : types) {
            const Days& days = calendars[type];
            all.insert(all.end(), days.cbegin(), days.cend());
        }
        return all;
    });
}

bool TMarketTradeDay::IsMarketTradeDay(int date, const QString& type, bool settlementOnly) const {
    return read([&](const Calendars& calendars) {
        return onCalendar(calendars, type, [&](const Days& days) {
            if (!covers(days, date)) {
                return false;
            }
            const RMarketTradeDay& day = days[static_cast<size_t>(firstFrom(days, date))];
            return day.l_date == date && isTradeDay(day, settlementOnly);
        });
    });
}

int TMarketTradeDay::GetTraDay(int date, const QString& type, int n, int& count, int direction) const {
    return read([&](const Calendars& calendars) {
        return onCalendar(calendars, type,
                          [&](const Days& days) { return shiftTradeDays(days, date, n, count, direction); });
    });
}

int TMarketTradeDay::GetTraDayLs(int date, const QStringList& types, int n, int& count, int direction) const {
    return read([&](const Calendars& calendars) {
        return shiftTradeDays(merged(calendars, types), date, n, count, direction);
    });
}

int TMarketTradeDay::GetTradeDateByType(int date, const QString& type, int, int direction) const {
    return read([&](const Calendars& calendars) {
        return onCalendar(calendars, type, [&](const Days& days) { return nearestTradeDay(days, date, direction); });
    });
}

int TMarketTradeDay::GetTradeDateByTypeList(int date, const QStringList& types, int, int direction) const {
    return read([&](const Calendars& calendars) { return nearestTradeDay(merged(calendars, types), date, direction); });
}

int TMarketTradeDay::GetLastTradeDay(const QString& type) const {
    return read([&](const Calendars& calendars) {
        return onCalendar(calendars, type, [](const Days& days) {
            int found = 0;
            // An empty calendar starts the walk at index -1 and so gives -1.
            return walk(days, static_cast<long>(days.size()) - 1, -1, 1, found);
        });
    });
}

int TMarketTradeDay::GetTradeDayCount(int from, int to, const QString& type, int options) const {
    const int lo = std::min(from, to);
    const int hi = std::max(from, to);
    const bool settlementOnly = options & 2;
    return read([&](const Calendars& calendars) {
        return onCalendar(calendars, type, [&](const Days& days) {
            if (!covers(days, lo) || !covers(days, hi)) {
                return -1;
            }
            int count = 0;
            for (size_t i = static_cast<size_t>(firstFrom(days, lo)); i < days.size() && days[i].l_date <= hi; ++i) {
                const int date = days[i].l_date;
                // From 20240105 to 20240108, both trading days with closed days between, options 5
                // give 2, options 1 give 1 and options 0 give 0. When both dates are the same day,
                // 1 or 4 counts it, and it is counted once.
                const bool counted =
                    (date > lo && date < hi) || (date == lo && (options & 1)) || (date == hi && (options & 4));
                if (counted && isTradeDay(days[i], settlementOnly)) {
                    ++count;
                }
            }
            return count;
        });
    });
}
