#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/sql/engine/Sqlite.h"

namespace mavu::sql {

/// Oracle sequences, kept in the table mavu_sequences of the database file (so that every
/// connection draws from the same values under the write lock), and this connection's CURRVAL
/// of each. Provides the SQL functions ora_seq_next('name') and ora_seq_curr('name').
class Sequences {
public:
    /// The table's DDL, run once per database file when it is opened first.
    static const std::string kCreateTable;

    /// Registers the functions on `db`.
    explicit Sequences(sqlite3* db);

    int64_t next(const std::string& name);
    int64_t current(const std::string& name) const;

private:
    /// Prepared on first use: preparing reads the schema, which opening does not need.
    void prepareStatements();

    sqlite3* m_db;
    PreparedStatement m_advance;
    PreparedStatement m_restart;
    std::unordered_map<std::string, int64_t> m_current;
};

} // namespace mavu::sql
