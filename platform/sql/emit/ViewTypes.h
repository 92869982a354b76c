#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mavu::sql {

/// The comment a view's SQLite text ends with: the Oracle types the translator gives its columns
/// (`date`, `number`, `varchar2`; empty where it knows none), which SQLite does not keep for a
/// column that is an expression.
std::string viewTypesComment(const std::vector<std::string>& types);
/// The column types of a view's text made with `viewTypesComment`; empty when it has none.
std::vector<std::string> viewColumnTypes(std::string_view viewSql);

} // namespace mavu::sql
