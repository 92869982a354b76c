#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace mavu::sql {
class Database;
}

namespace testsupport {

/// Runs a text in the backend's own dialect, past the translator; throws when the backend refuses it.
void runNative(mavu::sql::Database& database, const std::string& text);
/// Creates the tables and sequences of an Oracle script: through the engine on SQLite, as the schema printer writes
/// them on a server (the engine runs no Oracle DDL there).
void createTables(mavu::sql::Database& database, const std::string& oracleScript);

/// A kind of statement writing a table.
enum class Write { Insert, Update, Delete };

/// What ColumnIs matches besides a value: a null, or any value but null.
struct Null {};
struct NotNull {};

/// A column of the row written (the old row of a delete) and what it holds.
struct ColumnIs {
    std::string column;
    std::variant<std::int64_t, std::string, Null, NotNull> value;
};

/// The writes of a table the backend refuses, and its message.
struct Refusal {
    std::string table;
    Write write;
    /// Only rows holding each of these values; none: every row.
    std::vector<ColumnIs> where = {};
    /// Only updates that set this column; empty: every update.
    std::string setting = {};
    std::string message = "refused by the test";
};

/// Makes the backend fail each write the refusal describes, with its message, as a violated constraint would,
/// until it is lifted. A table holds one refusal per kind of write.
void refuse(mavu::sql::Database& database, const Refusal& refusal);
/// Lets that kind of write of the table through again.
void lift(mavu::sql::Database& database, const std::string& table, Write write);
/// Makes the backend skip each write of that kind of the table without an error, as when its row is no longer
/// there.
void skip(mavu::sql::Database& database, const std::string& table, Write write);

/// Drops the table behind the engine's back, so that the next statement on it fails.
void dropTable(mavu::sql::Database& database, const std::string& table);
/// Adds a text column to the table behind the engine's back.
void addTextColumn(mavu::sql::Database& database, const std::string& table, const std::string& column);
/// Makes `copy` a new, empty table with the columns of `table`.
void copyEmptyTable(mavu::sql::Database& database, const std::string& table, const std::string& copy);
/// Makes `next` the value the sequence's next draw gives: a row of the embedded backend's sequence table, the
/// server's own sequence.
void setSequenceNext(mavu::sql::Database& database, const std::string& sequence, std::int64_t next);

} // namespace testsupport
