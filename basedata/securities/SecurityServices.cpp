/*
 * Implements the two security services and keeps them in the service registry from the loading of
 * the module until its unloading. Both handlers first check that the session's operator exists,
 * refuse a request by raising MavuError and return 0 on success. Registration and removal work
 * from the same list, securityServices(), so a service added there is covered by both.
 */
#include "basedata/securities/SecurityServices.h"

#include <utility>
#include <vector>

#include "common/comm/qmCommLog.h"
#include "platform/base/MavuError.h"
#include "platform/middleware/ServiceRegistry.h"
#include "platform/sql/Binds.h"
#include "platform/sql/Database.h"

namespace {

using mavu::sql::Binds;
using mavu::sql::Value;

/// The tables a deleted security is cleared from, each with its condition on the bound inter code.
const char* const kSecurityRows[] = {
    "delete from tstockinfo where vc_inter_code = :code",
    "delete from tstockmarketinfo where vc_inter_code = :code",
    "delete from tfee where vc_inter_code = :code",
    "delete from thgratio where vc_inter_code = :code",
    "delete from tfuturesinfo where vc_inter_code = :code",
    "delete from tbondproperty where vc_inter_code = :code",
    "delete from tfuturearbitrageinfo where vc_fir_intercode = :code or vc_sec_intercode = :code or "
    "vc_arbitrageinfo_code = :code",
    "delete from tstockissueinfo where vc_inter_code = :code",
    "delete from tstockinquiry where vc_inter_code = :code",
    "delete from tstocklockdays where vc_inter_code = :code",
};

QString requestText(const ServiceContext& context, const char* name) {
    QString value;
    context.request.GetItem(QString::fromLatin1(name), value);
    return value.trimmed();
}

/// The caller is the session's operator: the request's operator number and password are not taken for it.
void checkOperator(ServiceContext& context) {
    Binds binds;
    binds.set("op", Value::integer(context.operatorNo));
    // A count yields one row even when nothing matches, so reading row 0 works for an unknown
    // operator too.
    if (context.database.query("select count(*) from toperator where l_operator_no = :op", binds).integer(0, 0) == 0) {
        throw MavuError(QStringLiteral("操作员[%1]不存在,不能清除证券权限").arg(context.operatorNo));
    }
}

int deleteRight(ServiceContext& context) {
    checkOperator(context);
    const QString code = requestText(context, "vc_inter_code");
    int clearType = 0;
    context.request.GetItem(QStringLiteral("l_clear_type"), clearType);
    // The clear type starts at 0, so a request that does not set it is refused. The test stands
    // before the first delete, which means a refused request changes no table.
    if (code.isEmpty() || clearType != 2) {
        throw MavuError(QStringLiteral("服务svr_dele_right不支持的清除类型[%1]或证券内码为空").arg(clearType));
    }
    Binds binds;
    // One named bind serves all statements, including the arbitrage delete, where :code occurs
    // three times.
    binds.set("code", Value::text(code.toStdString()));
    // Each statement matches on the bound code alone and reads no other table, so the order does
    // not affect which rows match. A further table needs only another entry in kSecurityRows, with
    // :code as its parameter.
    for (const char* statement : kSecurityRows) {
        context.database.execute(statement, &binds);
    }
    return 0;
}

/// Nothing the module lists depends on the adjustment; the call is accepted and logged.
int instructionAdjust(ServiceContext& context) {
    checkOperator(context);
    WriteHostLog(2, QStringLiteral("svc_instradjust:") + requestText(context, "vc_inter_code"));
    return 0;
}

std::vector<std::pair<QString, ServiceRegistry::Handler>> securityServices() {
    return {{QStringLiteral("svr_dele_right"), deleteRight}, {QStringLiteral("svc_instradjust"), instructionAdjust}};
}

// The attribute runs this when the module is loaded, without a call from elsewhere. The service
// list is built inside a function, so registration does not depend on a file-level object being
// initialised first.
__attribute__((constructor)) void SecurityServicesAttach() {
    registerSecurityServices();
}

// The registered handlers point to functions of this module. Entries left behind after unloading
// would lead into code that is no longer mapped.
__attribute__((destructor)) void SecurityServicesDetach() {
    unregisterSecurityServices();
}

} // namespace

void registerSecurityServices() {
    // Each call builds a fresh list, so moving the handlers out of it takes nothing from a later
    // call.
    for (auto& [name, handler] : securityServices()) {
        ServiceRegistry::instance().registerService(name, std::move(handler));
    }
}

void unregisterSecurityServices() {
    for (const auto& service : securityServices()) {
        ServiceRegistry::instance().unregisterService(service.first);
    }
}
