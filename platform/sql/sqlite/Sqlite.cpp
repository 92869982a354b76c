/*
 * Carries values between the engine's Value type and SQLite: literals and Values are bound to
 * prepared statements, SQLite's values are read back as Values, and results or errors are handed
 * to it. SQLite has no decimal type, so a number whose digits must stay exact travels as a blob of
 * its digit text; bindLiteral, bindValue and setResult write that form and valueOf recognises it.
 * Bindings marked SQLITE_STATIC borrow memory, so the source text or the Value must stay alive and
 * unchanged while the statement uses the binding.
 */
#include "platform/sql/sqlite/Sqlite.h"

#include <algorithm>
#include <cstring>

#include <QString>

#include "platform/sql/SqlError.h"
#include "platform/sql/functions/Decimal.h"
#include "platform/sql/lexer/Lexer.h"
#include "platform/sql/translate/Translator.h"

namespace mavu::sql {

// Runs the statements in the text in turn and drops any rows they return. After a failure the
// later statements are not run; the earlier ones keep their effect unless a transaction around
// them is rolled back.
void exec(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throwLastError(db);
}

// The length is passed, so sql needs no NUL at its end. Only the first statement of the text is
// compiled.
PreparedStatement prepare(sqlite3* db, std::string_view sql, unsigned flags) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), flags, &stmt, nullptr) != SQLITE_OK)
        throwLastError(db);
    return PreparedStatement(stmt);
}

void bindLiteral(sqlite3_stmt* stmt, int index, std::string_view source, const Token& t) {
    if (t.kind == TokenKind::Number) {
        // The forms are tried from exact to inexact: a 64-bit integer, then digit text, and a
        // double only when neither fits.
        const NumberLiteral n = numberLiteral(t.text(source));
        if (n.integral)
            sqlite3_bind_int64(stmt, index, n.integer);
        else if (!n.exact.empty())
            sqlite3_bind_blob64(stmt, index, n.exact.data(), n.exact.size(), SQLITE_TRANSIENT);
        else
            sqlite3_bind_double(stmt, index, n.real);
        return;
    }
    // Cuts off the two quotes: a token at offset 10 with length 5 has its body at offset 11 with
    // length 3.
    const std::string_view body = source.substr(t.offset + 1, t.length - 2);
    // Most literals are a few bytes: a plain loop finds a quote in them sooner than memchr's setup.
    if (body.empty()) {
        sqlite3_bind_null(stmt, index); // Oracle's '' is NULL
    } else if (std::find(body.begin(), body.end(), '\'') == body.end()) {
        // The body points into source, so nothing is copied here and source must outlive the
        // binding.
        sqlite3_bind_text64(stmt, index, body.data(), body.size(), SQLITE_STATIC, SQLITE_UTF8);
    } else {
        const std::string text = unquote(source, t); // dies here: SQLite keeps its own copy
        sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
}

void bindValue(sqlite3_stmt* stmt, int index, const Value& v) {
    switch (v.type()) {
    case Value::Type::Null:
        sqlite3_bind_null(stmt, index);
        break;
    case Value::Type::Integer:
        sqlite3_bind_int64(stmt, index, v.toInt());
        break;
    case Value::Type::Real:
        // The digits belong to v and are borrowed, unlike those in bindLiteral, which die with a
        // local variable and are copied.
        if (const std::string_view digits = v.exactText(); !digits.empty())
            sqlite3_bind_blob64(stmt, index, digits.data(), digits.size(), SQLITE_STATIC);
        else
            sqlite3_bind_double(stmt, index, v.toReal());
        break;
    case Value::Type::Text: {
        // A value's text ends in its string's NUL: bound as terminated, SQLite need not copy it to
        // terminate it for every function that reads it. A text holding a NUL is bound by its size.
        const std::string_view t = v.textView();
        if (std::memchr(t.data(), 0, t.size()) == nullptr)
            sqlite3_bind_text(stmt, index, t.data(), -1, SQLITE_STATIC);
        else
            sqlite3_bind_text64(stmt, index, t.data(), t.size(), SQLITE_STATIC, SQLITE_UTF8);
        break;
    }
    }
}

namespace {

// Copies the bytes, because SQLite may free or change its buffer on a later conversion or when the
// function call ends.
Value textValue(const unsigned char* data, int bytes) {
    return Value::text(std::string(reinterpret_cast<const char*>(data), static_cast<size_t>(bytes)));
}

} // namespace

Value valueOf(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return Value::integer(sqlite3_value_int64(v));
    case SQLITE_FLOAT:
        return Value::real(sqlite3_value_double(v));
    // A blob counts as a number only if its content reads as exact number text; any other blob
    // comes back as a text Value.
    case SQLITE_BLOB: {
        const Value digits = textValue(sqlite3_value_text(v), sqlite3_value_bytes(v));
        return isExactNumberText(digits.textView()) ? Value::exactNumber(std::string(digits.textView())) : digits;
    }
    case SQLITE_TEXT:
        return textValue(sqlite3_value_text(v), sqlite3_value_bytes(v));
    default:
        return {};
    }
}

// Mirrors bindValue, but has SQLite copy text and digits, since v may be a temporary that is gone
// before the result is read.
void setResult(sqlite3_context* ctx, const Value& v) {
    switch (v.type()) {
    case Value::Type::Null:
        sqlite3_result_null(ctx);
        break;
    case Value::Type::Integer:
        sqlite3_result_int64(ctx, v.toInt());
        break;
    case Value::Type::Real:
        if (const std::string_view digits = v.exactText(); !digits.empty())
            sqlite3_result_blob64(ctx, digits.data(), digits.size(), SQLITE_TRANSIENT);
        else
            sqlite3_result_double(ctx, v.toReal());
        break;
    case Value::Type::Text: {
        const std::string_view t = v.textView();
        sqlite3_result_text64(ctx, t.data(), t.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        break;
    }
    }
}

// SQLite copies the message, so the exception may be destroyed afterwards; the running statement
// then fails with that text.
void setResultError(sqlite3_context* ctx, const std::exception& e) {
    sqlite3_result_error(ctx, e.what(), -1);
}

} // namespace mavu::sql
