/*
 * Picks PostgreSQL or SQLite for opening, keying and removing a database by one shared test of its
 * description, so the three agree on which backend a text means.
 */
#include "platform/sql/engine/Backends.h"

#include "platform/sql/engine/DatabaseImpl.h"
#include "platform/sql/libpq/PostgresBackend.h"
#include "platform/sql/sqlite/SqliteBackend.h"

namespace mavu::sql {

std::unique_ptr<Backend> openBackend(const QString& description, const OpenOptions& options,
                                     const std::function<QDateTime()>* clock) {
    if (isPostgresConnection(description))
        return openPostgresBackend(description, options, clock);
    // Any text not recognised as a PostgreSQL connection is taken as a file path.
    return openSqliteBackend(description, options, clock);
}

QString backendKey(const QString& description) {
    if (isPostgresConnection(description))
        return description.trimmed();
    return sqliteFileKey(description);
}

void removeBackendStorage(const QString& description) {
    // A server's database is its administrator's to drop.
    if (!isPostgresConnection(description))
        removeSqliteFiles(description);
}

bool isServerConnection(const QString& description) {
    return isPostgresConnection(description);
}

// The database keeps ownership, so the reference must not be used after it is gone.
Backend& backendOf(Database& database) {
    return *database.d->backend;
}

} // namespace mavu::sql
