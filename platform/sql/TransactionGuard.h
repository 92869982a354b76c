#pragma once

#include "platform/sql/Database.h"

namespace mavu::sql {

/// A transaction held for a scope: begun when made, rolled back when the scope is left without `commit()`
/// (an exception on its way out, an early return), also when the commit itself failed. Inside another
/// transaction it is a nested level, undone without undoing its caller.
class TransactionGuard {
public:
    explicit TransactionGuard(Database& db) : m_db(db) { m_db.begin(); }
    ~TransactionGuard() {
        if (m_open) {
            try {
                m_db.rollback();
            } catch (...) {
                // Already failing: the error that brought us here is the one reported.
            }
        }
    }
    TransactionGuard(const TransactionGuard&) = delete;
    TransactionGuard& operator=(const TransactionGuard&) = delete;

    void commit() {
        m_db.commit();
        m_open = false;
    }
    void rollback() {
        m_open = false;
        m_db.rollback();
    }

private:
    Database& m_db;
    bool m_open = true;
};

} // namespace mavu::sql
