#pragma once

#include <string>

struct sqlite3;

namespace mavu::sql {

/// What the units of work of one connection share.
struct TransactionState {
    int savepointDepth = 0; ///< the connection's open savepoints, for unique names
    /// The commits' sync level is set. Setting it reads the schema, which a connection that never
    /// writes (a tool running one select) does not need: it is set before the first write.
    bool syncLevelSet = false;
};

/// One unit of work. When no transaction is open it is the database transaction
/// (BEGIN IMMEDIATE, so that the write lock is taken up front and never upgraded);
/// inside one it is a savepoint, so that it can be undone without undoing its caller.
/// It opens lazily, may be committed and reopened (a block's `commit;`), and is rolled back
/// when destroyed open.
class TransactionScope {
public:
    TransactionScope(sqlite3* db, TransactionState& state) : m_db(db), m_state(state) {}
    ~TransactionScope();
    TransactionScope(const TransactionScope&) = delete;
    TransactionScope& operator=(const TransactionScope&) = delete;

    void open();
    void commit();
    void rollback();

private:
    void close();

    sqlite3* m_db;
    TransactionState& m_state;
    bool m_open = false;
    std::string m_savepoint; ///< empty for the database transaction
};

} // namespace mavu::sql
