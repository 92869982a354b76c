#pragma once

#include <functional>
#include <memory>

#include <QDateTime>
#include <QString>

#include "platform/sql/backend/Backend.h"

struct sqlite3;

namespace mavu::sql {

/// Opens one SQLite file in WAL mode with Oracle's functions (`clock` gives sysdate; it must outlive the
/// backend). Refuses with SqlError what `options` refuse.
std::unique_ptr<Backend> openSqliteBackend(const QString& path, const OpenOptions& options,
                                           const std::function<QDateTime()>* clock);

/// The canonical path of an SQLite file; empty when there is no such file.
QString sqliteFileKey(const QString& path);

/// Removes an SQLite database: its file and its WAL and shared-memory files.
void removeSqliteFiles(const QString& path);

/// The connection of a backend openSqliteBackend made.
sqlite3* sqliteConnection(Backend& backend);

} // namespace mavu::sql
