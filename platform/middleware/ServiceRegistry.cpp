#include "platform/middleware/ServiceRegistry.h"

#include <exception>
#include <optional>

#include "platform/base/MavuError.h"
#include "platform/base/Session.h"
#include "platform/dataset/QMDataBase.h"
#include "platform/sql/Dialect.h"
#include "platform/sql/TransactionGuard.h"

ServiceRegistry& ServiceRegistry::instance() {
    // Allocated once and never freed: the module library unregisters its services from its unload hook,
    // which runs after the exit handlers have destroyed every static object.
    static auto* registry = new ServiceRegistry();
    return *registry;
}

void ServiceRegistry::registerService(const QString& name, Handler handler) {
    std::lock_guard lock(m_mutex);
    m_handlers[name] = {std::move(handler), false};
}

void ServiceRegistry::registerQuery(const QString& name, Handler handler) {
    std::lock_guard lock(m_mutex);
    m_handlers[name] = {std::move(handler), true};
}

void ServiceRegistry::unregisterService(const QString& name) {
    std::lock_guard lock(m_mutex);
    m_handlers.erase(name);
}

void ServiceRegistry::setInterceptor(Interceptor interceptor) {
    ServiceRegistry& r = instance();
    std::lock_guard lock(r.m_mutex);
    r.m_interceptor = std::move(interceptor);
}

int ServiceRegistry::call(const QString& server, const QString& service, const QString& request, QString& reply) {
    Interceptor interceptor;
    Entry entry;
    {
        std::lock_guard lock(m_mutex);
        interceptor = m_interceptor;
        if (const auto it = m_handlers.find(service); it != m_handlers.end())
            entry = it->second;
    }
    if (interceptor)
        return interceptor(server, service, request, reply);
    if (!entry.handler) {
        reply = QStringLiteral("服务%1不存在").arg(service);
        return -1;
    }
    return dispatch(entry, service, request, reply);
}

namespace {

/// The server's advisory lock that every booking call holds until its transaction ends.
constexpr const char* kBookingLock = "SELECT pg_advisory_xact_lock(7123001)";

/// A booking checks what it books against the stored figures, so the bookings of every host run one at a time,
/// as on one middleware server: the calls of this process by its mutex, those of other hosts by the server's lock.
/// The embedded file already lets one writer at a time begin (BEGIN IMMEDIATE).
void waitForOtherHostsBookings(mavu::sql::Database& db) {
    if (db.dialect() == mavu::sql::Dialect::Postgres)
        db.executeNative(kBookingLock, mavu::sql::Database::SchemaChange::None);
}

} // namespace

int ServiceRegistry::dispatch(const Entry& entry, const QString& service, const QString& request, QString& reply) {
    std::lock_guard serial(m_callMutex);
    try {
        // Without the module's component (before the module is loaded), a component of our own
        // on the same setting; it shares the process's connection to the file.
        std::optional<TQMDataBase> own;
        TQMDataBase* component = TQMDataBase::find(kMainDatabaseName);
        mavu::sql::Database& db = component ? component->database() : own.emplace().database();

        const TqmPackage in(request);
        if (!in.Error().isEmpty()) {
            reply = in.Error();
            return -1;
        }
        TqmPackage out;
        ServiceContext context{service, db, mavu::Session::operatorNo(), in, out};
        std::optional<mavu::sql::TransactionGuard> transaction;
        if (!entry.readOnly) {
            transaction.emplace(db);
            waitForOtherHostsBookings(db);
        }
        const int result = entry.handler(context);
        if (transaction && result < 0)
            transaction->rollback();
        else if (transaction)
            transaction->commit();
        reply = out.GetText();
        return result;
    } catch (const MavuError& e) {
        reply = e.message();
    } catch (const std::exception& e) {
        reply = QString::fromUtf8(e.what());
    } catch (...) {
        reply = QStringLiteral("服务%1执行失败").arg(service);
    }
    return -1;
}
