// Chains of one precedence level's operators (a or b or c, a + b - c || d, a * b / c), printed
// left to right. SQLite refuses expressions more than 1000 deep and functions of more than 127
// arguments, so a chain longer than kGroup operands whose operators associate (all OR, all AND,
// all + and -, all *, all ||) is printed in nested groups of at most kGroup. The grouping keeps
// the value: a sum's signs are carried into its groups (a - b + c is a - (b - c)); integers stay
// exact, reals may round differently in their last digits. A chain of exact NUMBER arithmetic
// (Expr::exact) is printed as calls: a sum or product as ora_add or ora_mul of all its terms (in
// nested groups of at most kGroup), a subtracted term through ora_neg, and * / as binary calls. A
// date's arithmetic (Expr::dateResult) is checked by ora_date_in_range.
#include <algorithm>

#include "platform/sql/emit/Emitter.h"

namespace mavu::sql {

using ast::Expr;

namespace {

constexpr size_t kGroup = 100;

bool isSumOperator(std::string_view op) {
    return op == "+" || op == "-";
}

/// True when all the chain's operators associate with one another.
bool associates(const Expr& e) {
    const std::string& first = e.operators.front();
    return first != "/" && std::all_of(e.operators.begin(), e.operators.end(), [&](const std::string& op) {
               return isSumOperator(first) ? isSumOperator(op) : op == first;
           });
}

/// True when the operand is subtracted in its chain.
bool subtracted(const Expr& e, size_t operand) {
    return operand > 0 && e.operators[operand - 1] == "-";
}

/// The SQLite text between two operands for an operator printed in place: and, or, +, -, *.
std::string_view infix(std::string_view op) {
    return op == "and" ? " AND " : op == "or" ? " OR " : op == "+" ? " + " : op == "-" ? " - " : " * ";
}

/// True when the operator is a call of two arguments: "/", and "*" in exact arithmetic by calls with "/".
bool isBinaryCall(bool exact, std::string_view op) {
    return op == "/" || (exact && op == "*");
}

/// A binary call and a run of "||" are calls that take everything before them as their first
/// argument: true when operator `k` opens one (the first "||" of a run opens the run's call).
bool opensCall(const Expr& e, bool exact, size_t k) {
    const std::string& op = e.operators[k];
    return isBinaryCall(exact, op) || (op == "||" && (k == 0 || e.operators[k - 1] != "||"));
}

/// True when the call of the operator before `operand` ends after it.
bool closesCall(const Expr& e, bool exact, size_t operand) {
    const std::string& op = e.operators[operand - 1];
    return isBinaryCall(exact, op) || (op == "||" && (operand + 1 == e.args.size() || e.operators[operand] != "||"));
}

/// The operands per part of a group of `count`: the parts nest only as deep as the count needs.
size_t partSize(size_t count) {
    size_t size = 1;
    while (size * kGroup < count)
        size *= kGroup;
    return size;
}

} // namespace

void Emitter::appendChain(const Expr& e, std::string& out) {
    if (e.dateResult || (e.dateDifference && !datesAreNumbers()))
        return appendDateChain(e, out);
    if (byCalls(e) && associates(e))
        return appendExactGroup(e, 0, e.args.size(), out);
    if (e.args.size() > kGroup && associates(e))
        return appendGroup(e, 0, e.args.size(), out);
    appendFold(e, out);
}

void Emitter::appendDateChain(const Expr& e, std::string& out) {
    out += helper("date_in_range") + "(";
    appendFold(e, out);
    out += ")";
}

void Emitter::appendFold(const Expr& e, std::string& out) {
    // The calls' openings come first, the one applied last outermost: ora_div(a * b, c) * d,
    // ora_concat(ora_concat(a, b) + c, d).
    const bool exact = productsByCalls(e);
    for (size_t k = e.operators.size(); k-- > 0;)
        if (opensCall(e, exact, k))
            out += e.operators[k] == "||" ? concatOpening() : helper(e.operators[k] == "/" ? "div" : "mul") + "(";
    // Only a chain of || alone has operands that are each a part of one concatenation.
    const bool parts =
        std::all_of(e.operators.begin(), e.operators.end(), [](const std::string& op) { return op == "||"; });
    for (size_t i = 0; i < e.args.size(); ++i) {
        if (i > 0) {
            const std::string& op = e.operators[i - 1];
            out += isBinaryCall(exact, op) || op == "||" ? ", " : infix(op);
        }
        if (parts)
            appendConcatPart(*e.args[i], out);
        else
            appendExpr(*e.args[i], out);
        if (i > 0 && closesCall(e, exact, i))
            out += e.operators[i - 1] == "||" ? concatClosing() : ")";
    }
}

void Emitter::appendExactGroup(const Expr& e, size_t from, size_t to, std::string& out) {
    const size_t size = partSize(to - from);
    out += helper(isSumOperator(e.operators.front()) ? "add" : "mul") + "(";
    for (size_t part = from; part < to; part += size) {
        const size_t end = std::min(part + size, to);
        if (part > from)
            out += ", ";
        if (end - part > 1) {
            appendExactGroup(e, part, end, out);
        } else if (subtracted(e, part)) {
            out += helper("neg") + "(";
            appendExpr(*e.args[part], out);
            out += ")";
        } else {
            appendExpr(*e.args[part], out);
        }
    }
    out += ")";
}

void Emitter::appendGroup(const Expr& e, size_t from, size_t to, std::string& out) {
    const size_t size = partSize(to - from);
    const std::string& op = e.operators.front();
    const bool concat = op == "||";
    if (concat)
        out += concatOpening();
    for (size_t part = from; part < to; part += size) {
        const size_t end = std::min(part + size, to);
        if (part > from && concat)
            out += ", ";
        else if (part > from)
            out += infix(!isSumOperator(op) ? op : subtracted(e, part) == subtracted(e, from) ? "+" : "-");
        if (end - part == 1 && concat) {
            appendConcatPart(*e.args[part], out);
        } else if (end - part == 1) {
            appendExpr(*e.args[part], out);
        } else if (concat) {
            appendGroup(e, part, end, out);
        } else {
            out += "(";
            appendGroup(e, part, end, out);
            out += ")";
        }
    }
    if (concat)
        out += concatClosing();
}

} // namespace mavu::sql
