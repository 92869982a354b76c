// The valuation prices, the currency rates and the fund value refresh of the holding lists.
#include "platform/sql/engine/ValuationRoutines.h"

#include <cstdlib>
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

// The fund's cash per currency from its asset units' day rows, when it has any, dated the fund's business date.
constexpr const char* kRefreshCash =
    "update tfundasset a set en_current_cash = (select nvl(sum(d.en_current_cash), 0) from tassetday d "
    "where d.l_fund_id = a.l_fund_id and d.vc_currency_no = a.vc_currency_no), "
    "l_date = nvl((select f.l_business_date from tfundinfo f where f.l_fund_id = a.l_fund_id), a.l_date) "
    "where a.l_fund_id = :fund and exists (select 1 from tassetday d where d.l_fund_id = a.l_fund_id)";

// The fund's currency rows its asset units hold cash in and tfundasset lacks.
constexpr const char* kAddCashRows =
    "insert into tfundasset (l_date, l_fund_id, vc_currency_no) select distinct f.l_business_date, d.l_fund_id, "
    "d.vc_currency_no from tassetday d, tfundinfo f where d.l_fund_id = :fund and f.l_fund_id = d.l_fund_id "
    "and not exists (select 1 from tfundasset a where a.l_fund_id = d.l_fund_id and "
    "a.vc_currency_no = d.vc_currency_no)";

// The holdings' value in the fund's currency, as en_stock_asset of the fund's currency row.
constexpr const char* kRefreshHoldings =
    "update tfundasset a set en_stock_asset = nvl((select sum(s.l_current_amount * "
    "sf_mavu_avg_price(s.l_fund_id, s.vc_inter_code, s.c_invest_type, 0, 0, 0) * sf_currency_rate(s.l_date, "
    "nvl(i.vc_currency_no, 'CNY'), a.vc_currency_no, s.l_fund_id)) from tunitstock s, tstockinfo i "
    "where s.l_fund_id = a.l_fund_id and s.l_date = a.l_date and i.vc_inter_code (+) = s.vc_inter_code), 0) "
    "where a.l_fund_id = :fund and a.vc_currency_no = (select f.vc_currency_no from tfundinfo f "
    "where f.l_fund_id = :fund)";

// The value of the fund's currency row: cash, holdings and the other profit less the other expense that subject
// adjustments book; rows in other currencies keep theirs.
constexpr const char* kRefreshValue =
    "update tfundasset a set en_fund_value = nvl(a.en_current_cash, 0) + nvl(a.en_stock_asset, 0) + "
    "nvl(a.en_other_profit, 0) - nvl(a.en_other_expense, 0) where a.l_fund_id = :fund and a.vc_currency_no = "
    "(select f.vc_currency_no from tfundinfo f where f.l_fund_id = :fund)";

void refreshFund(Database& db, const Value& fund) {
    Binds binds;
    binds.set("fund", fund);
    db.execute(kAddCashRows, &binds);
    db.execute(kRefreshCash, &binds);
    db.execute(kRefreshHoldings, &binds);
    db.execute(kRefreshValue, &binds);
}

void refreshFundAsset(ProcedureCall& call) {
    refreshFund(call.database(), call.argument(0));
}

/// No argument or a first argument '0': every fund; else the fund it names.
void refreshFundAssets(ProcedureCall& call) {
    const Value first = call.argumentCount() > 0 ? call.argument(0) : Value::text("0");
    if (first.toText() != "0") {
        refreshFund(call.database(), first);
        return;
    }
    const ResultSet funds = call.database().query("select l_fund_id from tfundinfo order by l_fund_id");
    for (size_t row = 0; row < funds.rowCount(); ++row) {
        refreshFund(call.database(), Value::integer(funds.integer(row, 0)));
    }
}

// An asset unit's value on its day rows: its cash and every holding figure of the row.
constexpr const char* kAssetValue =
    "update tassetday set en_asset_value = nvl(en_current_cash, 0) + nvl(en_stock_asset, 0) + "
    "nvl(en_bond_asset, 0) + nvl(en_fund_asset, 0) + nvl(en_hg_asset, 0) + nvl(en_warrant_asset, 0) + "
    "nvl(en_other_asset, 0) + nvl(en_futures_asset, 0) where (:fund = 0 or l_fund_id = :fund) and "
    "(:asset = 0 or l_asset_id = :asset)";

// Its share in percent of the value of all its fund's units; 0 for a fund whose units are worth nothing.
constexpr const char* kAssetRatio =
    "update tassetday a set en_ratio = nvl((select decode(sum(b.en_asset_value), 0, 0, "
    "a.en_asset_value * 100 / sum(b.en_asset_value)) from tassetday b where b.l_fund_id = a.l_fund_id), 0) "
    "where (:fund = 0 or a.l_fund_id = :fund) and (:asset = 0 or a.l_asset_id = :asset)";

/// ('0' [, fund [, unit]]): every unit, the fund's units or the one unit; an empty or '0' fund or unit does
/// not narrow.
void refreshAssetDays(ProcedureCall& call) {
    const auto narrowing = [&call](size_t index) {
        return Value::integer(call.argumentCount() > index && !call.argument(index).isNull()
                                  ? std::atoll(call.argument(index).toText().c_str())
                                  : 0);
    };
    Binds binds;
    binds.set("fund", narrowing(1));
    binds.set("asset", narrowing(2));
    call.database().execute(kAssetValue, &binds);
    call.database().execute(kAssetRatio, &binds);
}

} // namespace

void registerValuationRoutines(Database& db) {
    db.registerFunction("sf_mavu_avg_price", 6, price, true);
    for (int arity = 2; arity <= 8; ++arity) {
        db.registerFunction("sf_avg_price", arity, price, true);
    }
    db.registerFunction("sf_currency_rate", 4, rate, true);
    db.registerProcedure("sp_refresh_fundasset", refreshFundAsset);
    db.registerProcedure("sp_mavu_refresh_fundasset", refreshFundAssets);
    db.registerProcedure("sp_mavu_refresh_assetday", refreshAssetDays);
}

} // namespace mavu::sql
