/*
 * Renders a select and its parts as nested, parenthesised text, on which the equality and printing
 * of whole selects rest. The walk goes from the select through its common tables, terms and sort
 * keys to blocks, FROM entries and expressions, and re-enters itself for inline views and nested
 * selects. Optional parts add nothing when absent, while items, sort keys and group keys must hold
 * an expression, as they are dereferenced unchecked.
 */
#include "platform/sql/ast/Select.h"

#include <ostream>

namespace mavu::sql::ast {

namespace {

/// " (keyword debug-form)" when the expression is there.
void appendClause(const char* keyword, const ExprPtr& e, std::string& out) {
    if (e)
        out.append(" (").append(keyword).append(1, ' ').append(debugText(*e)).append(")");
}

// Joins the names with blanks; callers add the parentheses, so an empty list still shows as ().
std::string namesText(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names)
        out.append(out.empty() ? "" : " ").append(n);
    return out;
}

} // namespace

// Rows made by the CONNECT BY pass may keep the table's name, so the name is compared only once
// views and generated rows are ruled out.
bool isDual(const TableRef& r) {
    constexpr std::string_view kDual = "dual";
    if (r.view || r.generated() || r.name.size() != kDual.size())
        return false;
    // Setting bit 0x20 folds ASCII capitals to lower case: 'D' (0x44) becomes 'd' (0x64), so DUAL
    // and Dual match. The length test above keeps the index in range.
    for (size_t i = 0; i < kDual.size(); ++i)
        if ((r.name[i] | 0x20) != kDual[i])
            return false;
    return true;
}

std::string debugText(const TableRef& r) {
    std::string out = r.leftJoin ? "(left-join" : "(table";
    if (!r.name.empty())
        out.append(" ").append(r.name);
    if (!r.alias.empty())
        out.append(" alias=").append(r.alias);
    if (r.view)
        out.append(1, ' ').append(debugText(*r.view));
    if (r.generator)
        out.append(1, ' ').append(debugText(*r.generator));
    if (r.hierarchy)
        out.append(1, ' ').append(debugText(*r.hierarchy));
    appendClause("on", r.on, out);
    return out + ")";
}

std::string debugText(const QueryBlock& b) {
    std::string out = b.distinct ? "(block distinct (items" : "(block (items";
    // An item's heading is not rendered, so blocks that differ only in headings compare equal.
    for (const SelectItem& item : b.items) {
        out.append(1, ' ').append(debugText(*item.expr));
        if (!item.alias.empty())
            out.append(" as=").append(item.alias);
    }
    out += ") (from";
    for (const TableRef& r : b.from)
        out.append(1, ' ').append(debugText(r));
    out += ")";
    appendClause("where", b.where, out);
    appendClause("connect-by", b.connectBy, out);
    appendClause("start-with", b.startWith, out);
    if (!b.groupBy.empty()) {
        out += " (group-by";
        for (const ExprPtr& g : b.groupBy)
            out.append(1, ' ').append(debugText(*g));
        out += ")";
    }
    appendClause("having", b.having, out);
    appendClause("limit", b.limit, out);
    return out + ")";
}

std::string debugText(const Select& s) {
    std::string out = "(select";
    for (const CommonTable& cte : s.with)
        out.append(" (with ")
            .append(cte.name)
            .append(" (")
            .append(namesText(cte.columns))
            .append(") ")
            .append(debugText(*cte.select))
            .append(")");
    // There must be an operator for each term after the first: with three terms, operators[0]
    // comes before the second and operators[1] before the third. A term without a nested select
    // must have a block.
    for (size_t i = 0; i < s.terms.size(); ++i) {
        if (i)
            out.append(1, ' ').append(s.operators[i - 1]);
        out.append(1, ' ').append(s.terms[i].nested ? debugText(*s.terms[i].nested) : debugText(*s.terms[i].block));
    }
    if (!s.orderBy.empty()) {
        out += " (order-by";
        for (const OrderItem& o : s.orderBy) {
            out.append(1, ' ').append(debugText(*o.expr));
            // Oracle's default null order (0) prints nothing, so it stays distinct from an
            // explicit nulls first or last.
            out.append(o.desc ? " desc" : "").append(o.nulls == 1 ? " nulls-first" : o.nulls == 2 ? " nulls-last" : "");
            if (o.byValue)
                out.append(" by-value=").append(std::to_string(o.column));
        }
        out += ")";
    }
    out.append(s.keepOrder ? " keep-order" : "").append(s.singleRow ? " single-row" : "");
    return out + ")";
}

bool operator==(const Select& a, const Select& b) {
    return debugText(a) == debugText(b);
}

void PrintTo(const Select& s, std::ostream* out) {
    *out << debugText(s);
}

std::string debugText(const RowGenerator& g) {
    return std::string(g.inclusive ? "(numbers-to " : "(numbers-below ") + debugText(*g.count) + ")";
}

std::string debugText(const Hierarchy& h) {
    std::string out = "(hierarchy";
    if (!h.alias.empty())
        out.append(" alias=").append(h.alias);
    out.append(" (").append(namesText(h.columns)).append(")");
    appendClause("start-with", h.startWith, out);
    appendClause("connect-by", h.connectBy, out);
    return out + ")";
}

} // namespace mavu::sql::ast
