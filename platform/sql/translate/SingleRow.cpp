// A sub-select used as a value must return one row at most: Oracle raises ORA-01427 for more,
// where SQLite takes the first. Its value is taken through an aggregate that checks the count.
#include "platform/sql/translate/Passes.h"

namespace mavu::sql {

using ast::Expr;
using ast::ExprKind;

namespace {

bool mayReturnRows(ast::Select& s) {
    if (s.terms.size() != 1 || s.terms[0].nested)
        return false;
    ast::QueryBlock& b = *s.terms[0].block;
    return b.items.size() == 1 && b.items[0].expr->kind != ExprKind::Star && !b.limit && !groupsRows(b);
}

} // namespace

void markSingleRowSelects(Expr& e) {
    forEachNode(e, [](Expr& n) {
        if (n.kind == ExprKind::Subquery && mayReturnRows(*n.select))
            n.select->singleRow = true;
    });
}

} // namespace mavu::sql
