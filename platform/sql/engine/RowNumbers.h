#pragma once

#include <cstdint>
#include <vector>

#include "platform/sql/backend/Backend.h"

namespace mavu::sql {

/// Counters behind ROWNUM: the SQL function ora_rownum(slot, ...) gives 1, 2, 3 ... per slot
/// of the statement being stepped. Each run of a statement gets counters of its own, so a
/// statement run from inside another (by a function or procedure) leaves the outer one's alone.
class RowNumbers {
public:
    /// Registers ora_rownum on `backend`.
    explicit RowNumbers(Backend& backend);

    /// The counters of a statement while it steps: `counters` (one per slot) serve its rownum
    /// calls until the run ends, and then hold their values for the statement's next step.
    class Run {
    public:
        Run(RowNumbers& numbers, std::vector<int64_t>& counters);
        ~Run();
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;

    private:
        RowNumbers& m_numbers;
        std::vector<int64_t>& m_counters;
        bool m_pushed;
    };

    int64_t next(int slot);

private:
    std::vector<std::vector<int64_t>> m_runs;
};

} // namespace mavu::sql
