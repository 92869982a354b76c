#include "platform/sql/engine/Sequences.h"

#include <QString>

#include "platform/sql/SqlError.h"

namespace mavu::sql {

namespace {

// Runs one of the sequence operations for the SQL function call whose argument is the name.
template <typename Operation> void callWithName(sqlite3_context* ctx, sqlite3_value** argv, Operation operation) {
    auto* self = static_cast<Sequences*>(sqlite3_user_data(ctx));
    const auto* name = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    try {
        sqlite3_result_int64(ctx, operation(*self, std::string(name ? name : "")));
    } catch (const std::exception& e) {
        setResultError(ctx, e);
    }
}

void callNext(sqlite3_context* ctx, int, sqlite3_value** argv) {
    callWithName(ctx, argv, [](Sequences& s, const std::string& name) { return s.next(name); });
}

void callCurrent(sqlite3_context* ctx, int, sqlite3_value** argv) {
    callWithName(ctx, argv, [](Sequences& s, const std::string& name) { return s.current(name); });
}

} // namespace

const std::string Sequences::kCreateTable =
    "CREATE TABLE IF NOT EXISTS mavu_sequences(name TEXT PRIMARY KEY, next_value INTEGER NOT NULL, "
    "increment INTEGER NOT NULL DEFAULT 1, min_value INTEGER, max_value INTEGER, cycle INTEGER NOT NULL DEFAULT 0)";

Sequences::Sequences(sqlite3* db) : m_db(db) {
    sqlite3_create_function_v2(db, "ora_seq_next", 1, SQLITE_UTF8, this, &callNext, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "ora_seq_curr", 1, SQLITE_UTF8, this, &callCurrent, nullptr, nullptr, nullptr);
}

void Sequences::prepareStatements() {
    m_advance = prepare(m_db,
                        "UPDATE mavu_sequences SET next_value = next_value + increment WHERE name = ?1 "
                        "RETURNING next_value - increment, increment, min_value, max_value, cycle",
                        SQLITE_PREPARE_PERSISTENT);
    m_restart = prepare(m_db, "UPDATE mavu_sequences SET next_value = ?2 WHERE name = ?1", SQLITE_PREPARE_PERSISTENT);
}

int64_t Sequences::next(const std::string& name) {
    if (!m_advance)
        prepareStatements();
    sqlite3_stmt* advance = m_advance.get();
    sqlite3_bind_text(advance, 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
    const int rc = sqlite3_step(advance);
    if (rc != SQLITE_ROW) {
        sqlite3_reset(advance);
        if (rc != SQLITE_DONE)
            throwLastError(m_db);
        throw SqlError(QStringLiteral("ORA-02289: sequence does not exist"));
    }
    int64_t value = sqlite3_column_int64(advance, 0);
    const int64_t increment = sqlite3_column_int64(advance, 1);
    const bool hasMin = sqlite3_column_type(advance, 2) != SQLITE_NULL;
    const bool hasMax = sqlite3_column_type(advance, 3) != SQLITE_NULL;
    const int64_t minValue = sqlite3_column_int64(advance, 2);
    const int64_t maxValue = sqlite3_column_int64(advance, 3);
    const bool cycle = sqlite3_column_int64(advance, 4) != 0;
    sqlite3_reset(advance);

    const bool exhausted = increment >= 0 ? hasMax && value > maxValue : hasMin && value < minValue;
    if (exhausted) {
        // An exhausted sequence without CYCLE stays exhausted, so its advance above does no harm.
        if (!cycle)
            throw SqlError(QStringLiteral("ORA-08004: sequence %1.NEXTVAL %2 and cannot be instantiated")
                               .arg(upperName(name), increment >= 0 ? QStringLiteral("exceeds MAXVALUE")
                                                                    : QStringLiteral("goes below MINVALUE")));
        // Oracle restarts an ascending sequence at MINVALUE (default 1), a descending one at MAXVALUE (default -1).
        value = increment >= 0 ? (hasMin ? minValue : 1) : (hasMax ? maxValue : -1);
        sqlite3_stmt* restart = m_restart.get();
        sqlite3_bind_text(restart, 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
        sqlite3_bind_int64(restart, 2, value + increment);
        const int restartRc = sqlite3_step(restart);
        sqlite3_reset(restart);
        if (restartRc != SQLITE_DONE)
            throwLastError(m_db);
    }
    m_current[name] = value;
    return value;
}

int64_t Sequences::current(const std::string& name) const {
    const auto it = m_current.find(name);
    if (it == m_current.end())
        throw SqlError(
            QStringLiteral("ORA-08002: sequence %1.CURRVAL is not yet defined in this session").arg(upperName(name)));
    return it->second;
}

} // namespace mavu::sql
