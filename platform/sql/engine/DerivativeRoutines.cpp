// The security rows of the foreign futures and option contracts.
#include "platform/sql/engine/DerivativeRoutines.h"

#include "platform/sql/Database.h"

namespace mavu::sql {

namespace {

// A scalar subquery without a matching row yields null, and nvl then puts the column's own value
// back, so a code unknown to the futures table rewrites its row unchanged.
constexpr const char* kFuturesUpdate =
    "update tstockinfo set vc_currency_no = nvl((select f.vc_trade_currency_no from tmavufuturesinfo f where "
    "f.vc_inter_code = :code), vc_currency_no), vc_trade_currency_no = nvl((select f.vc_trade_currency_no from "
    "tmavufuturesinfo f where f.vc_inter_code = :code), vc_trade_currency_no) where vc_inter_code = :code";

// Works like the futures update, with the closing price as a third column that falls back on its
// own.
constexpr const char* kOptionUpdate =
    "update tstockinfo set vc_currency_no = nvl((select o.vc_currency_no from tmavuoptionproperty o where "
    "o.vc_inter_code = :code), vc_currency_no), vc_trade_currency_no = nvl((select o.vc_currency_no from "
    "tmavuoptionproperty o where o.vc_inter_code = :code), vc_trade_currency_no), en_yesterday_close_price = "
    "nvl((select o.en_yesterday_close_price from tmavuoptionproperty o where o.vc_inter_code = :code), "
    "en_yesterday_close_price) where vc_inter_code = :code";

// Both updates run for every code, without asking which kind it is. For a code held by both
// contract tables, the option's currency replaces the futures one because it is written second.
void updateStockInfo(ProcedureCall& call) {
    Binds binds;
    binds.set("code", call.argument(0));
    call.database().execute(kFuturesUpdate, &binds);
    call.database().execute(kOptionUpdate, &binds);
}

} // namespace

void registerDerivativeRoutines(Database& db) {
    db.registerProcedure("sp_mavu_update_stockinfo", updateStockInfo);
}

} // namespace mavu::sql
