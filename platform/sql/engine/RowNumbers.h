#pragma once

#include <cstdint>
#include <span>
#include <vector>

struct sqlite3;

namespace mavu::sql {

/// Counters behind ROWNUM: the SQL function ora_rownum(slot, ...) gives 1, 2, 3 ... per slot;
/// the engine resets a statement's slots before each run of it.
class RowNumbers {
public:
    /// Registers ora_rownum on `db`.
    explicit RowNumbers(sqlite3* db);

    void reset(std::span<const int> slots);
    int64_t next(int slot);

private:
    std::vector<int64_t> m_counters;
};

} // namespace mavu::sql
