/*
 * Copies expression trees and renders them as text, and lets that text stand for a tree's meaning:
 * equality compares two renderings, and printing writes one. Copying and rendering both recurse
 * through the operands, but rendering also descends into a sub-select, whose own rendering comes
 * back here for its expressions. A field therefore counts in a comparison only if the rendering
 * shows it.
 */
#include "platform/sql/ast/Expression.h"

#include <array>
#include <ostream>

#include "platform/sql/ast/Select.h"

namespace mavu::sql::ast {

namespace {

// Indexed by the value of ExprKind, so the names must stand in the enumerators' order; the
// assertion below checks their number, not their order.
constexpr std::array kKindNames = {
    "string",           "number",       "null",     "column",     "star",        "bind",      "unary",
    "binary",           "chain",        "function", "case",       "subquery",    "exists",    "in-list",
    "in-select",        "between",      "like",     "is-null",    "paren",       "tuple",     "rownum",
    "sysdate",          "systimestamp", "sequence", "row-number", "row-counter", "row-limit", "within-row-limit",
    "generated-number",
};
static_assert(kKindNames.size() == size_t(ExprKind::GeneratedNumber) + 1);

void appendFlag(bool set, const char* name, std::string& out) {
    if (set)
        out.append(1, ' ').append(name);
}

} // namespace

// Fields are carried over one by one, so a field added to Expr must be added here too. As the
// sub-select is shared, changing it through the copy changes the original.
ExprPtr clone(const Expr& e) {
    ExprPtr copy = makeExpr(e.kind, e.offset);
    copy->text = e.text;
    copy->qualifier = e.qualifier;
    for (const ExprPtr& a : e.args)
        copy->args.push_back(a ? clone(*a) : nullptr);
    copy->operators = e.operators;
    copy->select = e.select;
    copy->literal = e.literal;
    copy->slot = e.slot;
    copy->outer = e.outer;
    copy->negated = e.negated;
    copy->distinct = e.distinct;
    copy->star = e.star;
    copy->hasOperand = e.hasOperand;
    copy->hasElse = e.hasElse;
    copy->next = e.next;
    copy->exact = e.exact;
    copy->dateResult = e.dateResult;
    copy->dateDifference = e.dateDifference;
    return copy;
}

std::string debugText(const Expr& e) {
    std::string out = "(";
    out += kKindNames[size_t(e.kind)];
    // An empty string literal still shows its quotes: (string "").
    if (!e.text.empty() || e.kind == ExprKind::String)
        out.append(" \"").append(e.text).append("\"");
    if (!e.qualifier.empty())
        out.append(" qualifier=").append(e.qualifier);
    if (e.slot)
        out.append(" slot=").append(std::to_string(e.slot));
    appendFlag(e.outer, "outer", out);
    appendFlag(e.negated, "not", out);
    appendFlag(e.distinct, "distinct", out);
    appendFlag(e.star, "star", out);
    appendFlag(e.hasOperand, "operand", out);
    appendFlag(e.hasElse, "else", out);
    appendFlag(e.next, "next", out);
    appendFlag(e.exact, "exact", out);
    appendFlag(e.dateResult, "date", out);
    appendFlag(e.dateDifference, "days", out);
    // For a + b - c this gives (chain [+ -] (column "a") (column "b") (column "c")).
    if (!e.operators.empty()) {
        out += " [";
        for (size_t i = 0; i < e.operators.size(); ++i)
            out.append(i ? " " : "").append(e.operators[i]);
        out += "]";
    }
    for (const ExprPtr& a : e.args)
        out.append(1, ' ').append(a ? debugText(*a) : "()");
    if (e.select)
        out.append(1, ' ').append(debugText(*e.select));
    return out + ")";
}

bool operator==(const Expr& a, const Expr& b) {
    return debugText(a) == debugText(b);
}

void PrintTo(const Expr& e, std::ostream* out) {
    *out << debugText(e);
}

} // namespace mavu::sql::ast
