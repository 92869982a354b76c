/*
 * Passes service calls on to the ServiceRegistry, either at once or queued on the application's
 * event loop, and for TTuxedoService only while a server is recorded.
 */
#include "platform/middleware/Tuxedo.h"

#include <QCoreApplication>
#include <QMetaObject>

#include "platform/middleware/ServiceRegistry.h"

namespace Tuxedo {

int CallService(const QString& service, const QString& request, QString& reply) {
    return ServiceRegistry::instance().call(QString(), service, request, reply);
}

int CallAService(const QString& service, const QString& request, QString& reply) {
    reply.clear();
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return CallService(service, request, reply);
    QMetaObject::invokeMethod(
        app,
        [service, request] {
            QString dropped;
            CallService(service, request, dropped);
        },
        Qt::QueuedConnection);
    return 0;
}

} // namespace Tuxedo

bool TTuxedoService::IniTuxedoConnection(const QString& address, int port) {
    // Cleared before the check, so a refused address also ends an earlier connection.
    m_server.clear();
    if (address.trimmed().isEmpty() || port < 1 || port > 65535)
        return false;
    m_server = address.trimmed() + u':' + QString::number(port);
    return true;
}

int TTuxedoService::CallService(const QString& service, const QString& request, QString& reply, bool /*wait*/) {
    // The failure text goes into the reply, as for a failed service call.
    if (m_server.isEmpty()) {
        reply = QStringLiteral("未连接服务器,无法调用服务%1").arg(service);
        return -1;
    }
    return ServiceRegistry::instance().call(m_server, service, request, reply);
}

void TTuxedoService::Disconnect() {
    m_server.clear();
}
