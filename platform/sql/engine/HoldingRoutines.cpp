#include "platform/sql/engine/HoldingRoutines.h"

#include <map>
#include <span>
#include <string>
#include <tuple>

#include <QRegularExpression>
#include <QString>

#include "platform/sql/Database.h"

namespace mavu::sql {

namespace {

constexpr const char* kJournal =
    "select c.l_serial_no, c.l_asset_id, c.vc_currency_no, nvl(c.en_occur_balance, 0), c.en_post_balance, "
    "nvl(d.en_begin_cash, 0) from tcurrents c, tassetday d where c.l_fund_id = :fund and "
    "d.l_asset_id (+) = c.l_asset_id and d.vc_currency_no (+) = c.vc_currency_no order by c.l_serial_no";

/// Fills the missing balances after the fund's journal rows: per asset unit and currency, in serial order, the
/// balance after the row before (the unit's cash at the day's start for the first) plus the row's amount.
void backfillFund(Database& db, qint64 fund) {
    Binds binds;
    binds.set("fund", Value::integer(fund));
    const ResultSet rows = db.query(kJournal, binds);
    std::map<std::tuple<qint64, std::string>, double> balances;
    for (size_t row = 0; row < rows.rowCount(); ++row) {
        const auto key = std::make_tuple(rows.isNull(row, 1) ? 0 : rows.integer(row, 1),
                                         rows.isNull(row, 2) ? std::string() : std::string(rows.text(row, 2)));
        auto found = balances.try_emplace(key, rows.real(row, 5)).first;
        if (!rows.isNull(row, 4)) {
            found->second = rows.real(row, 4);
            continue;
        }
        found->second += rows.real(row, 3);
        Binds update;
        update.set("serial", Value::integer(rows.integer(row, 0)));
        update.set("balance", Value::real(found->second));
        db.execute("update tcurrents set en_post_balance = :balance where l_serial_no = :serial", &update);
    }
}

/// sp_backfill_currents(vc_fund_ids in, iSuccess out, iErrCode out): 0/0 after the listed funds' journals were
/// filled; 1/1 for a fund list that is not a comma list of integers, nothing changed.
void backfillCurrents(ProcedureCall& call) {
    static const QRegularExpression kIds(QStringLiteral("^\\s*\\d+\\s*(,\\s*\\d+\\s*)*$"));
    const QString ids = QString::fromStdString(call.argument(0).toText());
    if (!kIds.match(ids).hasMatch()) {
        call.setOut(1, Value::integer(1));
        call.setOut(2, Value::integer(1));
        return;
    }
    for (const QString& id : ids.split(u',')) {
        backfillFund(call.database(), id.trimmed().toLongLong());
    }
    call.setOut(1, Value::integer(0));
    call.setOut(2, Value::integer(0));
}

} // namespace

void registerHoldingRoutines(Database& db) {
    db.registerFunction("sf_get_inttime", 0, [](Database& database, std::span<const Value>) {
        const QTime time = database.now().time();
        return Value::integer(time.hour() * 10000 + time.minute() * 100 + time.second());
    });
    db.registerFunction("sf_account_deposit", 5, [](Database&, std::span<const Value>) { return Value::integer(0); });
    db.registerFunction("sf_get_option_ratio", 7, [](Database&, std::span<const Value>) { return Value::integer(0); });
    db.registerProcedure("sp_backfill_currents", backfillCurrents);
}

} // namespace mavu::sql
