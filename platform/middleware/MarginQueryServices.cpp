/*
 * Answers two batch queries for the cash available per currency of a list of asset units. Both run
 * through the same routine, which reads the unit from each request record, queries its tassetday
 * rows and adds one reply record per row; they differ only in the SQL expression for the figure.
 * Nothing is written to the database.
 */
#include "platform/middleware/MarginQueryServices.h"

#include <utility>
#include <vector>

#include <QStringList>

#include "platform/base/MavuError.h"
#include "platform/middleware/ServiceRequest.h"
#include "platform/sql/Binds.h"
#include "platform/sql/Database.h"

namespace {

using mavu::sql::Binds;
using mavu::sql::Value;

/// The asset id at the head of a request record.
int recordAsset(const ServiceContext& context, int index) {
    const QString record = RequestText(context, QStringLiteral("record") + QString::number(index));
    bool ok = false;
    // Takes the text before the first bar, so "17|x" and a bare "17" both give 17. An empty or
    // missing record fails the conversion and refuses the whole request.
    const int asset = record.section(u'|', 0, 0).trimmed().toInt(&ok);
    if (!ok) {
        throw MavuError(context.service + QStringLiteral("：资产单元[") + record.section(u'|', 0, 0) +
                        QStringLiteral("]有误"));
    }
    return asset;
}

/// Answers every requested unit with one record per currency of `figure` over its day rows.
int answerPerCurrency(ServiceContext& context, const char* figure) {
    const int count = RequestInteger(context, QStringLiteral("l_query_count"), QStringLiteral("查询个数"));
    // The figure is pasted into the statement as SQL, so it must come from the constants in
    // marginQueryServices and never from a request. The nvl encloses the whole expression, so a
    // null in one of its columns makes the figure 0.
    const std::string sql = std::string("select vc_currency_no, nvl(") + figure +
                            ", 0) from tassetday where l_asset_id = :asset order by vc_currency_no";
    // Numbers the reply records across all units: a unit with two currencies followed by one with
    // a single currency gives record0 to record2 and a count of 3.
    int returned = 0;
    for (int i = 0; i < count; ++i) {
        const int asset = recordAsset(context, i);
        Binds binds;
        binds.set("asset", Value::integer(asset));
        const mavu::sql::ResultSet rows = context.database.query(sql, binds);
        for (size_t r = 0; r < rows.rowCount(); ++r) {
            context.reply.Add(QStringLiteral("record") + QString::number(returned++),
                              QString::number(asset) + u'|' + QString::fromStdString(std::string(rows.text(r, 0))) +
                                  u'|' + QString::number(rows.real(r, 1), 'f', 2));
        }
    }
    context.reply.Add(QStringLiteral("l_return_count"), returned);
    return 0;
}

// The one table behind both registering and unregistering, built anew on each call, so moving the
// handlers out of it is harmless and a query added here is also removed.
std::vector<std::pair<QString, ServiceRegistry::Handler>> marginQueryServices() {
    return {
        {QStringLiteral("svc_qryif_blnc"),
         [](ServiceContext& context) {
             return answerPerCurrency(context, "en_futures_balance - en_future_frozen_balance");
         }},
        {QStringLiteral("svc_qryqq_blnc"),
         [](ServiceContext& context) {
             return answerPerCurrency(context, "en_current_cash - en_frozen_balance + en_unfrozen_balance");
         }},
    };
}

} // namespace

void registerMarginQueryServices() {
    for (auto& [name, handler] : marginQueryServices())
        ServiceRegistry::instance().registerQuery(name, std::move(handler));
}

void unregisterMarginQueryServices() {
    for (const auto& service : marginQueryServices())
        ServiceRegistry::instance().unregisterService(service.first);
}
