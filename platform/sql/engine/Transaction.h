#pragma once

#include <string>

struct sqlite3;

namespace mavu::sql {

/// One unit of work. When no transaction is open it is the database transaction
/// (BEGIN IMMEDIATE, so that the write lock is taken up front and never upgraded);
/// inside one it is a savepoint, so that it can be undone without undoing its caller.
/// It opens lazily, may be committed and reopened (a block's `commit;`), and is rolled back
/// when destroyed open.
class TransactionScope {
public:
    /// `savepointDepth` counts the connection's open savepoints, for unique names.
    TransactionScope(sqlite3* db, int& savepointDepth) : m_db(db), m_depth(savepointDepth) {}
    ~TransactionScope();
    TransactionScope(const TransactionScope&) = delete;
    TransactionScope& operator=(const TransactionScope&) = delete;

    void open();
    void commit();
    void rollback();

private:
    void close();

    sqlite3* m_db;
    int& m_depth;
    bool m_open = false;
    std::string m_savepoint; ///< empty for the database transaction
};

} // namespace mavu::sql
