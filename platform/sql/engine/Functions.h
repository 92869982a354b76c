#pragma once

#include <string>

#include "platform/sql/Database.h"

namespace mavu::sql {

/// Registers a C++ scalar function on the connection (argCount -1: any number of arguments).
void createScalarFunction(sqlite3* db, const std::string& name, int argCount, ScalarFunction fn, Database& database,
                          bool deterministic);
/// Registers a C++ aggregate on the connection; each group gets its own Aggregate.
void createAggregateFunction(sqlite3* db, const std::string& name, int argCount, AggregateFactory factory);

} // namespace mavu::sql
