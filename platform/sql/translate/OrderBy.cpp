// ORDER BY: Oracle resolves a bare name to the select item of that name first, so "select t1.id, t2.name from
// t1, t2 ... order by id" sorts on t1.id even though t2 has an id too; SQLite looks such a name up in the FROM
// tables and finds it ambiguous. The name takes the item's qualifier.
#include "platform/sql/translate/Passes.h"

namespace mavu::sql {

void qualifyOrderBy(const ast::QueryBlock& b, std::vector<ast::OrderItem>& orderBy) {
    for (ast::OrderItem& o : orderBy) {
        if (!o.expr || o.expr->kind != ast::ExprKind::Column || !o.expr->qualifier.empty())
            continue;
        const ast::SelectItem* named = nullptr;
        int matches = 0;
        for (const ast::SelectItem& item : b.items) {
            const bool sameName = item.alias.empty() ? item.expr && item.expr->kind == ast::ExprKind::Column &&
                                                           lowerAscii(item.expr->text) == lowerAscii(o.expr->text)
                                                     : lowerAscii(item.alias) == lowerAscii(o.expr->text);
            if (sameName) {
                named = &item;
                ++matches;
            }
        }
        if (matches == 1 && named->alias.empty())
            o.expr->qualifier = named->expr->qualifier;
    }
}

} // namespace mavu::sql
