#include "platform/sql/engine/RowNumbers.h"

#include <sqlite3.h>

namespace mavu::sql {

namespace {

void callNext(sqlite3_context* ctx, int, sqlite3_value** argv) {
    const sqlite3_int64 slot = sqlite3_value_int64(argv[0]);
    if (slot < 0 || slot > 0xffff) {
        sqlite3_result_error(ctx, "ora_rownum: invalid counter slot", -1);
        return;
    }
    sqlite3_result_int64(ctx, static_cast<RowNumbers*>(sqlite3_user_data(ctx))->next(static_cast<int>(slot)));
}

} // namespace

RowNumbers::RowNumbers(sqlite3* db) {
    sqlite3_create_function_v2(db, "ora_rownum", -1, SQLITE_UTF8, this, &callNext, nullptr, nullptr, nullptr);
}

void RowNumbers::reset(std::span<const int> slots) {
    for (const int slot : slots)
        if (slot >= 0 && static_cast<size_t>(slot) < m_counters.size())
            m_counters[static_cast<size_t>(slot)] = 0;
}

int64_t RowNumbers::next(int slot) {
    if (static_cast<size_t>(slot) >= m_counters.size())
        m_counters.resize(static_cast<size_t>(slot) + 1, 0);
    return ++m_counters[static_cast<size_t>(slot)];
}

} // namespace mavu::sql
