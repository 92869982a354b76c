#pragma once

#include <string>
#include <vector>

#include "platform/sql/Database.h"
#include "platform/sql/ast/Statement.h"

namespace mavu::sql::postgres {

/// PostgreSQL statements that give the tables the rows they hold in `db`: every table emptied, then its rows
/// inserted, each value as a literal of its column's type (dates as 'YYYY-MM-DD HH24:MI:SS').
std::string tableRows(Database& db, const std::vector<ast::CreateTable>& tables);

} // namespace mavu::sql::postgres
