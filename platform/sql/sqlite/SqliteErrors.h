#pragma once

#include <sqlite3.h>

#include "platform/sql/backend/Backend.h"

namespace mavu::sql {

/// Raises the connection's last failure as a BackendFailure: its extended code and text, classified (a
/// unique key with its table, columns and name; a NOT NULL column; a missing table or column; a value of
/// the wrong type; an interrupt; a busy database).
[[noreturn]] void throwLastError(sqlite3* db);

} // namespace mavu::sql
