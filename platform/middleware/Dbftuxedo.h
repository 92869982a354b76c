#pragma once

#include <QString>

/// The server-load channel of the DBF component package.
namespace Dbftuxedo {

/// Calls a service on the default connection: 0 with the reply packet's text in `reply`, any other value a
/// failure with the error text in `reply`.
int CallService(const QString& service, const QString& request, QString& reply);

} // namespace Dbftuxedo
