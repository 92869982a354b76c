// The generation of the daily trading times from the weekly templates.
#include "platform/sql/engine/MarketRoutines.h"

#include <utility>

#include "platform/sql/Database.h"
#include "platform/sql/SqlError.h"

namespace mavu::sql {

namespace {

TGenerFutureTradeAnswer& answer() {
    static TGenerFutureTradeAnswer hook;
    return hook;
}

constexpr const char* kGenerate =
    "insert into tmavuweektradetime (l_business_date, l_kind_no, c_market_no, l_weekday_no, l_begin_open_time, "
    "l_end_open_time, l_begin_close_time, l_end_close_time) "
    "select d.l_date, td.l_kind_no, td.c_market_no, t.l_weekday_no, t.l_begin_open_time, t.l_end_open_time, "
    "t.l_begin_close_time, t.l_end_close_time "
    "from tmavumarkettradedate td, tmarketinfo m, tmarkettradeday d, tmavuweektimetemplate t "
    "where m.c_market_no = td.c_market_no and d.vc_tradeday_type = nvl(m.vc_tradeday_type, '00') "
    "and d.c_trade_flag in ('1', '3') and d.l_date >= td.l_current_business_date "
    "and t.c_market_no = td.c_market_no and t.l_kind_no = td.l_kind_no and t.l_weekday_no = d.l_week "
    "and not exists (select 1 from tmavuweektradetime w where w.l_business_date = d.l_date "
    "and w.l_kind_no = td.l_kind_no and w.c_market_no = td.c_market_no)";

void generate(ProcedureCall& call) {
    int result = 0;
    int errorCode = 0;
    if (!answer() || !answer()(result, errorCode)) {
        try {
            call.database().execute(kGenerate);
        } catch (const SqlError&) {
            result = 1;
            errorCode = 1;
        }
    }
    call.setOut(0, Value::integer(result));
    call.setOut(1, Value::integer(errorCode));
}

} // namespace

void registerMarketRoutines(Database& db) {
    db.registerProcedure("sp_mavu_generfuturetrade", generate);
}

void setGenerFutureTradeAnswer(TGenerFutureTradeAnswer hook) {
    answer() = std::move(hook);
}

} // namespace mavu::sql
