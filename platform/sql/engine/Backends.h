#pragma once

#include <functional>
#include <memory>

#include <QDateTime>
#include <QString>

#include "platform/sql/backend/Backend.h"

namespace mavu::sql {

/// Opens the backend a connection description names: a libpq connection string or URI (a PostgreSQL server), else
/// the path of an SQLite file. `clock` gives
/// sysdate to the backend's functions; it must outlive the backend.
std::unique_ptr<Backend> openBackend(const QString& description, const OpenOptions& options,
                                     const std::function<QDateTime()>* clock);

/// What every description of one existing database gives (a file's canonical path); empty when the
/// description names none.
QString backendKey(const QString& description);

/// True when the description names a database server rather than a file.
bool isServerConnection(const QString& description);

/// Removes the database a connection description names, with every file its backend keeps beside it.
void removeBackendStorage(const QString& description);

} // namespace mavu::sql
