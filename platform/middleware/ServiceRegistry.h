#pragma once

#include <functional>
#include <map>
#include <mutex>

#include <QString>

#include "platform/middleware/QmPackage.h"
#include "platform/sql/Database.h"

/// What a service handler is given for one call.
struct ServiceContext {
    const QString& service;
    /// The installation's database (that of the "Z92Database" component), inside the call's transaction.
    mavu::sql::Database& database;
    /// The logged-in operator of this process (mavu::Session). A request's "l_operator_no" is
    /// whatever the caller wrote and is never taken for the operator.
    int operatorNo;
    const TqmPackage& request;
    TqmPackage& reply;
};

/// The in-process service bus: the server side of every named service, by service name.
/// Each call of a service runs in one transaction, committed when the handler returns a result of 0
/// or more and rolled back when it throws (the result is then -1 and the reply the error text) or
/// returns a negative result; a query (a service that only reads) runs without one of its own, so
/// that it takes no write lock. Calls are serialised; a handler may call further services
/// (savepoints).
class ServiceRegistry {
public:
    /// Fills `context.reply` and returns the service's result (0 or more), or throws MavuError.
    using Handler = std::function<int(ServiceContext& context)>;
    /// Takes the place of the whole bus (tests record what callers send). `server` is empty for
    /// the default connection and "address:port" for a TTuxedoService.
    using Interceptor =
        std::function<int(const QString& server, const QString& service, const QString& request, QString& reply)>;

    static ServiceRegistry& instance();

    /// Registers or replaces the handler of a service (names are case-sensitive).
    void registerService(const QString& name, Handler handler);
    /// Registers or replaces the handler of a service that only reads.
    void registerQuery(const QString& name, Handler handler);
    /// Forgets a service's handler; a library unregisters its handlers before it is unloaded.
    void unregisterService(const QString& name);
    /// nullptr switches the interceptor off.
    static void setInterceptor(Interceptor interceptor);

    /// Runs one call; below 0 is a failure and `reply` then holds the error text.
    int call(const QString& server, const QString& service, const QString& request, QString& reply);

private:
    ServiceRegistry() = default;
    struct Entry {
        Handler handler;
        bool readOnly = false;
    };
    int dispatch(const Entry& entry, const QString& service, const QString& request, QString& reply);

    std::mutex m_mutex; ///< guards the two members below
    std::map<QString, Entry> m_handlers;
    Interceptor m_interceptor;
    std::recursive_mutex m_callMutex; ///< one call (and its nested calls) at a time
};
