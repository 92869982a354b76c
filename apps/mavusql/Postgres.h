#pragma once

#include <string>

#include <QString>

namespace mavusql {

/// The schema for a PostgreSQL server: the `mavu` function library, then the DDL of the schema's files in name
/// order (their rows come with postgresSeedText).
std::string postgresSchemaText();
void printPostgresSchema();

/// For a PostgreSQL server holding that schema, the rows of every table after the schema's files, the base seed
/// and schema/seed/<seed>.sql ("base" or empty: the base seed alone): each table emptied, then filled. The rows
/// are read from a temporary database the engine loads, so that they are what the embedded database holds.
std::string postgresSeedText(const QString& seed);
void printPostgresSeed(const QString& seed);

} // namespace mavusql
