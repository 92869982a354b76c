// Oracle's NUMBER is decimal: 0.1 + 0.2 is 0.3, and a sum of stored amounts is exact. SQLite adds
// doubles, so arithmetic that may meet a fraction is computed by ora_add, ora_neg, ora_mul, ora_div,
// ora_sum and ora_avg in decimal (see functions/Decimal.h). Whole numbers alone (columns declared NUMBER(p) or INTEGER,
// counts, rownum and their sums) keep SQLite's exact integer arithmetic; a number literal may be lifted and bound as a
// fraction in another text of the same shape, so it counts as one that may be.
#include "platform/sql/translate/DateTypes.h"

#include <algorithm>

#include "platform/sql/lexer/Lexer.h"

namespace mavu::sql {

using ast::Expr;
using ast::ExprKind;

namespace {

bool isArithmetic(const std::string& op) {
    return op == "+" || op == "-" || op == "*";
}

bool isWhole(const Expr& e, const std::function<bool(const Expr&)>& isWholeColumn) {
    const auto whole = [&](const ast::ExprPtr& a) { return isWhole(*a, isWholeColumn); };
    switch (e.kind) {
    case ExprKind::Column:
        return isWholeColumn(e);
    case ExprKind::Rownum:
        return true;
    case ExprKind::Paren:
        return whole(e.args[0]);
    case ExprKind::Unary:
        return e.text != "not" && whole(e.args[0]);
    case ExprKind::Function: {
        const std::string name = lowerAscii(e.text);
        if (name == "sum" && e.args.size() == 1)
            return whole(e.args[0]);
        return e.qualifier.empty() && (name == "count" || name == "length" || name == "lengthb" || name == "instr");
    }
    case ExprKind::Chain:
        return std::all_of(e.operators.begin(), e.operators.end(), isArithmetic) &&
               std::all_of(e.args.begin(), e.args.end(), whole);
    default:
        return false;
    }
}

bool anyDate(const Expr& e, const std::function<ValueKind(const Expr&)>& kindOf) {
    return std::any_of(e.args.begin(), e.args.end(),
                       [&](const ast::ExprPtr& a) { return kindOf(*a) == ValueKind::Date; });
}

} // namespace

void markExactArithmetic(Expr& e, const std::function<ValueKind(const Expr&)>& kindOf,
                         const std::function<bool(const Expr&)>& isWholeColumn) {
    if (e.kind == ExprKind::Chain) {
        e.exact = std::any_of(e.operators.begin(), e.operators.end(), isArithmetic) && kindOf(e) == ValueKind::Number &&
                  !anyDate(e, kindOf) && !isWhole(e, isWholeColumn);
    } else if (e.kind == ExprKind::Unary && e.text == "-") {
        // SQLite negates an exact number as a double: a literal that may be one, an exact result or a
        // value that may hold fractions is negated exactly.
        const Expr* operand = e.args[0].get();
        while (operand->kind == ExprKind::Paren)
            operand = operand->args[0].get();
        const bool value = operand->kind == ExprKind::Column || operand->kind == ExprKind::Function ||
                           operand->kind == ExprKind::Case || operand->kind == ExprKind::Subquery;
        e.exact = operand->kind == ExprKind::Number
                      ? operand->text.size() > kShortNumberLiteral
                      : operand->exact ||
                            (value && kindOf(*operand) == ValueKind::Number && !isWhole(*operand, isWholeColumn));
    } else if (e.kind == ExprKind::Function && e.qualifier.empty() && e.args.size() == 1 && !e.distinct &&
               (lowerAscii(e.text) == "sum" || lowerAscii(e.text) == "avg")) {
        e.exact = !isWhole(*e.args[0], isWholeColumn) && !anyDate(e, kindOf);
    }
}

} // namespace mavu::sql
