// Functions and procedures of the database schema. A right text is a set of one-character right codes.
#include "platform/sql/engine/SchemaFunctions.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_set>

#include <QString>

#include "platform/sql/Database.h"
#include "platform/sql/backend/Backend.h"
#include "platform/sql/engine/BondRoutines.h"
#include "platform/sql/engine/DerivativeRoutines.h"
#include "platform/sql/engine/FlowRoutines.h"
#include "platform/sql/engine/HoldingRoutines.h"
#include "platform/sql/engine/MarketRoutines.h"
#include "platform/sql/engine/OracleErrors.h"
#include "platform/sql/engine/StockCheckRoutines.h"
#include "platform/sql/engine/ValuationRoutines.h"

namespace mavu::sql {

namespace {

QString textOf(const Value& v) {
    return v.isNull() ? QString() : QString::fromStdString(v.toText());
}

/// The distinct codes of a, then those of b that a lacks.
Value strAdd(Database&, std::span<const Value> args) {
    QString result;
    for (const QChar c : textOf(args[0]) + textOf(args[1])) {
        if (!result.contains(c)) {
            result += c;
        }
    }
    return textValue(result);
}

/// The codes of a that b lacks; NULL when none is left.
Value strMinus(Database&, std::span<const Value> args) {
    const QString b = textOf(args[1]);
    QString result;
    for (const QChar c : textOf(args[0])) {
        if (!b.contains(c)) {
            result += c;
        }
    }
    return textValue(result);
}

/// 1 when a and b share a code, else 0.
Value strExists(Database&, std::span<const Value> args) {
    const QString b = textOf(args[1]);
    for (const QChar c : textOf(args[0])) {
        if (b.contains(c)) {
            return Value::integer(1);
        }
    }
    return Value::integer(0);
}

/// The funds on which the operator holds the query right '1' (layer '1') through his own rows or his roles' rows
/// of topfundright.
std::unordered_set<int64_t> fundsOfQueryRight(Database& db, int64_t operatorNo) {
    Binds binds;
    binds.set("op", Value::integer(operatorNo));
    const ResultSet rows = db.query(
        "select distinct r.l_fund_id from topfundright r where r.c_layer = '1' and instr(r.vc_rights, '1') > 0 and "
        "((r.l_role_id = -1 and r.l_operator_no = :op) or (r.l_operator_no = -1 and r.l_role_id in (select "
        "l_role_id from toprolerights where l_operator_no = :op)))",
        binds);
    std::unordered_set<int64_t> funds;
    for (size_t r = 0; r < rows.rowCount(); ++r) {
        funds.insert(rows.integer(r, 0));
    }
    return funds;
}

/// sf_gethavefundrights(kind, operator, fund, layer): 1 when the operator holds the query right '1' on the fund
/// (layer '1') through his own rows or his roles' rows of topfundright, else 0. The kind and layer arguments
/// are passed as 1 by every caller. The operator's funds are read once and kept while his argument stays the
/// same constant of the statement, so that a statement over many funds reads the rights once.
Value haveFundRights(Database& db, FunctionCall& call) {
    using Funds = std::unordered_set<int64_t>;
    const std::span<const Value> args = call.arguments();
    const int64_t fund = args[2].toInt();
    if (const auto* kept = static_cast<const Funds*>(call.kept(1)))
        return Value::integer(kept->count(fund) > 0 ? 1 : 0);
    auto funds = std::make_unique<Funds>(fundsOfQueryRight(db, args[1].toInt()));
    const Value result = Value::integer(funds->count(fund) > 0 ? 1 : 0);
    // The backend may free the set at once: it is not used after this.
    call.keep(1, funds.release(), [](void* p) { delete static_cast<Funds*>(p); });
    return result;
}

/// Deletes the fund's rows of table whose column names a unit (other than -1) the fund no longer has.
void removeRowsOfGoneUnits(ProcedureCall& call, const std::string& table, const std::string& column,
                           const std::string& units, const std::string& unitId) {
    Binds binds;
    binds.set("fund", Value::integer(call.argument(0).toInt()));
    call.database().execute("delete from " + table + " where l_fund_id = :fund and " + column + " <> -1 and " + column +
                                " not in (select " + unitId + " from " + units + " where l_fund_id = :fund)",
                            &binds);
}

} // namespace

void registerSchemaRoutines(Database& db, Backend& backend) {
    db.registerFunction("sf_str_add", 2, strAdd, true);
    db.registerFunction("sf_str_minus", 2, strMinus, true);
    db.registerFunction("sf_str_exists", 2, strExists, true);
    oracleErrors([&] {
        backend.createFunction(
            "sf_gethavefundrights", 4, [&db](FunctionCall& call) { return haveFundRights(db, call); }, false);
        backend.createConcatAggregate("sf_z9_concat");
    });
    // Both refreshes bring a fund's order stockholders and trading seats in line with its structure: rows of
    // asset units and combis that are gone go; fund-level rows (-1) stay.
    db.registerProcedure("sp_refresh_entrustholder", [](ProcedureCall& call) {
        removeRowsOfGoneUnits(call, "tentruststockholder", "l_basecombi_id", "tcombi", "l_combi_id");
        removeRowsOfGoneUnits(call, "tentruststockholder", "l_asset_id", "tasset", "l_asset_id");
    });
    db.registerProcedure("sp_refresh_tradeseat", [](ProcedureCall& call) {
        removeRowsOfGoneUnits(call, "ttradeseat", "l_basecombi_id", "tcombi", "l_combi_id");
    });
    // The asset-day figures of group-valued funds are the valuation system's to recompute; the call is
    // accepted and changes nothing here.
    db.registerProcedure("sp_refresh_assetday", [](ProcedureCall&) {});
    // So are the history assets after a security's history prices change: success (0) and no error code.
    db.registerProcedure("sp_mavu_refresh_hisasset", [](ProcedureCall& call) {
        call.setOut(1, Value::integer(0));
        call.setOut(2, Value::integer(0));
    });
    // Likewise after an import changed the history prices of a date.
    db.registerProcedure("sp_refresh_hisasset", [](ProcedureCall& call) {
        call.setOut(1, Value::integer(0));
        call.setOut(2, Value::integer(0));
    });
    // Clearing a terminated fund's trading rows is the trading system's; the call is accepted and changes
    // nothing here.
    db.registerProcedure("sp_fundlogoutclear", [](ProcedureCall&) {});
    // The reminder modes an operator's roles give him are read from the roles at login; nothing is kept.
    db.registerProcedure("sp_refresh_remindmode", [](ProcedureCall&) {});
    registerBondRoutines(db);
    registerDerivativeRoutines(db);
    registerFlowRoutines(db);
    registerHoldingRoutines(db);
    registerMarketRoutines(db);
    registerStockCheckRoutines(db);
    registerValuationRoutines(db);
}

} // namespace mavu::sql
