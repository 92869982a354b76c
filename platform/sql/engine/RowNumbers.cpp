#include "platform/sql/engine/RowNumbers.h"

#include <cstddef>

#include <sqlite3.h>

namespace mavu::sql {

namespace {

void callNext(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    const sqlite3_int64 slot = argc > 0 ? sqlite3_value_int64(argv[0]) : 0;
    const int64_t n = static_cast<RowNumbers*>(sqlite3_user_data(ctx))->next(static_cast<int>(slot));
    if (n < 0)
        return sqlite3_result_error(ctx, "ora_rownum: invalid counter slot", -1);
    sqlite3_result_int64(ctx, n);
}

} // namespace

RowNumbers::RowNumbers(sqlite3* db) {
    sqlite3_create_function_v2(db, "ora_rownum", -1, SQLITE_UTF8, this, &callNext, nullptr, nullptr, nullptr);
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
    return ++m_runs.back()[static_cast<std::size_t>(slot - 1)];
}

} // namespace mavu::sql
