// The interest-payment dates of bonds.
#include "platform/sql/engine/BondRoutines.h"

#include <cmath>
#include <span>

#include <QDate>

#include "platform/sql/Database.h"
#include "platform/sql/ResultSet.h"

namespace mavu::sql {

namespace {

constexpr int64_t kFirstDate = 10000101;
constexpr int64_t kLastDate = 99991231;
/// Longer periods end beyond the last calendar date.
constexpr double kMostMonths = 12.0 * 9999;

// Two payments a year give 12 / 2 = 6 months, so 2024-08-31 moves to 2025-02-28, as addMonths
// falls back to the month's last day. Five give 2.4 months, which is not whole, so the step is 365
// / 5 = 73 days.
QDate nextInterestDate(const QDate& accrual, double paymentsPerYear) {
    const double months = 12 / paymentsPerYear;
    // Must come before the cast to int: a tiny payments value makes months huge or infinite, which
    // int cannot hold. The empty QDate is invalid, which the caller turns into 0.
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
    // The range is tested on the 64-bit number, before its parts are narrowed to int. Writing
    // !(payments > 0) also refuses NaN, which payments <= 0 would let through.
    if (date < kFirstDate || date > kLastDate || !(payments > 0)) {
        return Value::integer(0);
    }
    const QDate next = nextInterestDate(
        QDate(static_cast<int>(date / 10000), static_cast<int>(date / 100 % 100), static_cast<int>(date % 100)),
        payments);
    // A start such as 20240230 lies within the range but is no calendar date; it stays invalid
    // through the addition and ends here. A year above 9999 would not fit yyyymmdd.
    if (!next.isValid() || next.year() > 9999) {
        return Value::integer(0);
    }
    return Value::integer(next.year() * 10000 + next.month() * 100 + next.day());
}

// One value for the whole process, so setting it affects sp_bondinterest on every Database.
int& bondInterestFailure() {
    static int errorCode = 0;
    return errorCode;
}

// 20240315 splits into 2024, 3 and 15. Nothing is checked here: a number that is no date gives an
// invalid QDate, which the caller has to test.
QDate dateOf(int64_t date) {
    return QDate(static_cast<int>(date / 10000), static_cast<int>(date / 100 % 100), static_cast<int>(date % 100));
}

/// sp_BondProperty(code, date, interest per 100, days, annual rate in percent; out rows changed): the treasury
/// of that report code in market "1" takes the day's interest and its rate as a fraction.
void treasuryInterest(ProcedureCall& call) {
    Binds binds;
    binds.set("code", call.argument(0));
    binds.set("interest", call.argument(2));
    // A rate of 2.5 percent is stored as 0.025, the form accruedInterest expects when it
    // multiplies en_year_rate by 100.
    binds.set("rate", Value::real(call.argument(4).toReal() / 100));
    const int64_t changed = call.database().execute(
        "update tbondproperty set en_bond_interest = :interest, en_year_rate = :rate where vc_inter_code in "
        "(select vc_inter_code from tstockinfo where vc_report_code = :code and c_market_no = '1')",
        &binds);
    call.setOut(5, Value::integer(changed));
}

/// sp_bondinterest(date; out success, error code): every coupon bond's interest per 100 accrued from its latest
/// interest start to the date, at its annual rate over its interest days.
void accruedInterest(ProcedureCall& call) {
    if (bondInterestFailure() != 0) {
        call.setOut(1, Value::integer(0));
        call.setOut(2, Value::integer(bondInterestFailure()));
        return;
    }
    const QDate day = dateOf(call.argument(0).toInt());
    Database& db = call.database();
    // The condition l_rate_days > 0 keeps the division below from dividing by zero.
    const ResultSet bonds = db.query("select vc_inter_code, en_year_rate, l_begincal_date, l_rate_days "
                                     "from tbondproperty where c_pay_interest_type = '2' and l_rate_days > 0 "
                                     "and l_begincal_date is not null and en_year_rate is not null");
    for (size_t row = 0; row < bonds.rowCount(); ++row) {
        const QDate start = dateOf(bonds.integer(row, 2));
        // A bond skipped here keeps the interest stored before. One that starts on the day itself
        // is not skipped and gets 0.
        if (!day.isValid() || !start.isValid() || start > day) {
            continue;
        }
        Binds binds;
        binds.set("code", bonds.value(row, 0));
        // A rate of 0.03 over 73 of 365 days gives 100 * 0.03 * 73 / 365 = 0.6.
        binds.set("interest", Value::real(100 * bonds.real(row, 1) * static_cast<double>(start.daysTo(day)) /
                                          static_cast<double>(bonds.integer(row, 3))));
        db.execute("update tbondproperty set en_bond_interest = :interest where vc_inter_code = :code", &binds);
    }
    call.setOut(1, Value::integer(0));
    call.setOut(2, Value::integer(0));
}

} // namespace

void registerBondRoutines(Database& db) {
    // The last argument marks the function deterministic, which holds because its result depends
    // on its two arguments alone.
    db.registerFunction("sf_next_interest_date", 2, nextInterestDateOf, true);
    db.registerProcedure("sp_BondProperty", treasuryInterest);
    db.registerProcedure("sp_bondinterest", accruedInterest);
}

void setBondInterestFailure(int errorCode) {
    bondInterestFailure() = errorCode;
}

} // namespace mavu::sql
