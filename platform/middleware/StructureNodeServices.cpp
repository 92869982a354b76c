/*
 * Deletes asset units and combis with the rows that hang on them, and adds or removes bindings
 * between a combi and a stockholder. Each handler reads its ids from the request, then checks that
 * the unit exists and that the session's operator may operate it, so a refusal by these checks
 * comes before the first change. Deleting an asset unit runs the same deleteCombiRows for its
 * combis as deleting a single combi does. The handlers begin and commit no transaction themselves.
 */
#include "platform/middleware/StructureNodeServices.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/MavuError.h"
#include "platform/middleware/ServiceRegistry.h"
#include "platform/middleware/ServiceRequest.h"
#include "platform/sql/Binds.h"
#include "platform/sql/Database.h"

namespace {

using mavu::sql::Binds;
using mavu::sql::Value;

// The delete and existence statements all name their one parameter :id, whether it stands for a
// combi or an asset unit.
Binds idBinds(int id) {
    Binds binds;
    binds.set("id", Value::integer(id));
    return binds;
}

// The statement must be a count, since the first cell of the first row decides the answer.
bool exists(ServiceContext& context, const char* sql, int id) {
    return context.database.query(sql, idBinds(id)).integer(0, 0) > 0;
}

void deleteRows(ServiceContext& context, std::initializer_list<const char*> statements, int id) {
    // The statements run in the order given, so callers list the dependent rows first and the
    // unit's own row last.
    for (const char* statement : statements) {
        Binds binds = idBinds(id);
        context.database.execute(statement, &binds);
    }
}

/// Refuses a unit the operator may not operate.
void requireOperates(ServiceContext& context, const char* layer, int id, const QString& what) {
    if (!OperatorOperates(context, layer, id)) {
        throw MavuError(QStringLiteral("操作员[%1]没有%2[%3]的操作权限").arg(context.operatorNo).arg(what).arg(id));
    }
}

// Checks no right itself: deleteCombi has checked the one on the combi, deleteAsset the one on the
// unit that holds it.
void deleteCombiRows(ServiceContext& context, int combi) {
    deleteRows(context,
               {"delete from topfundright where l_basecombi_id = :id",
                "delete from tentruststockholder where l_basecombi_id = :id",
                "delete from ttradeseat where l_basecombi_id = :id", "delete from tcombi where l_combi_id = :id"},
               combi);
}

int deleteCombi(ServiceContext& context) {
    const int combi = RequestInteger(context, QStringLiteral("l_basecombi_id"), QStringLiteral("组合序号"));
    if (!exists(context, "select count(*) from tcombi where l_combi_id = :id", combi)) {
        throw MavuError(QStringLiteral("组合[%1]不存在").arg(combi));
    }
    requireOperates(context, "3", combi, QStringLiteral("组合"));
    deleteCombiRows(context, combi);
    return 0;
}

int deleteAsset(ServiceContext& context) {
    const int asset = RequestInteger(context, QStringLiteral("l_asset_id"), QStringLiteral("资产单元序号"));
    if (!exists(context, "select count(*) from tasset where l_asset_id = :id", asset)) {
        throw MavuError(QStringLiteral("资产单元[%1]不存在").arg(asset));
    }
    requireOperates(context, "2", asset, QStringLiteral("资产单元"));
    const mavu::sql::ResultSet combis =
        context.database.query("select l_combi_id from tcombi where l_asset_id = :id", idBinds(asset));
    // The combis go before the unit's own rows, so that no combi is left naming a deleted unit. A
    // unit without combis skips the loop.
    for (std::size_t row = 0; row < combis.rowCount(); ++row) {
        deleteCombiRows(context, static_cast<int>(combis.integer(row, 0)));
    }
    deleteRows(context,
               {"delete from topfundright where l_asset_id = :id", "delete from tassetfcset where l_asset_id = :id",
                "delete from tassetday where l_asset_id = :id", "delete from tasset where l_asset_id = :id"},
               asset);
    return 0;
}

/// The binding the request names: fund, combi, market and stockholder, the combi checked and operated.
Binds bindingBinds(ServiceContext& context) {
    const int fund = RequestInteger(context, QStringLiteral("l_fund_id"), QStringLiteral("基金序号"));
    const int combi = RequestInteger(context, QStringLiteral("l_combi_id"), QStringLiteral("组合序号"));
    const QString market = RequestText(context, QStringLiteral("c_market_no"));
    const QString stockholder = RequestText(context, QStringLiteral("vc_stockholder_id"));
    if (market.isEmpty() || stockholder.isEmpty()) {
        throw MavuError(context.service + QStringLiteral("：市场和股东代码不能为空"));
    }
    Binds binds;
    // Only the fund and the combi are bound at first, because the check below uses just these two;
    // the market and the holder join them afterwards for the callers' statements.
    binds.set("fund", Value::integer(fund));
    binds.set("combi", Value::integer(combi));
    // A combi of another fund counts as 0 rows here: combi 12 of fund 3, requested with fund 5, is
    // refused.
    if (context.database.query("select count(*) from tcombi where l_combi_id = :combi and l_fund_id = :fund", binds)
            .integer(0, 0) == 0) {
        throw MavuError(QStringLiteral("组合[%1]不属于基金[%2]").arg(combi).arg(fund));
    }
    requireOperates(context, "3", combi, QStringLiteral("组合"));
    binds.set("market", Value::text(market.toStdString()));
    binds.set("holder", Value::text(stockholder.toStdString()));
    return binds;
}

// Appended directly to a statement's text, hence the leading space. Its four parameters must keep
// the names that bindingBinds sets.
constexpr const char* kBindingCondition = " where l_fund_id = :fund and l_basecombi_id = :combi and "
                                          "c_market_no = :market and vc_stockholder_id = :holder";

int addBinding(ServiceContext& context) {
    Binds binds = bindingBinds(context);
    // A binding that is already there counts as success and keeps its stored status, even when the
    // request carries a different c_default_status.
    if (context.database.query(std::string("select count(*) from tentruststockholder") + kBindingCondition, binds)
            .integer(0, 0) > 0) {
        return 0;
    }
    QString status = RequestText(context, QStringLiteral("c_default_status"));
    // An empty status is stored as "0". It is bound only now because the count above does not use
    // it.
    binds.set("status", Value::text((status.isEmpty() ? QStringLiteral("0") : status).toStdString()));
    context.database.execute("insert into tentruststockholder (l_fund_id, l_basecombi_id, c_market_no, "
                             "vc_stockholder_id, c_default_status) values (:fund, :combi, :market, :holder, :status)",
                             &binds);
    return 0;
}

// Removing a binding that does not exist deletes no row and still succeeds, but the fund, the
// combi and the right are checked as for adding.
int removeBinding(ServiceContext& context) {
    Binds binds = bindingBinds(context);
    context.database.execute(std::string("delete from tentruststockholder") + kBindingCondition, &binds);
    return 0;
}

std::vector<std::pair<QString, ServiceRegistry::Handler>> nodeServices() {
    return {{QStringLiteral("svc_dele_asset"), deleteAsset},
            {QStringLiteral("svc_dele_combi"), deleteCombi},
            {QStringLiteral("svc_add_tdstkhd"), addBinding},
            {QStringLiteral("svc_del_tdstkhd"), removeBinding}};
}

} // namespace

void registerStructureNodeServices() {
    // Each call of nodeServices builds a new list, so the handlers can be moved out of this one;
    // unregistering builds another and needs only its names.
    for (auto& [name, handler] : nodeServices()) {
        ServiceRegistry::instance().registerService(name, std::move(handler));
    }
}

void unregisterStructureNodeServices() {
    for (const auto& service : nodeServices()) {
        ServiceRegistry::instance().unregisterService(service.first);
    }
}
