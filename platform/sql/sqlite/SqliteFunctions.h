#pragma once

#include <string>

#include "platform/sql/backend/Backend.h"
#include "platform/sql/sqlite/Sqlite.h"

namespace mavu::sql {

/// Registers a C++ function on the connection (argCount -1: any number of arguments).
void createSqliteFunction(sqlite3* db, const std::string& name, int argCount, NativeFunction fn, bool deterministic);
/// Registers a C++ aggregate on the connection; each group gets its own Aggregate.
void createSqliteAggregate(sqlite3* db, const std::string& name, int argCount, AggregateFactory factory);

} // namespace mavu::sql
