// The interest-payment dates of bonds.
#include "platform/sql/engine/BondRoutines.h"

#include <cmath>
#include <span>

#include <QDate>

#include "platform/sql/Database.h"

namespace mavu::sql {

namespace {

constexpr int64_t kFirstDate = 10000101;
constexpr int64_t kLastDate = 99991231;
/// Longer periods end beyond the last calendar date.
constexpr double kMostMonths = 12.0 * 9999;

QDate nextInterestDate(const QDate& accrual, double paymentsPerYear) {
    const double months = 12 / paymentsPerYear;
    if (months > kMostMonths) {
        return {};
    }
    if (months == std::floor(months)) {
        return accrual.addMonths(static_cast<int>(months));
    }
    return accrual.addDays(std::llround(365 / paymentsPerYear));
}

Value nextInterestDateOf(Database&, std::span<const Value> args) {
    if (args[0].isNull() || args[1].isNull()) {
        return {};
    }
    const int64_t date = args[0].toInt();
    const double payments = args[1].toReal();
    if (date < kFirstDate || date > kLastDate || !(payments > 0)) {
        return Value::integer(0);
    }
    const QDate next = nextInterestDate(
        QDate(static_cast<int>(date / 10000), static_cast<int>(date / 100 % 100), static_cast<int>(date % 100)),
        payments);
    if (!next.isValid() || next.year() > 9999) {
        return Value::integer(0);
    }
    return Value::integer(next.year() * 10000 + next.month() * 100 + next.day());
}

} // namespace

void registerBondRoutines(Database& db) {
    db.registerFunction("sf_next_interest_date", 2, nextInterestDateOf, true);
}

} // namespace mavu::sql
