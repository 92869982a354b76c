#pragma once

#include <QString>

namespace mavusql {

/// Prints the schema for a PostgreSQL server: the `mavu` function library, then the DDL of the schema's files
/// in name order (their rows come with printPostgresSeed).
void printPostgresSchema();

/// Prints, for a PostgreSQL server holding that schema, the rows of every table after the schema's files, the
/// base seed and schema/seed/<seed>.sql ("base": the base seed alone): each table emptied, then filled. The
/// rows are read from a temporary database the engine loads, so that they are what the embedded database holds.
void printPostgresSeed(const QString& seed);

} // namespace mavusql
