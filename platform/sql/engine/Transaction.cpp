#include "platform/sql/engine/Transaction.h"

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
    if (!m_backend.inTransaction()) {
        m_backend.begin();
        m_savepoint.clear();
    } else {
        m_savepoint = "mavu_sp" + std::to_string(m_state.savepointDepth + 1);
        m_backend.savepoint(m_savepoint);
        ++m_state.savepointDepth;
    }
    m_open = true;
}

void TransactionScope::commit() {
    if (!m_open)
        return;
    if (m_savepoint.empty())
        m_backend.commit();
    else
        m_backend.releaseSavepoint(m_savepoint);
    close();
}

void TransactionScope::rollback() {
    if (!m_open)
        return;
    // A backend may end the whole transaction by itself after some failures (disk full, interrupt).
    if (m_backend.inTransaction()) {
        if (m_savepoint.empty())
            m_backend.rollback();
        else
            m_backend.rollbackToSavepoint(m_savepoint);
    }
    close();
}

void TransactionScope::close() {
    if (!m_savepoint.empty())
        --m_state.savepointDepth;
    m_open = false;
}

} // namespace mavu::sql
