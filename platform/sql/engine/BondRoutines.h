#pragma once

namespace mavu::sql {

class Database;

/// Registers sf_next_interest_date(accrual date, payments a year): the interest-payment date one period after the
/// accrual date (yyyymmdd). A period is 12 / payments months when that is a whole number, else 365 / payments
/// days (rounded). 0 when the date is no calendar date or the payments are not above 0; NULL for a NULL argument.
void registerBondRoutines(Database& db);

} // namespace mavu::sql
