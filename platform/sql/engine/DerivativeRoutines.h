#pragma once

namespace mavu::sql {

class Database;

/// Registers sp_mavu_update_stockinfo(code): brings the security row (tstockinfo) of a foreign futures or option
/// contract in line with the columns its contract rows also hold. A futures contract gives its trading currency
/// (tmavufuturesinfo.vc_trade_currency_no) to vc_currency_no and vc_trade_currency_no; an option contract
/// (tmavuoptionproperty) its vc_currency_no to both and its en_yesterday_close_price. A value the contract row
/// leaves empty keeps the security's own; a code without contract rows changes nothing.
void registerDerivativeRoutines(Database& db);

} // namespace mavu::sql
