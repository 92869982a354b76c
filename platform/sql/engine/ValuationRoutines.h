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
/// - sp_refresh_fundasset(fund [, flag]): recomputes the fund's tfundasset rows: when its asset units have day rows,
///   en_current_cash per currency is their cash (rows added for currencies missing) and l_date the fund's business
///   date; en_stock_asset of the fund's currency row is the market value of its holdings (tunitstock of the row's
///   date, at sf_mavu_avg_price, converted with sf_currency_rate into the fund's currency); en_fund_value is cash
///   plus holdings plus en_other_profit less en_other_expense (what subject adjustments book), on the fund's
///   currency row alone; en_fund_share is kept. vfundasset shows the row in the fund's currency.
/// - sp_mavu_refresh_fundasset([fund, flag]): the same for the fund, or for every fund when there is no argument or
///   the first is '0'.
/// - sp_mavu_refresh_assetday(['0' [, fund [, unit]]]): recomputes en_asset_value of the day rows of every unit,
///   of the fund's units or of the one unit (cash plus every holding figure of the row) and en_ratio, the row's
///   share in percent of the value of all its fund's units.
void registerValuationRoutines(Database& db);

} // namespace mavu::sql
