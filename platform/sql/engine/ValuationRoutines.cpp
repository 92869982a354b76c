// The valuation prices, the currency rates and the fund value refresh of the holding lists.
#include "platform/sql/engine/ValuationRoutines.h"

#include <span>

#include "platform/sql/Database.h"

namespace mavu::sql {

namespace {

constexpr const char* kPrice =
    "select case when nvl(en_avg_price, 0) > 0 then en_avg_price else nvl(en_last_price, 0) end "
    "from tstockinfo where vc_inter_code = :code";

constexpr const char* kRate =
    "select en_mid_price / decode(nvl(l_unit_amount, 0), 0, 1, l_unit_amount) from tcurrencyrate "
    "where vc_currency_source = :source and vc_currency_target = :target and l_date <= :day "
    "and en_mid_price is not null order by l_date desc, l_set_no";

// The fund's value in its own currency: its cash and its holdings of the asset row's day at their prices.
constexpr const char* kRefresh =
    "update tfundasset a set en_fund_value = nvl(a.en_current_cash, 0) + nvl((select sum(s.l_current_amount * "
    "sf_mavu_avg_price(s.l_fund_id, s.vc_inter_code, s.c_invest_type, 0, 0, 0) * sf_currency_rate(s.l_date, "
    "nvl(i.vc_currency_no, 'CNY'), a.vc_currency_no, s.l_fund_id)) from tunitstock s, tstockinfo i "
    "where s.l_fund_id = a.l_fund_id and s.l_date = a.l_date and i.vc_inter_code (+) = s.vc_inter_code), 0) "
    "where a.l_fund_id = :fund and a.vc_currency_no = (select f.vc_currency_no from tfundinfo f "
    "where f.l_fund_id = :fund)";

Value price(Database& db, std::span<const Value> args) {
    Binds binds;
    binds.set("code", args[1]);
    const ResultSet found = db.query(kPrice, binds);
    return Value::real(found.rowCount() == 0 ? 0.0 : found.real(0, 0));
}

Value rate(Database& db, std::span<const Value> args) {
    if (args[1].isNull() || args[2].isNull() || args[1].toText() == args[2].toText()) {
        return Value::integer(1);
    }
    Binds binds;
    binds.set("day", args[0]);
    binds.set("source", args[1]);
    binds.set("target", args[2]);
    const ResultSet found = db.query(kRate, binds);
    return found.rowCount() == 0 || found.isNull(0, 0) ? Value::integer(1) : Value::real(found.real(0, 0));
}

void refreshFundAsset(ProcedureCall& call) {
    Binds binds;
    binds.set("fund", call.argument(0));
    call.database().execute(kRefresh, &binds);
}

} // namespace

void registerValuationRoutines(Database& db) {
    db.registerFunction("sf_mavu_avg_price", 6, price, true);
    for (int arity = 2; arity <= 8; ++arity) {
        db.registerFunction("sf_avg_price", arity, price, true);
    }
    db.registerFunction("sf_currency_rate", 4, rate, true);
    db.registerProcedure("sp_refresh_fundasset", refreshFundAsset);
}

} // namespace mavu::sql
