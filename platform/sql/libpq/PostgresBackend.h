#pragma once

#include <functional>
#include <memory>

#include <QDateTime>
#include <QString>

#include "platform/sql/backend/Backend.h"

namespace mavu::sql {

/// True when a connection description is a libpq connection string ("service=mavu", "host=… dbname=…") or URI
/// (postgresql://…) rather than the path of a file.
bool isPostgresConnection(const QString& description);

/// Connects to the server a libpq connection string names, with the mavu schema on the search path, READ
/// COMMITTED transactions and the busy timeout as the lock timeout (`clock` gives sysdate; it must outlive the
/// backend). A password in the string is refused: it belongs in ~/.pgpass, PGPASSFILE's file or a service file.
/// Refuses with SqlError what `options` refuse.
std::unique_ptr<Backend> openPostgresBackend(const QString& connection, const OpenOptions& options,
                                             const std::function<QDateTime()>* clock);

} // namespace mavu::sql
