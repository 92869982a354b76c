/*
 * Declares the SQLite side of the backend's statement interface, a thin layer whose state is the
 * statement handle and its connection; the current row and the bindings live in SQLite.
 */
#pragma once

#include "platform/sql/backend/Backend.h"
#include "platform/sql/sqlite/Sqlite.h"

namespace mavu::sql {

/// A prepared SQLite statement of one connection.
class SqliteStatement final : public BackendStatement {
public:
    SqliteStatement(sqlite3* db, PreparedStatement stmt) : m_db(db), m_stmt(std::move(stmt)) {}

    int parameterCount() const override;
    const char* parameterName(int index) const override;
    // Parameter indexes count from 1 and column indexes from 0; both are passed to SQLite
    // unchanged.
    void bind(int index, const Value& v) override;
    void bindText(int index, std::string_view text) override;
    void bindLiteral(int index, std::string_view source, const Token& t) override;
    bool step() override;
    void reset(bool keepBindings) override;
    bool busy() const override;
    size_t columnCount() const override;
    std::string columnName(size_t column) const override;
    std::optional<std::string> declaredType(size_t column) const override;
    Value value(size_t column) const override;
    Value::Type type(size_t column) const override;
    int64_t integer(size_t column) const override;
    double real(size_t column) const override;
    std::string_view text(size_t column) const override;
    size_t appendRow(ResultSet& out, size_t count, Value::Type* noted) override;

private:
    // Read only to report a failed step; the connection is not closed here and must outlive the
    // statement.
    sqlite3* m_db;
    PreparedStatement m_stmt;
};

} // namespace mavu::sql
