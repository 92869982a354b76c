#pragma once

#include "platform/sql/backend/Backend.h"

struct pg_result;

namespace mavu::sql {

/// A failed result of the server as the engine reads it: its SQLSTATE classified, with the table, columns and
/// constraint the server names.
BackendError postgresError(const pg_result* result);

/// A failure of the connection itself (no result, or a result without a SQLSTATE).
BackendError connectionError(const char* message);

} // namespace mavu::sql
