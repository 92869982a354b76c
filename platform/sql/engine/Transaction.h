#pragma once

#include <string>

#include "platform/sql/backend/Backend.h"

namespace mavu::sql {

/// What the units of work of one connection share.
struct TransactionState {
    int savepointDepth = 0; ///< the connection's open savepoints, for unique names
};

/// One unit of work. When no transaction is open it is the database transaction (Backend::begin, which
/// takes the write lock up front);
/// inside one it is a savepoint, so that it can be undone without undoing its caller.
/// It opens lazily, may be committed and reopened (a block's `commit;`), and is rolled back
/// when destroyed open.
class TransactionScope {
public:
    TransactionScope(Backend& backend, TransactionState& state) : m_backend(backend), m_state(state) {}
    ~TransactionScope();
    TransactionScope(const TransactionScope&) = delete;
    TransactionScope& operator=(const TransactionScope&) = delete;

    void open();
    void commit();
    void rollback();

private:
    void close();

    Backend& m_backend;
    TransactionState& m_state;
    bool m_open = false;
    std::string m_savepoint; ///< empty for the database transaction
};

} // namespace mavu::sql
