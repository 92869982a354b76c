#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/sql/ast/Expression.h"

namespace mavu::sql::ast {

/// The name under which a hierarchy's conditions read the parent row (the operand of PRIOR).
inline constexpr std::string_view kParentRow = "mavu_prior";

/// The rows numbered 1 up to `count` (inclusive) or below it, one column, read by GeneratedNumber.
struct RowGenerator {
    ExprPtr count;
    bool inclusive = true;
};

/// The rows of a hierarchy over one table (the TableRef's name): the rows meeting `startWith` (every row
/// when there is none), and under each row those meeting `connectBy`, whose columns qualified by
/// kParentRow are the row above's. A row comes once per start row above it; a cycle ends its branch.
struct Hierarchy {
    std::string alias;                ///< the table's alias as written (empty: none)
    std::vector<std::string> columns; ///< the table's columns, the hierarchy's rows
    ExprPtr startWith;
    ExprPtr connectBy;
};

std::string debugText(const RowGenerator& g);
std::string debugText(const Hierarchy& h);

} // namespace mavu::sql::ast
