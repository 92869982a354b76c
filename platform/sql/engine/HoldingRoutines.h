#pragma once

namespace mavu::sql {

class Database;

/// Registers the functions the holdings operations write their rows with:
/// - sf_get_inttime(): the server's time of day as an hhmmss integer;
/// - sp_backfill_currents(vc_fund_ids, iSuccess, iErrCode): fills en_post_balance of the listed funds' tcurrents
///   rows that have none, per asset unit and currency in serial order, from the balance after the row before (the
///   unit's en_begin_cash for the first) plus the row's en_occur_balance; out 0/0, or 1/1 for a list that is not
///   a comma list of integers.
void registerHoldingRoutines(Database& db);

} // namespace mavu::sql
