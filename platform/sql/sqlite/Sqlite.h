#pragma once

#include <memory>
#include <string_view>

#include <sqlite3.h>

#include "platform/sql/Value.h"
#include "platform/sql/lexer/Token.h"
#include "platform/sql/sqlite/SqliteErrors.h"

namespace mavu::sql {

struct StatementFinalizer {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using PreparedStatement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

/// Runs SQL without results (pragmas, transaction control); raises BackendFailure on failure.
void exec(sqlite3* db, const char* sql);
/// Prepares one statement; raises BackendFailure on failure.
PreparedStatement prepare(sqlite3* db, std::string_view sql, unsigned flags = 0);

/// Binds a value; texts are bound without a copy, so the value must outlive the statement's run.
void bindValue(sqlite3_stmt* stmt, int index, const Value& v);
/// Binds a String or Number token of `source`; a text without doubled quotes is bound in place.
void bindLiteral(sqlite3_stmt* stmt, int index, std::string_view source, const Token& t);
Value valueOf(sqlite3_value* v);
void setResult(sqlite3_context* ctx, const Value& v);
/// Reports a C++ exception as the failure of a SQL function call.
void setResultError(sqlite3_context* ctx, const std::exception& e);

} // namespace mavu::sql
