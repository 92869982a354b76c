#pragma once

namespace mavu::sql {

class Database;

/// Registers the database functions of the schema (sf_...) that the engine provides.
void registerSchemaFunctions(Database& db);

} // namespace mavu::sql
