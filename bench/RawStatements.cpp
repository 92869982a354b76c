#include "bench/RawStatements.h"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <vector>

#include "platform/sql/Database.h"
#include "platform/sql/lexer/Lexer.h"
#include "platform/sql/translate/Translator.h"

namespace mavu::bench {

/// Binds the literals the translation lifted out of `source` (its parameters @1, @2, ...) as the engine does.
void bindLiterals(sqlite3_stmt* stmt, const std::string& source) {
    std::vector<mavu::sql::Token> literals;
    for (const mavu::sql::Token& t : mavu::sql::tokenize(source)) {
        if (t.isLiteral()) {
            literals.push_back(t);
        }
    }
    for (int i = 1; i <= sqlite3_bind_parameter_count(stmt); ++i) {
        const char* name = sqlite3_bind_parameter_name(stmt, i);
        if (!name || name[0] != '@') {
            continue;
        }
        const mavu::sql::Token& t = literals.at(static_cast<size_t>(std::stoi(name + 1) - 1));
        const std::string_view text = t.text(source);
        if (t.kind == mavu::sql::TokenKind::Number) {
            const mavu::sql::NumberLiteral n = mavu::sql::numberLiteral(text);
            n.integral ? sqlite3_bind_int64(stmt, i, n.integer) : sqlite3_bind_double(stmt, i, n.real);
            continue;
        }
        std::string value;
        for (size_t at = 1; at + 1 < text.size(); ++at) {
            value += text[at];
            at += text[at] == '\'' ? 1 : 0;
        }
        value.empty() ? sqlite3_bind_null(stmt, i)
                      : sqlite3_bind_text(stmt, i, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    }
}

/// Reads a cell by its storage type, as the least a reader of the rows must do.
void readCell(sqlite3_stmt* stmt, int column) {
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER:
        benchmark::DoNotOptimize(sqlite3_column_int64(stmt, column));
        break;
    case SQLITE_FLOAT:
        benchmark::DoNotOptimize(sqlite3_column_double(stmt, column));
        break;
    case SQLITE_TEXT:
        benchmark::DoNotOptimize(sqlite3_column_text(stmt, column));
        benchmark::DoNotOptimize(sqlite3_column_bytes(stmt, column));
        break;
    default:
        break;
    }
}

int stepTranslated(mavu::sql::Database& database, const std::string& source) {
    sqlite3* db = database.handle();
    const std::string translated = database.translate(source);
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, translated.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        throw std::runtime_error(std::string(sqlite3_errmsg(db)) + ": " + translated);
    }
    bindLiterals(stmt, source);
    const int columns = sqlite3_column_count(stmt);
    int rows = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c) {
            readCell(stmt, c);
        }
        ++rows;
    }
    sqlite3_finalize(stmt);
    return rows;
}

void insertRows(mavu::sql::Database& database, const std::string& sql,
                const std::vector<std::vector<std::string>>& rows) {
    sqlite3* db = database.handle();
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        throw std::runtime_error(std::string(sqlite3_errmsg(db)) + ": " + sql);
    }
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (const std::vector<std::string>& row : rows) {
        for (size_t i = 0; i < row.size(); ++i) {
            sqlite3_bind_text(stmt, int(i + 1), row[i].data(), int(row[i].size()), SQLITE_STATIC);
        }
        sqlite3_step(stmt);
        sqlite3_reset(stmt);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_finalize(stmt);
}

} // namespace mavu::bench
