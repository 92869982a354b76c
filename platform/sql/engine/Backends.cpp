#include "platform/sql/engine/Backends.h"

#include "platform/sql/engine/DatabaseImpl.h"
#include "platform/sql/sqlite/SqliteBackend.h"

namespace mavu::sql {

std::unique_ptr<Backend> openBackend(const QString& description, const OpenOptions& options,
                                     const std::function<QDateTime()>* clock) {
    return openSqliteBackend(description, options, clock);
}

QString backendKey(const QString& description) {
    return sqliteFileKey(description);
}

void removeBackendStorage(const QString& description) {
    removeSqliteFiles(description);
}

Backend& backendOf(Database& database) {
    return *database.d->backend;
}

} // namespace mavu::sql
