/*
 * Renders the data-changing statements as text in the same nested form as selects, leaving their
 * expressions and sub-selects to the renderings of those trees.
 */
#include "platform/sql/ast/Statement.h"

namespace mavu::sql::ast {

namespace {

// Keeps the parentheses for an empty list, so an insert without columns shows ().
std::string columnsText(const std::vector<std::string>& columns) {
    std::string out = "(";
    for (size_t i = 0; i < columns.size(); ++i)
        out.append(i ? " " : "").append(columns[i]);
    return out + ")";
}

/// " (where debug-form)" when there is a condition.
std::string whereText(const ExprPtr& where) {
    // The leading blank belongs to the result, so callers can append it as it is.
    return where ? " (where " + debugText(*where) + ")" : std::string();
}

} // namespace

std::string debugText(const Insert& s) {
    std::string out = "(insert " + s.table + " " + columnsText(s.columns);
    for (const ExprPtr& v : s.values)
        out.append(1, ' ').append(debugText(*v));
    if (s.select)
        out.append(1, ' ').append(debugText(*s.select));
    return out + ")";
}

std::string debugText(const Update& s) {
    std::string out = "(update " + s.table;
    if (!s.alias.empty())
        out.append(" alias=").append(s.alias);
    if (s.snapshot)
        out += " snapshot";
    // Each assignment gets its own group, in order: (set (a b) ...) for a pair of columns set from
    // one value.
    for (const Assignment& a : s.set)
        out.append(" (set ").append(columnsText(a.columns)).append(1, ' ').append(debugText(*a.value)).append(")");
    return out + whereText(s.where) + ")";
}

std::string debugText(const Delete& s) {
    return "(delete " + s.table + (s.alias.empty() ? "" : " alias=" + s.alias) + whereText(s.where) + ")";
}

} // namespace mavu::sql::ast
