// Oracle draws a sequence once per row: every nextval of one sequence in a row gives the same
// value, and currval in that row gives it too. The first reference of a sequence in a row
// advances it (when the row has any nextval of it); the others read the value just drawn.
#include <set>

#include "platform/sql/translate/Passes.h"

namespace mavu::sql {

using ast::Expr;
using ast::ExprKind;

void translateSequences(const std::vector<Expr*>& row, PassContext& ctx) {
    std::vector<Expr*> refs;
    std::set<std::string> drawn;
    for (Expr* e : row)
        if (e)
            forEachNode(*e, [&](Expr& n) {
                if (n.kind != ExprKind::Sequence)
                    return;
                refs.push_back(&n);
                if (n.next)
                    drawn.insert(n.text);
            });
    std::set<std::string> seen;
    for (Expr* n : refs) {
        n->next = drawn.count(n->text) && seen.insert(n->text).second;
        ctx.out.usesSequences = ctx.out.usesSequences || n->next;
    }
}

} // namespace mavu::sql
