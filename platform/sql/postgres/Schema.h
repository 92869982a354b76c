#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/sql/ast/Statement.h"

namespace mavu::sql::postgres {

/// The tables of an Oracle schema script, as its parser reads them.
std::vector<ast::CreateTable> schemaTables(std::string_view oracleScript);

/// The PostgreSQL DDL of an Oracle schema script (tables, indexes, sequences, views): number(p,s) as
/// numeric(p,s), varchar2(n) and char(1) as varchar(n) whose GBK length is checked (ORA-12899), date as
/// timestamp(0), sequences native. A view keeps its select as written; an insert of literals stays. Raises
/// UnsupportedSql for a
/// statement of another kind.
std::string schemaText(std::string_view oracleScript);

} // namespace mavu::sql::postgres
