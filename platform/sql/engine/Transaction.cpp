#include "platform/sql/engine/Transaction.h"

#include "platform/sql/engine/Sqlite.h"

namespace mavu::sql {

TransactionScope::~TransactionScope() {
    if (!m_open)
        return;
    try {
        rollback();
    } catch (...) {
        // The connection lost the transaction itself (an I/O failure); nothing is left to undo.
    }
}

void TransactionScope::open() {
    if (m_open)
        return;
    if (sqlite3_get_autocommit(m_db)) {
        if (!m_state.syncLevelSet) {
            // In WAL mode NORMAL keeps every commit safe from a crash of the process.
            exec(m_db, "PRAGMA synchronous=NORMAL");
            m_state.syncLevelSet = true;
        }
        exec(m_db, "BEGIN IMMEDIATE");
        m_savepoint.clear();
    } else {
        m_savepoint = "mavu_sp" + std::to_string(m_state.savepointDepth + 1);
        exec(m_db, ("SAVEPOINT " + m_savepoint).c_str());
        ++m_state.savepointDepth;
    }
    m_open = true;
}

void TransactionScope::commit() {
    if (!m_open)
        return;
    exec(m_db, m_savepoint.empty() ? "COMMIT" : ("RELEASE " + m_savepoint).c_str());
    close();
}

void TransactionScope::rollback() {
    if (!m_open)
        return;
    // SQLite ends the whole transaction by itself after some failures (disk full, interrupt).
    const bool lost = sqlite3_get_autocommit(m_db) != 0;
    if (!lost) {
        if (m_savepoint.empty())
            exec(m_db, "ROLLBACK");
        else
            exec(m_db, ("ROLLBACK TO " + m_savepoint + "; RELEASE " + m_savepoint).c_str());
    }
    close();
}

void TransactionScope::close() {
    if (!m_savepoint.empty())
        --m_state.savepointDepth;
    m_open = false;
}

} // namespace mavu::sql
