#pragma once

struct sqlite3;

namespace mavu::sql {

/// Creates this connection's TEMP views of Oracle's data dictionary (user_tab_columns,
/// all_tab_columns, col, user_synonyms) over the tables and views of the main schema.
void createDictionaryViews(sqlite3* db);

} // namespace mavu::sql
