#pragma once

namespace mavu::sql {

class Database;

/// Registers the valuation functions the holding lists build their figures from:
/// - sf_mavu_avg_price(fund, inter code, invest type, 0, 0, price kind) and sf_avg_price(fund, inter code, …) with
///   two to eight arguments: the security's valuation price, its en_avg_price when above 0, else its en_last_price,
///   0 for an unknown security (the further arguments name the holding and change nothing here);
/// - sf_currency_rate(date, from currency, to currency, fund): en_mid_price / l_unit_amount of the latest rate of the
///   pair on or before the yyyymmdd date (the lowest rate set of that date); 1 for one currency, for a missing rate
///   and for a null currency;
/// - sp_refresh_fundasset(fund [, flag]): sets en_fund_value of the fund's tfundasset row in the fund's currency to
///   its current cash plus the market value of its holdings (tunitstock of the row's date, at sf_mavu_avg_price,
///   converted with sf_currency_rate into the fund's currency), which vfundasset shows.
void registerValuationRoutines(Database& db);

} // namespace mavu::sql
