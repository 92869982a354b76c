/*
 * Edits the weight template behind a combi: modifyCombi replaces its constituents and weight type,
 * deleteStock takes one constituent out. Both read the combi's id and call combiTemplate, which
 * checks that the combi exists and that the operator may operate it, and both refuse a public
 * template before they write. The rows of tcombibaseparam and tcombidetailparam are keyed by the
 * template's l_param_id, not by the combi, so a change reaches whatever combis name the same
 * template.
 */
#include "platform/middleware/StructureServices.h"

#include <utility>
#include <vector>

#include <QStringList>

#include "platform/base/MavuError.h"
#include "platform/middleware/ServiceRegistry.h"
#include "platform/middleware/ServiceRequest.h"
#include "platform/sql/Binds.h"
#include "platform/sql/Database.h"

namespace {

using mavu::sql::Binds;
using mavu::sql::Value;

// GetItem's result is not looked at, so a caller that needs a value has to check the text itself.
QString requestText(const ServiceContext& context, const QString& name) {
    QString value;
    context.request.GetItem(name, value);
    return value.trimmed();
}

Value textValue(const QString& text) {
    return Value::text(text.toStdString());
}

/// The combi's id from the request item `name`.
int combiId(const ServiceContext& context, const char* name) {
    bool ok = false;
    const int id = requestText(context, QString::fromLatin1(name)).toInt(&ok);
    // Empty text fails the conversion just as "12a" does, so an id of 0 comes back only when the
    // request really says 0.
    if (!ok) {
        throw MavuError(context.service + QStringLiteral("：组合编号[") +
                        requestText(context, QString::fromLatin1(name)) + QStringLiteral("]有误"));
    }
    return id;
}

// What combiTemplate learns of a combi; modifyCombi fills in paramId later when it creates a
// template.
struct CombiTemplate {
    int fundId = 0;
    QString combiClass;
    int paramId = 0; ///< 0: the combi has no template
    bool isPublic = false;
};

/// The combi's fund, class and template, once the operator is known to hold the operate right on it.
CombiTemplate combiTemplate(ServiceContext& context, int combi) {
    Binds binds;
    binds.set("combi", Value::integer(combi));
    // The outer join keeps the combi's row when it has no template, and nvl then turns both
    // template columns into 0. No row at all therefore means that the combi itself does not exist.
    const mavu::sql::ResultSet found =
        context.database.query("select c.l_fund_id, c.c_combi_class, nvl(p.l_param_id, 0), nvl(p.l_fund_id, 0) "
                               "from tcombi c, tcombibaseparam p where c.l_combi_id = :combi "
                               "and p.l_param_id (+) = c.l_param_id",
                               binds);
    if (found.rowCount() == 0) {
        throw MavuError(QStringLiteral("组合[%1]不存在").arg(combi));
    }
    if (!OperatorOperates(context, "3", combi)) {
        throw MavuError(QStringLiteral("操作员[%1]没有组合[%2]的操作权限").arg(context.operatorNo).arg(combi));
    }
    CombiTemplate combiTemplate;
    combiTemplate.fundId = static_cast<int>(found.integer(0, 0));
    combiTemplate.combiClass = found.isNull(0, 1) ? QString() : QString::fromUtf8(found.text(0, 1));
    combiTemplate.paramId = static_cast<int>(found.integer(0, 2));
    // A template of fund -1 is public, one of fund 3 is not. Without a template both columns are
    // 0, so the combi never counts as public and modifyCombi may create a template for it.
    combiTemplate.isPublic = combiTemplate.paramId != 0 && found.integer(0, 3) == -1;
    return combiTemplate;
}

struct Constituent {
    QString code;
    double ratio = 0;
};

/// The request's "stock<i>" items, as many as l_stock_count says.
std::vector<Constituent> constituents(const ServiceContext& context) {
    int count = 0;
    // A count of 0 is valid: modifyCombi then leaves the template without constituents.
    if (!context.request.GetItem(QStringLiteral("l_stock_count"), count) || count < 0) {
        throw MavuError(context.service + QStringLiteral("：证券个数有误"));
    }
    std::vector<Constituent> stocks;
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("stock%1").arg(i);
        const QStringList fields = requestText(context, name).split(u'|');
        // Stays false unless there are exactly two fields and the second is a number: "ABC|0.25"
        // gives code ABC and ratio 0.25, while "ABC" and "ABC|0.25|x" are refused.
        bool ok = false;
        const double ratio = fields.size() == 2 ? fields[1].trimmed().toDouble(&ok) : 0;
        if (!ok || fields[0].trimmed().isEmpty()) {
            throw MavuError(context.service + QStringLiteral("：") + name + QStringLiteral("[") +
                            requestText(context, name) + QStringLiteral("]有误"));
        }
        stocks.push_back({fields[0].trimmed(), ratio});
    }
    return stocks;
}

