#pragma once

#include <cstdint>
#include <vector>

struct sqlite3;

namespace mavu::sql {

/// Counters behind ROWNUM: the SQL function ora_rownum(slot, ...) gives 1, 2, 3 ... per slot
/// of the statement being stepped. Each run of a statement gets counters of its own, so a
/// statement run from inside another (by a function or procedure) leaves the outer one's alone.
class RowNumbers {
public:
    /// Registers ora_rownum on `db`.
    explicit RowNumbers(sqlite3* db);

    /// The counters of one run, from its start to its end.
    class Run {
    public:
        Run(RowNumbers& numbers, int slots);
        ~Run();
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;

    private:
        RowNumbers& m_numbers;
        bool m_pushed;
    };

    int64_t next(int slot);

private:
    std::vector<std::vector<int64_t>> m_runs;
};

} // namespace mavu::sql
