// The markets' trading calendars: the n-th trading day from a date and the generation of the daily trading times
// from the weekly templates.
#include "platform/sql/engine/MarketRoutines.h"

#include <cstdlib>
#include <span>
#include <string>
#include <utility>

#include <QString>

#include "platform/sql/Database.h"
#include "platform/sql/SqlError.h"

namespace mavu::sql {

namespace {

// One hook serves all databases of the process; it is empty until a test sets it.
TGenerFutureTradeAnswer& answer() {
    static TGenerFutureTradeAnswer hook;
    return hook;
}

// Joining the calendar with the templates drops weekdays that have no template. The not exists
// test makes a repeated run add nothing for days already filled, and existing rows keep their
// times even when the template has changed since.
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

// Serves all three registered argument counts and tells them apart by args.size(). A null date,
// count or mode gives null before the mode is checked.
Value tradeDate(Database& db, std::span<const Value> args) {
    if (args[0].isNull() || args[1].isNull() || args[2].isNull()) {
        return {};
    }
    if (args[2].toInt() != 2) {
        throw SqlError(
            QStringLiteral("sf_get_tradedate: mode %1 is not supported").arg(QString::fromStdString(args[2].toText())));
    }
    const Value date = Value::integer(args[0].toInt());
    const int64_t n = args[1].toInt();
    Binds binds;
    // Without a market the call counts on the default calendar "00"; market '0' with a fund on the calendar of the
    // fund's first market.
    binds.set("market", args.size() > 3 ? args[3] : Value());
    if (args.size() > 4 && args[3].toText() == "0") {
        binds.set("fund", args[4]);
        // The aggregate returns a row even for an unknown fund. The market is then null, matches
        // nothing in tmarketinfo, and the calendar falls back to "00". A permit string "12"
        // selects market "1".
        binds.set("market",
                  db.query("select max(substr(vc_permit_market, 1, 1)) from tfundinfo where l_fund_id = :fund", binds)
                      .value(0, 0));
    }
    binds.set("day", date);
    // The count is bound as a magnitude; the sign of n only picks the direction of the search
    // below.
    binds.set("count", Value::integer(std::llabs(n)));
    const ResultSet type =
        db.query("select nvl(max(vc_tradeday_type), '00') from tmarketinfo where c_market_no = :market", binds);
    binds.set("type", type.value(0, 0));
    const ResultSet bounds =
        db.query("select min(l_date), max(l_date) from tmarkettradeday where vc_tradeday_type = :type", binds);
    // Null bounds mean that the calendar has no days at all.
    if (n == 0 || bounds.isNull(0, 0) || date.toInt() < bounds.integer(0, 0) || date.toInt() > bounds.integer(0, 1)) {
        return date;
    }
    // The nearest day must come first in either direction, so that the last row fetched is the
    // n-th. With n = -2 from a Wednesday in a plain week the rows are Tuesday and Monday, and
    // Monday is returned.
    const std::string days = n > 0 ? "l_date > :day order by l_date" : "l_date < :day order by l_date desc";
    // The ordering sits in the inner select because rownum numbers the rows before an order by of
    // its own level is applied.
    const ResultSet found = db.query("select l_date from (select l_date from tmarkettradeday where vc_tradeday_type = "
                                     ":type and c_trade_flag in ('1', '3') and " +
                                         days + ") where rownum <= :count",
                                     binds);
    // Fewer rows than asked for means the calendar ended first: n = 3 with two trading days left
    // finds 2 rows and returns the date itself.
    return found.rowCount() == static_cast<size_t>(std::llabs(n)) ? found.value(found.rowCount() - 1, 0) : date;
}

void generate(ProcedureCall& call) {
    int result = 0;
    int errorCode = 0;
    // The insert is skipped only when a hook is set and returns true.
    if (!answer() || !answer()(result, errorCode)) {
        try {
            call.database().execute(kGenerate);
        } catch (const SqlError&) {
            // A database error is reported through the out-arguments instead of reaching the
            // caller; other exceptions pass through.
            result = 1;
            errorCode = 1;
        }
    }
    call.setOut(0, Value::integer(result));
    call.setOut(1, Value::integer(errorCode));
}

} // namespace

void registerMarketRoutines(Database& db) {
    // Each argument count needs its own registration, all leading to the same function.
    db.registerFunction("sf_get_tradedate", 3, tradeDate);
    db.registerFunction("sf_get_tradedate", 4, tradeDate);
    db.registerFunction("sf_get_tradedate", 5, tradeDate);
    db.registerProcedure("sp_mavu_generfuturetrade", generate);
}

void setGenerFutureTradeAnswer(TGenerFutureTradeAnswer hook) {
    // Passing an empty function brings the procedure's own work back.
    answer() = std::move(hook);
}

} // namespace mavu::sql
