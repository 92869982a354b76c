#pragma once

namespace mavu::sql {

class Database;

/// Registers the functions the holdings operations write their rows with:
/// - sf_get_inttime(): the server's time of day as an hhmmss integer;
/// - sp_backfill_currents(vc_fund_ids, iSuccess, iErrCode): fills en_post_balance of the listed funds' tcurrents
///   rows that have none, per asset unit and currency in serial order, from the balance after the row before (the
///   unit's en_begin_cash for the first) plus the row's en_occur_balance; out 0/0, or 1/1 for a list that is not
///   a comma list of integers;
/// - sf_account_deposit(fund, asset, kind, date, currency): the deposit an asset unit keeps at the bank, which the
///   cash window subtracts from its current cash for the bank balance. This database keeps no deposits apart from
///   the cash, so it is 0 and the bank balance is the current cash.
/// - sf_get_option_ratio(fund, combi, option, '', '', target type, stock type): the adjustment added to 1 in an
///   option's margin per unit. Nothing keeps such adjustments, so it is 0 and the margin is the exchange's.
void registerHoldingRoutines(Database& db);

} // namespace mavu::sql