int modifyCombi(ServiceContext& context) {
    const int combi = combiId(context, "l_combi_id");
    CombiTemplate weights = combiTemplate(context, combi);
    if (weights.isPublic) {
        throw MavuError(QStringLiteral("组合[%1]使用公共权重模板,不能修改").arg(combi));
    }
    // The whole list is parsed before the first write, so a malformed item refuses the request
    // while the template is still as it was.
    const std::vector<Constituent> stocks = constituents(context);
    Binds binds;
    binds.set("combi", Value::integer(combi));
    binds.set("cal", textValue(requestText(context, QStringLiteral("c_cal_type"))));
    binds.set("coef", textValue(requestText(context, QStringLiteral("c_coeficient_class"))));
    if (weights.paramId == 0) {
        // Numbering starts at 1 in an empty table, which keeps 0 free to mean that a combi has no
        // template.
        weights.paramId = static_cast<int>(
            context.database.query("select nvl(max(l_param_id), 0) + 1 from tcombibaseparam").integer(0, 0));
        binds.set("param", Value::integer(weights.paramId));
        binds.set("fund", Value::integer(weights.fundId));
        binds.set("class", textValue(weights.combiClass));
        context.database.execute("insert into tcombibaseparam (l_param_id, l_fund_id, c_combi_class) "
                                 "values (:param, :fund, :class)",
                                 &binds);
        // Without this link the next call would again find no template and create another one.
        context.database.execute("update tcombi set l_param_id = :param where l_combi_id = :combi", &binds);
    }
    binds.set("param", Value::integer(weights.paramId));
    context.database.execute(
        "update tcombibaseparam set c_cal_type = :cal, c_coeficient_class = :coef where l_param_id = :param", &binds);
    // The old constituents go first, so the request's list replaces them instead of adding to
    // them: with A and B stored, a request for B and C leaves B and C.
    context.database.execute("delete from tcombidetailparam where l_param_id = :param", &binds);
    for (const Constituent& stock : stocks) {
        // Setting the same two names again on each pass gives the statement the next constituent,
        // while the template's number stays bound.
        binds.set("code", textValue(stock.code));
        binds.set("ratio", Value::real(stock.ratio));
        context.database.execute("insert into tcombidetailparam (l_param_id, vc_inter_code, en_ratio) "
                                 "values (:param, :code, :ratio)",
                                 &binds);
    }
    return 0;
}

int deleteStock(ServiceContext& context) {
    const int combi = combiId(context, "l_basecombi_id");
    const CombiTemplate weights = combiTemplate(context, combi);
    if (weights.isPublic) {
        throw MavuError(QStringLiteral("组合[%1]使用公共权重模板,不能修改").arg(combi));
    }
    Binds binds;
    binds.set("param", Value::integer(weights.paramId));
    binds.set("code", textValue(requestText(context, QStringLiteral("vc_inter_code"))));
    // A code that the template does not hold deletes no row, and the call still succeeds.
    context.database.execute("delete from tcombidetailparam where l_param_id = :param and vc_inter_code = :code",
                             &binds);
    return 0;
}

std::vector<std::pair<QString, ServiceRegistry::Handler>> structureServices() {
    return {{QStringLiteral("svc_comb_modify"), modifyCombi}, {QStringLiteral("svc_dele_stock"), deleteStock}};
}

} // namespace

void registerStructureServices() {
    // The handlers are moved out of a list built for this loop alone; unregisterStructureServices
    // builds its own for the names.
    for (auto& [name, handler] : structureServices()) {
        ServiceRegistry::instance().registerService(name, std::move(handler));
    }
}

void unregisterStructureServices() {
    for (const auto& service : structureServices()) {
        ServiceRegistry::instance().unregisterService(service.first);
    }
}
