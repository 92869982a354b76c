/*
 * Runs one prepared statement through SQLite's C interface: parameters are bound, step() moves to
 * a row, the column readers or appendRow() take its cells, and reset() makes the statement ready
 * to run again. Cells are read from the current row, so they have meaning only after step()
 * returned true. A failed step throws the connection's last error.
 */
#include "platform/sql/sqlite/SqliteStatement.h"

#include "platform/sql/functions/Decimal.h"

namespace mavu::sql {

namespace {

/// Appends the row's `count` cells. While `noting` it also notes each column's first non-NULL storage
/// type in `noted` and returns how many columns have none yet; a result stops noting once every column has one.
template <bool noting> size_t appendCells(sqlite3_stmt* stmt, ResultSet& out, size_t count, Value::Type* noted) {
    // The noted types must start as Null. For rows (NULL, 5) and then ('a', 6), the first call
    // notes Integer for the second column and returns 1; the next notes Text for the first and
    // returns 0.
    size_t untyped = 0;
    for (size_t c = 0; c < count; ++c) {
        // One value handle per cell: each sqlite3_column_* call repeats the column lookup.
        sqlite3_value* v = sqlite3_column_value(stmt, static_cast<int>(c));
        Value::Type type = Value::Type::Null;
        const int stored = sqlite3_value_type(v); // reading a BLOB's text may make it a text
        switch (stored) {
        case SQLITE_INTEGER:
            out.appendInteger(sqlite3_value_int64(v));
            type = Value::Type::Integer;
            break;
        case SQLITE_FLOAT:
            out.appendReal(sqlite3_value_double(v));
            type = Value::Type::Real;
            break;
        case SQLITE_TEXT:
        case SQLITE_BLOB: {
            // The text is fetched before its length, because the fetch may convert the value and
            // change its byte count.
            const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
            const auto bytes = static_cast<size_t>(sqlite3_value_bytes(v));
            // A BLOB of a number's text is an exact NUMBER (Value::exactNumber).
            if (stored == SQLITE_BLOB && isExactNumberText(std::string_view(text, bytes))) {
                out.appendExactNumber(text, bytes);
                type = Value::Type::Real;
                break;
            }
            out.appendText(text, bytes);
            // An empty text leaves the column untyped, as a NULL does, so a later row's cell
            // decides its type.
            type = bytes == 0 ? Value::Type::Null : Value::Type::Text;
            break;
        }
        default:
            out.appendNull();
            break;
        }
        if constexpr (noting) {
            if (noted[c] == Value::Type::Null)
                noted[c] = type;
            untyped += noted[c] == Value::Type::Null;
        }
    }
    return untyped;
}

} // namespace

int SqliteStatement::parameterCount() const {
    return sqlite3_bind_parameter_count(m_stmt.get());
}

const char* SqliteStatement::parameterName(int index) const {
    return sqlite3_bind_parameter_name(m_stmt.get(), index);
}

void SqliteStatement::bind(int index, const Value& v) {
    bindValue(m_stmt.get(), index, v);
}

void SqliteStatement::bindText(int index, std::string_view text) {
    // SQLITE_STATIC makes SQLite keep the pointer without copying: the bytes must stay alive and
    // unchanged until the parameter is bound anew or cleared, including across a reset that keeps
    // the bindings.
    sqlite3_bind_text64(m_stmt.get(), index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void SqliteStatement::bindLiteral(int index, std::string_view source, const Token& t) {
    // The qualified name reaches the namespace's function; unqualified, the lookup would stop at
    // this member.
    mavu::sql::bindLiteral(m_stmt.get(), index, source, t);
}

bool SqliteStatement::step() {
    const int rc = sqlite3_step(m_stmt.get());
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE)
        throwLastError(m_db);
    return false;
}

void SqliteStatement::reset(bool keepBindings) {
    // The return code is ignored since it only repeats the error of the last step, which step()
    // has already thrown. SQLite's reset leaves the parameters bound, so clearing them to NULL
    // takes a second call.
    sqlite3_reset(m_stmt.get());
    if (!keepBindings)
        sqlite3_clear_bindings(m_stmt.get());
}

bool SqliteStatement::busy() const {
    // True once the statement has been stepped and has neither run to its end nor been reset.
    return sqlite3_stmt_busy(m_stmt.get()) != 0;
}

size_t SqliteStatement::columnCount() const {
    return static_cast<size_t>(sqlite3_column_count(m_stmt.get()));
}

std::string SqliteStatement::columnName(size_t column) const {
    return sqlite3_column_name(m_stmt.get(), static_cast<int>(column));
}

std::optional<std::string> SqliteStatement::declaredType(size_t column) const {
    // SQLite gives null for a column that is not taken straight from a table's column, such as
    // count(*).
    const char* declared = sqlite3_column_decltype(m_stmt.get(), static_cast<int>(column));
    return declared ? std::optional<std::string>(declared) : std::nullopt;
}

Value SqliteStatement::value(size_t column) const {
    return valueOf(sqlite3_column_value(m_stmt.get(), static_cast<int>(column)));
}

Value::Type SqliteStatement::type(size_t column) const {
    // Ask for the type before text() reads the same cell: a conversion there can change what
    // SQLite reports. A BLOB is Text here even when it holds an exact number, which appendRow()
    // notes as Real.
    switch (sqlite3_column_type(m_stmt.get(), static_cast<int>(column))) {
    case SQLITE_INTEGER:
        return Value::Type::Integer;
    case SQLITE_FLOAT:
        return Value::Type::Real;
    case SQLITE_TEXT:
    case SQLITE_BLOB:
        return Value::Type::Text;
    default:
        return Value::Type::Null;
    }
}

int64_t SqliteStatement::integer(size_t column) const {
    // A NULL cell reads as 0, so only type() tells the two apart.
    return sqlite3_column_int64(m_stmt.get(), static_cast<int>(column));
}

double SqliteStatement::real(size_t column) const {
    return sqlite3_column_double(m_stmt.get(), static_cast<int>(column));
}

std::string_view SqliteStatement::text(size_t column) const {
    const int c = static_cast<int>(column);
    // The view points into SQLite's memory and ends with the next step, reset or conversion of
    // this cell. NULL and an empty text both give an empty view.
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt.get(), c));
    return data ? std::string_view(data, static_cast<size_t>(sqlite3_column_bytes(m_stmt.get(), c)))
                : std::string_view();
}

size_t SqliteStatement::appendRow(ResultSet& out, size_t count, Value::Type* noted) {
    // Without `noted` the variant that skips the type bookkeeping runs, and the result is 0.
    return noted ? appendCells<true>(m_stmt.get(), out, count, noted)
                 : appendCells<false>(m_stmt.get(), out, count, nullptr);
}

} // namespace mavu::sql
