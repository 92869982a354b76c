#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/sql/backend/Backend.h"
#include "platform/sql/sqlite/Sqlite.h"

namespace mavu::sql {

/// A table's or view's columns and keys from SQLite's pragmas; a view's expression columns, which SQLite
/// declares no type for, get the types the view's text names.
TableDescription sqliteTable(sqlite3* db, std::string_view lowerName);
/// The main schema's tables but SQLite's and the engine's own, by name.
std::vector<std::string> sqliteTableNames(sqlite3* db);
/// Creates the connection's TEMP views of Oracle's data dictionary (Backend::createDictionaryViews).
void createSqliteDictionaryViews(sqlite3* db);

} // namespace mavu::sql
