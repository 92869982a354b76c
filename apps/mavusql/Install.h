#pragma once

#include <QString>
#include <QStringList>

namespace mavusql {

/// The fewest characters the administrator's password of a new installation may have.
inline constexpr int kMinimumPasswordLength = 8;

/// The schema directory's files (MAVU_SCHEMA_DIR, else the source tree's schema/) in name order.
QStringList schemaScripts();
/// The schema's files, then the base seed, then schema/seed/<seed>.sql when a seed is named.
QStringList initScripts(const QString& seed);

/// Creates a new database at `path` from the schema directory (MAVU_SCHEMA_DIR, else the source
/// tree's schema/): its files in name order, the base seed, then schema/seed/<seed>.sql ("base" or empty: the
/// base seed alone). The file,
/// which holds password hashes, is readable and writable by its owner alone whatever the umask
/// (the embedded database gives the files it keeps beside it the same mode). Without the demo seed, which
/// brings its own, operator 1 is made the administrator with the password of MAVU_PASSWORD or asked
/// on the terminal, at least kMinimumPasswordLength characters. Raises SqlError when the file
/// exists or the password is refused, before anything is created; a failed creation leaves no file
/// behind, so that it can be retried.
/// When `path` is a PostgreSQL server's connection string, its database must be empty (no mavu schema, no table
/// or view in public): it gets the schema, the `mavu` functions and the seed's rows in one transaction, and the
/// existing role `role`, when one is named, what the host needs of them.
void initDatabase(const QString& path, const QString& seed, const QString& role);

} // namespace mavusql
