#include "platform/sql/sqlite/SqliteErrors.h"

#include <string>
#include <vector>

#include "platform/sql/lexer/Lexer.h"

// SQLite's failures classified from its codes and texts, with the names of the keys they break.

namespace mavu::sql {

namespace {

std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

/// The table and columns of SQLite's "t.a, t.b" after a constraint's failure.
struct FailedColumns {
    std::string table;
    std::vector<std::string> columns;
};

FailedColumns failedColumns(std::string_view list) {
    FailedColumns failed;
    while (!list.empty()) {
        const size_t comma = list.find(',');
        const std::string_view item = trimmed(list.substr(0, comma));
        const size_t dot = item.rfind('.');
        failed.table = std::string(item.substr(0, dot == std::string_view::npos ? 0 : dot));
        failed.columns.emplace_back(item.substr(dot == std::string_view::npos ? 0 : dot + 1));
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    }
    return failed;
}

/// Runs a lookup of the catalogue; a lookup that fails leaves `row` uncalled, as the error it
/// explains must not be replaced by the lookup's own.
template <typename Row> void eachRow(sqlite3* db, const char* sql, std::string_view name, Row row) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return;
    }
    sqlite3_bind_text(stmt, 1, name.data(), int(name.size()), SQLITE_STATIC);
    while (sqlite3_step(stmt) == SQLITE_ROW)
        row(stmt);
    sqlite3_finalize(stmt);
}

std::string text(sqlite3_stmt* stmt, int column) {
    const unsigned char* t = sqlite3_column_text(stmt, column);
    return t ? reinterpret_cast<const char*>(t) : std::string();
}

/// The name a table's CREATE TABLE text gives its primary key (`CONSTRAINT name PRIMARY KEY`).
std::string primaryKeyName(sqlite3* db, const std::string& table) {
    std::string sql;
    eachRow(db, "SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = ?1 COLLATE NOCASE", table,
            [&](sqlite3_stmt* s) { sql = text(s, 0); });
    try {
        const std::vector<Token> tokens = tokenize(sql);
        const auto is = [&](size_t i, std::string_view word) {
            return i < tokens.size() && lowerAscii(tokens[i].text(sql)) == word;
        };
        for (size_t i = 0; i + 3 < tokens.size(); ++i)
            if (is(i, "constraint") && is(i + 2, "primary") && is(i + 3, "key"))
                return std::string(tokens[i + 1].text(sql));
    } catch (const SqlError&) {
    }
    return {};
}

/// The name of the unique index or key over exactly the failed columns; empty when it has none.
std::string uniqueConstraintName(sqlite3* db, const FailedColumns& failed) {
    std::vector<std::string> indexes;
    eachRow(db, "SELECT name FROM pragma_index_list(?1) WHERE \"unique\"", failed.table,
            [&](sqlite3_stmt* s) { indexes.push_back(text(s, 0)); });
    for (const std::string& index : indexes) {
        std::vector<std::string> columns;
        eachRow(db, "SELECT name FROM pragma_index_info(?1) ORDER BY seqno", index,
                [&](sqlite3_stmt* s) { columns.push_back(lowerAscii(text(s, 0))); });
        std::vector<std::string> wanted;
        for (const std::string& c : failed.columns)
            wanted.push_back(lowerAscii(c));
        if (columns == wanted)
            return index.starts_with("sqlite_autoindex_") ? primaryKeyName(db, failed.table) : index;
    }
    // An INTEGER PRIMARY KEY is the rowid, which has no index.
    return primaryKeyName(db, failed.table);
}

bool takePrefix(std::string_view& message, std::string_view prefix) {
    if (!message.starts_with(prefix))
        return false;
    message.remove_prefix(prefix.size());
    return true;
}

BackendError classify(sqlite3* db, int code, std::string message) {
    BackendError error{BackendError::Kind::Other, code, message, {}, {}, {}};
    std::string_view rest = message;
    switch (code & 0xff) {
    case SQLITE_BUSY:
        error.kind = BackendError::Kind::Busy;
        return error;
    case SQLITE_MISMATCH:
        // Only a rowid column checks its type: it holds numbers.
        error.kind = BackendError::Kind::NotNumber;
        return error;
    case SQLITE_INTERRUPT:
        error.kind = BackendError::Kind::Interrupted;
        return error;
    default:
        break;
    }
    switch (code) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
        if (takePrefix(rest, "UNIQUE constraint failed: ")) {
            FailedColumns failed = failedColumns(rest);
            error.kind = BackendError::Kind::UniqueKey;
            error.constraint = uniqueConstraintName(db, failed);
            error.object = std::move(failed.table);
            error.columns = std::move(failed.columns);
        }
        break;
    case SQLITE_CONSTRAINT_NOTNULL:
        if (takePrefix(rest, "NOT NULL constraint failed: ")) {
            FailedColumns failed = failedColumns(rest);
            error.kind = BackendError::Kind::NotNull;
            error.object = std::move(failed.table);
            error.columns = std::move(failed.columns);
        }
        break;
    case SQLITE_ERROR:
        if (takePrefix(rest, "no such table: ")) {
            error.kind = BackendError::Kind::NoTable;
            error.object = std::string(rest);
        } else if (takePrefix(rest, "no such column: ")) {
            error.kind = BackendError::Kind::NoColumn;
            error.object = std::string(rest);
        }
        break;
    default:
        break;
    }
    return error;
}

} // namespace

void throwLastError(sqlite3* db) {
    const int code = sqlite3_extended_errcode(db);
    // Read before the lookups of classify run statements of their own.
    std::string message = sqlite3_errmsg(db);
    throw BackendFailure(classify(db, code, std::move(message)));
}

} // namespace mavu::sql
