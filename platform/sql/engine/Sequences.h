#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/sql/backend/Backend.h"

namespace mavu::sql {

/// Oracle sequences, kept by the backend in the database (so that every connection draws from the same
/// values under the write lock), and this connection's CURRVAL of each. Provides the SQL functions
/// ora_seq_next('name') and ora_seq_curr('name').
class Sequences {
public:
    /// Registers the functions on `backend`.
    explicit Sequences(Backend& backend);

    int64_t next(const std::string& name);
    int64_t current(const std::string& name) const;

private:
    Backend& m_backend;
    std::unordered_map<std::string, int64_t> m_current;
};

} // namespace mavu::sql
