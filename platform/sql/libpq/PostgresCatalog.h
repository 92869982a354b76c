#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/sql/backend/Backend.h"
#include "platform/sql/libpq/PgSession.h"

namespace mavu::sql {

/// A table's or view's columns (with their Oracle types) and keys as the server's catalogue has them, found
/// through the search path.
TableDescription postgresTable(PgSession& session, std::string_view lowerName);
/// The tables of the schema the search path names first.
std::vector<std::string> postgresTableNames(PgSession& session);

} // namespace mavu::sql
