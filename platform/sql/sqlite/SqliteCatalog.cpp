/*
 * Describes one table or view, and lists the table names, by querying SQLite's catalogue over the
 * caller's connection. The columns are read first, because the later lookups depend on them:
 * whether the primary key is the rowid decides the unique keys, and a column without a declared
 * type sends the code to the view's text. A query that fails raises BackendFailure instead of
 * passing for a short result. Nothing is cached, so each call sees the schema as it then stands.
 */
#include "platform/sql/sqlite/SqliteCatalog.h"

#include <algorithm>

#include "platform/sql/emit/ViewTypes.h"

namespace mavu::sql {

namespace {

/// Calls `row` for each row of a catalogue query over one name.
template <typename Row> void eachRow(sqlite3* db, const char* sql, std::string_view name, Row row) {
    PreparedStatement stmt = prepare(db, sql);
    // Bound without a copy: `name` must stay alive until the statement is finalized on return.
    sqlite3_bind_text(stmt.get(), 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
    int rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW)
        row(stmt.get());
    // The loop also ends on an error, which must not look like the end of the rows.
    if (rc != SQLITE_DONE)
        throwLastError(db);
}

std::string columnText(sqlite3_stmt* stmt, int column) {
    const unsigned char* text = sqlite3_column_text(stmt, column);
    // A NULL column gives a null pointer, from which a std::string must not be built.
    return text ? reinterpret_cast<const char*>(text) : std::string();
}

/// The unique keys of a table: its unique indexes over plain columns (a primary key on a rowid table
/// is one), and an INTEGER PRIMARY KEY, which is the rowid.
std::vector<std::vector<std::string>> uniqueKeys(sqlite3* db, std::string_view table,
                                                 const std::vector<std::string>& rowidAlias) {
    std::vector<std::vector<std::string>> keys;
    // The rowid has no index of its own, so the index list below would miss this key.
    if (!rowidAlias.empty())
        keys.push_back(rowidAlias);
    std::vector<std::string> indexes;
    // A partial index is left out because it keeps only the rows its WHERE clause covers unique.
    eachRow(db, "SELECT name FROM pragma_index_list(?1) WHERE \"unique\" AND NOT partial", table,
            [&](sqlite3_stmt* s) { indexes.push_back(columnText(s, 0)); });
    for (const std::string& index : indexes) {
        std::vector<std::string> key;
        bool plain = true;
        eachRow(db, "SELECT lower(name), cid FROM pragma_index_info(?1)", index, [&](sqlite3_stmt* s) {
            // An expression or the rowid has a negative cid. One such part drops the whole index:
            // for a unique index on (a, lower(b)), reporting only `a` would claim a uniqueness
            // that does not hold.
            plain = plain && sqlite3_column_int(s, 1) >= 0;
            key.push_back(columnText(s, 0));
        });
        if (plain && !key.empty())
            keys.push_back(std::move(key));
    }
    return keys;
}

/// Gives the columns of `types` that SQLite declares no type for the types the view's text names.
void addViewColumnTypes(sqlite3* db, std::string_view view, std::vector<std::string>& types) {
    std::vector<std::string> named;
    eachRow(db,
            "SELECT sql FROM sqlite_master WHERE type = 'view' AND lower(name) = ?1 UNION ALL "
            "SELECT sql FROM sqlite_temp_master WHERE type = 'view' AND lower(name) = ?1",
            view, [&](sqlite3_stmt* s) { named = viewColumnTypes(columnText(s, 0)); });
    // Matched by position, and a declared type wins: {"number", ""} with {"date", "varchar2"}
    // becomes {"number", "varchar2"}.
    for (size_t i = 0; i < types.size() && i < named.size(); ++i)
        if (types[i].empty())
            types[i] = named[i];
}

} // namespace

TableDescription sqliteTable(sqlite3* db, std::string_view lowerName) {
    TableDescription columns;
    std::vector<std::string> primaryKey;
    std::vector<std::string> primaryKeyTypes;
    // An unknown name yields no rows and so an empty description, not an error. `pk` is 0 outside
    // the primary key and otherwise the column's place in it, counted from 1.
    eachRow(db, "SELECT lower(name), lower(type), \"notnull\", pk FROM pragma_table_info(?1)", lowerName,
            [&](sqlite3_stmt* s) {
                columns.names.push_back(columnText(s, 0));
                columns.types.push_back(columnText(s, 1));
                if (sqlite3_column_int(s, 2))
                    columns.keys.notNull.push_back(columns.names.back());
                if (sqlite3_column_int(s, 3) > 0) {
                    primaryKey.push_back(columns.names.back());
                    primaryKeyTypes.push_back(columns.types.back());
                }
            });
    // Only a one-column primary key declared INTEGER is the rowid, which is never NULL.
    const bool rowid = primaryKey.size() == 1 && primaryKeyTypes.front() == "integer";
    if (rowid)
        columns.keys.notNull.push_back(primaryKey.front());
    if (!columns.names.empty())
        columns.keys.unique = uniqueKeys(db, lowerName, rowid ? primaryKey : std::vector<std::string>());
    // `types` keeps what SQLite declares; only this copy is filled in from a view's text.
    columns.oracleTypes = columns.types;
    if (std::find(columns.types.begin(), columns.types.end(), std::string()) != columns.types.end())
        addViewColumnTypes(db, lowerName, columns.oracleTypes);
    return columns;
}

std::vector<std::string> sqliteTableNames(sqlite3* db) {
    std::vector<std::string> names;
    // substr compares the underscore literally, where LIKE would take it as a wildcard. Names come
    // back in their stored case, unlike the lowered names of sqliteTable.
    const PreparedStatement stmt =
        prepare(db, "SELECT name FROM sqlite_schema WHERE type = 'table' AND substr(name, 1, 7) <> 'sqlite_' "
                    "AND substr(name, 1, 5) <> 'mavu_' ORDER BY name");
    int rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW)
        names.push_back(columnText(stmt.get(), 0));
    if (rc != SQLITE_DONE)
        throwLastError(db);
    return names;
}

} // namespace mavu::sql
