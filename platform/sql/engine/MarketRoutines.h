#pragma once

#include <functional>

namespace mavu::sql {

class Database;

/// Registers sf_get_tradedate(date, n, mode, market): in mode 2 the n-th trading day (flag "1" or "3") after the
/// yyyymmdd date on the market's calendar (its vc_tradeday_type, "00" when empty; n negative: before the date); the
/// date itself for n 0, for a date outside the calendar and when the calendar ends first. Other modes are refused.
/// sf_get_tradedate(date, n, mode) counts the same way on the default calendar "00"; sf_get_tradedate(date, n, mode,
/// '0', fund) on the calendar of the fund's first market (vc_permit_market).
/// And sp_mavu_generfuturetrade(:l_result, :l_error_code): for every market and kind of
/// tmavumarkettradedate it inserts the missing tmavuweektradetime rows from the kind's current business
/// date up to the last date of the market's calendar (its vc_tradeday_type, "00" when empty), one per
/// trading day (flag "1" or "3") whose weekday has a template row, with that row's four times.
/// l_result 0 on success; 1 with error code 1 when the insert fails (nothing of it is then written).
void registerMarketRoutines(Database& db);

/// Called on every run of the procedure (tests): true when it set the result and the code in place of the
/// procedure's work, false to let the procedure run.
using TGenerFutureTradeAnswer = std::function<bool(int& result, int& errorCode)>;
void setGenerFutureTradeAnswer(TGenerFutureTradeAnswer answer);

} // namespace mavu::sql
