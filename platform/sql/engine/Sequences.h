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
    /// Creates the table when it is missing and registers the functions on `db`.
    explicit Sequences(sqlite3* db);

    int64_t next(const std::string& name);
    int64_t current(const std::string& name) const;

private:
    sqlite3* m_db;
    PreparedStatement m_advance;
    PreparedStatement m_restart;
    std::unordered_map<std::string, int64_t> m_current;
};

} // namespace mavu::sql
