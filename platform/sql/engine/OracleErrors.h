#pragma once

#include <string_view>

#include <sqlite3.h>

#include "platform/sql/SqlError.h"
#include "platform/sql/translate/Translator.h"

namespace mavu::sql {

/// Another connection held the database's write lock for the whole busy timeout.
class DatabaseBusy : public SqlError {
public:
    using SqlError::SqlError;
};

/// Raises the connection's last failure as Oracle reports it: a unique key as ORA-00001 with the
/// constraint's name, a NOT NULL column as ORA-01400 (ORA-01407 for an update) with the column, a
/// missing table or column as ORA-00942 / ORA-00904, a value of the wrong type as ORA-01722, an
/// interrupted statement as ORA-01013 and a busy database as DatabaseBusy; any other text as SQLite
/// gives it. `kind` is the kind of statement that failed.
[[noreturn]] void throwLastError(sqlite3* db, StatementKind kind = StatementKind::Select);

/// ORA-00054 for a statement that waited `waitedMs` for the database in vain, naming the statement.
SqlError busyError(std::string_view statement, int waitedMs);

} // namespace mavu::sql
