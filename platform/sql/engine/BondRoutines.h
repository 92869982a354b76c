#pragma once

namespace mavu::sql {

class Database;

/// Registers sf_next_interest_date(accrual date, payments a year): the interest-payment date one period after the
/// accrual date (yyyymmdd). A period is 12 / payments months when that is a whole number, else 365 / payments
/// days (rounded). 0 when the date is no calendar date or the payments are not above 0; NULL for a NULL argument.
/// Also the procedures sp_BondProperty (a Shanghai treasury's interest per 100 and annual rate of the day) and
/// sp_bondinterest (every coupon bond's accrued interest per 100 for a date).
void registerBondRoutines(Database& db);
/// The error code sp_bondinterest reports, computing nothing; 0 (the default) computes.
void setBondInterestFailure(int errorCode);

} // namespace mavu::sql
