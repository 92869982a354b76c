#pragma once

#include <QString>

/// Service calls over the default connection (the in-process bus of ServiceRegistry).
namespace Tuxedo {

/// Synchronous call. Below 0 is a failure and `reply` holds the error text; otherwise `reply`
/// is the reply packet's text (TqmPackage).
int CallService(const QString& service, const QString& request, QString& reply);

/// Asynchronous call: queued on the application's event loop and its result dropped; returns 0
/// with an empty reply. Without a QCoreApplication the call runs at once and its result is returned.
int CallAService(const QString& service, const QString& request, QString& reply);

} // namespace Tuxedo

/// The connection to one named server of a multi-server installation. In process, connecting
/// records the server, and calls go to the same bus as Tuxedo::CallService.
class TTuxedoService {
public:
    /// False (and not connected) for an empty address or a port outside 1..65535.
    bool IniTuxedoConnection(const QString& address, int port);
    /// Fails with -1 when not connected. `wait` is the original call's flag (callers pass true);
    /// calls here always complete before returning.
    int CallService(const QString& service, const QString& request, QString& reply, bool wait);
    void Disconnect();

private:
    QString m_server; ///< "address:port"; empty when not connected
};
