// Implicit conversion in comparisons. Oracle compares a text with a number as numbers, converting
// the text side with TO_NUMBER; an IN list or BETWEEN compares its subject with each value so.
#include "platform/sql/translate/DateTypes.h"

namespace mavu::sql {

using ast::Expr;
using ast::ExprKind;
using ast::ExprPtr;

namespace {

bool isComparison(const Expr& e) {
    return e.kind == ExprKind::Binary && e.args.size() == 2;
}

void toNumber(ExprPtr& e) {
    ExprPtr call = ast::makeExpr(ExprKind::Function, e->offset);
    call->text = "to_number";
    call->args.push_back(std::move(e));
    e = std::move(call);
}

} // namespace

void convertImplicitly(Expr& e, const std::function<ValueKind(const Expr&)>& kindOf) {
    const bool list = e.kind == ExprKind::InList || e.kind == ExprKind::Between;
    if (!isComparison(e) && !list)
        return;
    const ValueKind subject = kindOf(*e.args[0]);
    if (subject == ValueKind::Number) {
        for (size_t i = 1; i < e.args.size(); ++i)
            if (kindOf(*e.args[i]) == ValueKind::Text)
                toNumber(e.args[i]);
        return;
    }
    if (subject != ValueKind::Text)
        return;
    for (size_t i = 1; i < e.args.size(); ++i)
        if (kindOf(*e.args[i]) == ValueKind::Number) {
            toNumber(e.args[0]);
            return;
        }
}

} // namespace mavu::sql
