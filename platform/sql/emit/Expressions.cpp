// Expressions. `appendExpr` recurses once per level of the tree: it only dispatches, and each
// kind is printed by a function of its own that appends to the text, so that the frames a deep
// tree stacks up stay small.
#include "platform/sql/emit/Emitter.h"

#include <utility>

namespace mavu::sql {

using ast::Expr;
using ast::ExprKind;

// Turns an expression tree into SQL text for whichever dialect derives from Emitter. Control
// enters through `expr` or `keptExpr`, goes through `appendExpr` to the printer of the node's
// kind, and comes back to `appendExpr` for each operand. The printers share one output string, to
// which text is added strictly left to right, and the `m_lift` flag, which decides whether
// literals stay in the text. Where the dialects differ, the printers ask hooks such as `byCalls`,
// `helper`, `routine` and `sameAs`, and leaf kinds not handled here go to `appendDialectValue`.
std::string Emitter::expr(const Expr& e) {
    std::string out;
    appendExpr(e, out);
    return out;
}

std::string Emitter::keptExpr(const Expr& e) {
    std::string out;
    appendKept(e, out);
    return out;
}

// Switches lifting off for the whole subtree, so that its literals are printed in place. The
// earlier value is put back rather than true, so a kept expression inside another kept one does
// not switch lifting on again.
void Emitter::appendKept(const Expr& e, std::string& out) {
    const bool lift = std::exchange(m_lift, false);
    appendExpr(e, out);
    m_lift = lift;
}

void Emitter::appendExpr(const Expr& e, std::string& out) {
    switch (e.kind) {
    case ExprKind::Unary:
        return appendUnary(e, out);
    case ExprKind::Binary:
        return appendComparison(e, out);
    case ExprKind::Chain:
        return appendChain(e, out);
    case ExprKind::Function:
        return appendFunction(e, out);
    case ExprKind::Case:
        return appendCase(e, out);
    case ExprKind::Subquery:
    case ExprKind::Exists:
    case ExprKind::InSelect:
        return appendWithSelect(e, out);
    case ExprKind::InList:
    case ExprKind::Between:
    case ExprKind::Like:
    case ExprKind::IsNull:
        return appendCondition(e, out);
    case ExprKind::Paren:
    case ExprKind::Tuple:
        return appendParenthesised(e, out);
    default:
        return appendLeaf(e, out);
    }
}

// Prints the items from index `from` on, with commas between them only; nothing is printed when
// `from` is at or past the end.
void Emitter::appendList(const std::vector<ast::ExprPtr>& items, std::string& out, size_t from) {
    for (size_t i = from; i < items.size(); ++i) {
        if (i > from)
            out += ", ";
        appendExpr(*items[i], out);
    }
}

// Doubles each single quote inside the text: it's becomes 'it''s'.
std::string quoteText(std::string_view text) {
    std::string out = "'";
    for (char c : text) {
        out += c;
        if (c == '\'')
            out += '\'';
    }
    return out + "'";
}

// Searches the node and its arguments, passing over null ones. It does not enter `e.select`, so a
// counter inside a sub-select does not count as read by the outer expression.
bool readsRowCounter(const Expr& e) {
    if (e.kind == ExprKind::RowCounter)
        return true;
    for (const ast::ExprPtr& a : e.args)
        if (a && readsRowCounter(*a))
            return true;
    return false;
}

void Emitter::appendLiteral(const Expr& e, std::string& out) {
    // Only a literal with a positive ordinal can be lifted; one whose ordinal is 0 is printed even
    // while lifting is on.
    if (m_lift && e.literal > 0)
        appendLifted(e, out);
    else if (e.kind == ExprKind::Number)
        appendNumber(e.text, out);
    else
        out += e.text.empty() ? "NULL" : quoteText(e.text); // Oracle's '' is NULL
}

void Emitter::appendLeaf(const Expr& e, std::string& out) {
    switch (e.kind) {
    case ExprKind::String:
    case ExprKind::Number:
        return appendLiteral(e, out);
    case ExprKind::Column:
        // Oracle calls a function without arguments by its bare name, so a bare name the catalog
        // knows as such a function gets its parentheses here. A quoted or qualified name stays a
        // column.
        if (e.qualifier.empty() && e.text.front() != '"' && m_catalog.isZeroArgFunction(lowerAscii(e.text)))
            out += routine(lowerAscii(e.text)) + "()";
        else
            out += e.qualifier.empty() ? name(e.text) : name(e.qualifier) + "." + name(e.text);
        return;
    case ExprKind::Star:
        out += e.qualifier.empty() ? "*" : name(e.qualifier) + ".*";
        return;
    case ExprKind::Bind:
        return appendBind(e, out);
    case ExprKind::Rownum:
        // `unsupported` does not return, so control cannot fall into the NULL case below.
        unsupported("ROWNUM in this position", e.offset);
    case ExprKind::Null:
        out += "NULL";
        return;
    default:
        return appendDialectValue(e, out);
    }
}

void Emitter::appendUnary(const Expr& e, std::string& out) {
    const Expr& operand = *e.args[0];
    if (e.text == "not") {
        out += "NOT ";
    } else if (e.text == "prior") {
        unsupported("PRIOR outside CONNECT BY", e.offset);
    } else if (byCalls(e)) {
        out += helper("neg") + "(";
        appendExpr(operand, out);
        out += ")";
        return;
    } else {
        out += e.text;
        // "- -1" keeps its blank: "--" starts a comment in SQLite.
        if (e.text == "-" && operand.kind == ExprKind::Unary && operand.text == "-")
            out += " ";
    }
    appendExpr(operand, out);
}

void Emitter::appendComparison(const Expr& e, std::string& out) {
    if (byCalls(e)) { // NUMBER values compared by value (translate/NumberOrder.cpp)
        out += helper("cmp") + "(";
        appendList(e.args, out);
        // The sign of the call's result carries the order, so the operator is kept and applied to
        // 0: a < b becomes cmp(a, b) < 0.
        out += ") " + e.text + " 0";
        return;
    }
    appendExpr(*e.args[0], out);
    out += " " + e.text + " ";
    appendExpr(*e.args[1], out);
}

void Emitter::appendParenthesised(const Expr& e, std::string& out) {
    out += "(";
    appendList(e.args, out);
    out += ")";
}

void Emitter::appendCase(const Expr& e, std::string& out) {
    out += "CASE";
    size_t i = 0;
    if (e.hasOperand) {
        out += " ";
        appendExpr(*e.args[i++], out);
    }
    // The arguments are the optional operand, the WHEN and THEN pairs, then the optional ELSE.
    // With an operand, two pairs and an ELSE there are 6: `whenEnd` is 5, the pairs start at 1 and
    // 3, and the last argument is left for ELSE.
    const size_t whenEnd = e.args.size() - (e.hasElse ? 1 : 0);
    for (; i + 2 <= whenEnd; i += 2) {
        out += " WHEN ";
        appendExpr(*e.args[i], out);
        out += " THEN ";
        appendExpr(*e.args[i + 1], out);
    }
    if (e.hasElse) {
        out += " ELSE ";
        appendExpr(*e.args.back(), out);
    }
    out += " END";
}

void Emitter::appendWithSelect(const Expr& e, std::string& out) {
    if (e.kind == ExprKind::Exists) {
        out += e.negated ? "NOT EXISTS " : "EXISTS ";
    } else if (e.kind == ExprKind::InSelect) {
        appendExpr(*e.args[0], out);
        out += e.negated ? " NOT IN " : " IN ";
    }
    out += "(";
    appendSelect(*e.select, out);
    out += ")";
}

void Emitter::appendCondition(const Expr& e, std::string& out) {
    if (e.kind == ExprKind::Between && byCalls(e)) { // NUMBER values compared by value (translate/NumberOrder.cpp)
        out += (e.negated ? "NOT " : "") + helper("between") + "(";
        appendList(e.args, out);
        out += ")";
        return;
    }
    appendExpr(*e.args[0], out);
    if (e.kind == ExprKind::IsNull) {
        out += e.negated ? " IS NOT NULL" : " IS NULL";
        return;
    }
    // NOT goes between the tested value and the keyword, for IN, BETWEEN and LIKE alike; IS NULL
    // has returned by now, as its NOT stands elsewhere.
    if (e.negated)
        out += " NOT";
    if (e.kind == ExprKind::InList) {
        out += " IN (";
        // Starts at 1 because argument 0 is the tested value, already printed before IN.
        appendList(e.args, out, 1);
        out += ")";
        return;
    }
    out += e.kind == ExprKind::Between ? " BETWEEN " : " LIKE ";
    appendExpr(*e.args[1], out);
    // BETWEEN has its upper bound here, while LIKE has a third argument only when an escape
    // character is given.
    if (e.args.size() > 2) {
        out += e.kind == ExprKind::Between ? " AND " : " ESCAPE ";
        appendExpr(*e.args[2], out);
    }
}

void Emitter::appendDecode(const Expr& e, std::string& out) {
    // decode(x, s1, r1, ..., [default]): NULL matches NULL, so the tests are IS, not =.
    const std::string subject = expr(*e.args[0]);
    out += "CASE";
    size_t i = 1;
    // Takes search and result in pairs, and an argument left over is the default. With 6 arguments
    // the pairs start at 1 and 3 and argument 5 becomes ELSE; with 5 nothing is left, and a CASE
    // without ELSE gives NULL.
    for (; i + 1 < e.args.size(); i += 2) {
        out += " WHEN " + subject + sameAs();
        appendExpr(*e.args[i], out);
        out += " THEN ";
        appendExpr(*e.args[i + 1], out);
    }
    if (i < e.args.size()) {
        out += " ELSE ";
        appendExpr(*e.args[i], out);
    }
    out += " END";
}

} // namespace mavu::sql
