// Implicit conversion. Oracle compares a text with a number as numbers, converting the text side
// with TO_NUMBER; an IN list or BETWEEN compares its subject with each value so. decode compares
// its expression and search values in the type of the first search value and gives the type of its
// first result; nvl and nvl2 give the type of their first value (nvl2: of its second argument).
#include "platform/sql/translate/DateTypes.h"

#include "platform/sql/lexer/Lexer.h"

namespace mavu::sql {

using ast::Expr;
using ast::ExprKind;
using ast::ExprPtr;

namespace {

bool isComparison(const Expr& e) {
    return e.kind == ExprKind::Binary && e.args.size() == 2;
}

void convert(ExprPtr& e, const char* function) {
    ExprPtr call = ast::makeExpr(ExprKind::Function, e->offset);
    call->text = function;
    call->args.push_back(std::move(e));
    e = std::move(call);
}

void toNumber(ExprPtr& e) {
    convert(e, "to_number");
}

bool isNullLiteral(const Expr& e) {
    return e.kind == ExprKind::Null || (e.kind == ExprKind::String && e.text.empty());
}

/// Converts the arguments at `positions` to `kind` (a number or a text) where they are the other one.
void convertTo(ValueKind kind, Expr& call, const std::vector<size_t>& positions,
               const std::function<ValueKind(const Expr&)>& kindOf) {
    if (kind != ValueKind::Number && kind != ValueKind::Text)
        return;
    const ValueKind other = kind == ValueKind::Number ? ValueKind::Text : ValueKind::Number;
    for (const size_t i : positions)
        if (i < call.args.size() && kindOf(*call.args[i]) == other)
            convert(call.args[i], kind == ValueKind::Number ? "to_number" : "to_char");
}

/// The type of the first argument at `positions` that is not a NULL literal.
ValueKind firstKind(const Expr& call, const std::vector<size_t>& positions,
                    const std::function<ValueKind(const Expr&)>& kindOf) {
    for (const size_t i : positions)
        if (i < call.args.size() && !isNullLiteral(*call.args[i]))
            return kindOf(*call.args[i]);
    return ValueKind::Unknown;
}

void convertDecode(Expr& call, const std::function<ValueKind(const Expr&)>& kindOf) {
    // decode(x, s1, r1, s2, r2, ..., [default])
    std::vector<size_t> compared{0};
    std::vector<size_t> results;
    for (size_t i = 1; i + 1 < call.args.size(); i += 2) {
        compared.push_back(i);
        results.push_back(i + 1);
    }
    if (call.args.size() % 2 == 0)
        results.push_back(call.args.size() - 1);
    const ValueKind search =
        call.args.size() > 1 && !isNullLiteral(*call.args[1]) ? kindOf(*call.args[1]) : ValueKind::Unknown;
    const ValueKind result = firstKind(call, results, kindOf);
    convertTo(search, call, compared, kindOf);
    convertTo(result, call, results, kindOf);
}

void convertFunction(Expr& call, const std::function<ValueKind(const Expr&)>& kindOf) {
    if (!call.qualifier.empty())
        return;
    const std::string name = lowerAscii(call.text);
    if (name == "decode")
        convertDecode(call, kindOf);
    else if (name == "nvl" && call.args.size() == 2)
        convertTo(kindOf(*call.args[0]), call, {1}, kindOf);
    else if (name == "nvl2" && call.args.size() == 3)
        convertTo(kindOf(*call.args[1]), call, {2}, kindOf);
}

} // namespace

void convertImplicitly(Expr& e, const std::function<ValueKind(const Expr&)>& kindOf) {
    if (e.kind == ExprKind::Function)
        return convertFunction(e, kindOf);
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
