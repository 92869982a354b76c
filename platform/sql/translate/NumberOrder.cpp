// NUMBER values compared by value. An exact number (Value::exactNumber) travels as a BLOB, which SQLite
// orders after every number: a comparison, BETWEEN, min or max of NUMBER values one of which may be
// one runs through ora_cmp, ora_between, ora_min and ora_max (functions/NumberOrder.cpp), and an ORDER
// BY of such a value sorts by ora_order_key (DateTypes.cpp). Equality needs neither: an exact number's
// text is the one form of its value, and no integer or double holds that value. Values that cannot be
// exact (whole columns, short literals, binds, counts) keep SQLite's comparison and its use of indexes.
#include "platform/sql/translate/DateTypes.h"

#include <algorithm>

#include "platform/sql/lexer/Lexer.h"

namespace mavu::sql {

using ast::Expr;
using ast::ExprKind;

namespace {

bool isOrdering(const Expr& e) {
    return e.kind == ExprKind::Binary && e.args.size() == 2 &&
           (e.text == "<" || e.text == "<=" || e.text == ">" || e.text == ">=");
}

/// True when the values compare as numbers, one of them known to be a NUMBER, and one may be exact.
bool comparesExactNumbers(const Expr& e, const std::function<ValueKind(const Expr&)>& kindOf,
                          const std::function<bool(const Expr&)>& mayBeExact) {
    bool number = false;
    for (const ast::ExprPtr& a : e.args) {
        const ValueKind kind = kindOf(*a);
        if (kind == ValueKind::Text || kind == ValueKind::Date)
            return false;
        number = number || kind == ValueKind::Number;
    }
    return number && std::any_of(e.args.begin(), e.args.end(), [&](const ast::ExprPtr& a) { return mayBeExact(*a); });
}

bool isExtreme(const Expr& e) {
    if (e.kind != ExprKind::Function || !e.qualifier.empty() || e.args.size() != 1)
        return false;
    const std::string name = lowerAscii(e.text);
    return name == "min" || name == "max";
}

} // namespace

void markNumberOrder(Expr& e, const std::function<ValueKind(const Expr&)>& kindOf,
                     const std::function<bool(const Expr&)>& mayBeExact) {
    if (isOrdering(e) || (e.kind == ExprKind::Between && e.args.size() == 3) || isExtreme(e))
        e.exact = comparesExactNumbers(e, kindOf, mayBeExact);
}

} // namespace mavu::sql
