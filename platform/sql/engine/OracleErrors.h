#pragma once

#include <string_view>

#include <QString>

#include "platform/sql/SqlError.h"
#include "platform/sql/backend/Backend.h"
#include "platform/sql/translate/Translator.h"

namespace mavu::sql {

/// Another connection held the database's write lock for the whole busy timeout.
class DatabaseBusy : public SqlError {
public:
    using SqlError::SqlError;
};

/// Raises a backend's failure as Oracle reports it: a unique key as ORA-00001 with the constraint's name,
/// a NOT NULL column as ORA-01400 (ORA-01407 for an update) with the column, a missing table or column as
/// ORA-00942 / ORA-00904, a value of the wrong type as ORA-01722, an interrupted statement as ORA-01013 and
/// a busy database as DatabaseBusy; any other failure with the backend's own text. `kind` is the kind of
/// statement that failed.
[[noreturn]] void throwOracleError(const BackendError& error, StatementKind kind = StatementKind::Select);

/// Runs `work`, raising a backend's failure as Oracle reports it.
template <typename Work> auto oracleErrors(Work work, StatementKind kind = StatementKind::Select) -> decltype(work()) {
    try {
        return work();
    } catch (const BackendFailure& failure) {
        throwOracleError(failure.error(), kind);
    }
}

/// ORA-00054 for a statement that waited `waitedMs` for the database in vain, naming the statement.
SqlError busyError(std::string_view statement, int waitedMs);

/// A name as Oracle's messages show it: in upper case.
QString upperName(std::string_view name);

} // namespace mavu::sql
