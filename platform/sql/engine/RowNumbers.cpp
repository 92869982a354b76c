/*
 * Numbers rows for ora_rownum from a stack of counter lists, the top one serving the statement
 * being stepped. A Run moves its statement's counters onto the stack and back again, so runs must
 * end in the reverse order of their start.
 */
#include "platform/sql/engine/RowNumbers.h"

#include <cstddef>

#include "platform/sql/SqlError.h"

namespace mavu::sql {

RowNumbers::RowNumbers(Backend& backend) {
    // The function keeps `this`, so this object must outlive its use by the backend.
    backend.createFunction(
        "ora_rownum", -1,
        [this](FunctionCall& call) {
            const std::span<const Value> args = call.arguments();
            const int64_t n = next(args.empty() ? 0 : static_cast<int>(args.front().toInt()));
            if (n < 0)
                throw SqlError(QStringLiteral("ora_rownum: invalid counter slot"));
            return Value::integer(n);
        },
        false);
}

RowNumbers::Run::Run(RowNumbers& numbers, std::vector<int64_t>& counters)
    : m_numbers(numbers), m_counters(counters), m_pushed(!counters.empty()) {
    if (m_pushed)
        numbers.m_runs.push_back(std::move(counters));
}

RowNumbers::Run::~Run() {
    if (!m_pushed)
        return;
    m_counters = std::move(m_numbers.m_runs.back());
    m_numbers.m_runs.pop_back();
}

int64_t RowNumbers::next(int slot) {
    if (m_runs.empty() || slot < 1 || static_cast<std::size_t>(slot) > m_runs.back().size())
        return -1;
    // Slots count from 1: with counters 0 and 4, slot 2 gives 5.
    return ++m_runs.back()[static_cast<std::size_t>(slot - 1)];
}

} // namespace mavu::sql
