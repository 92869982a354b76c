// Conditions of a block that reads one inline view, copied into the view. A condition on a view's
// column that each of the view's blocks gives as a plain column of its own (`k = 'X'`, `k is null`)
// holds of a row exactly when the same condition on that column holds in the block it came from, so
// the block may filter its rows before the union, the sort or the join that follows: a key condition
// on a list reads the rows of that key through their tables' indexes instead of the whole list.
// SQLite pushes such conditions itself only into some views; the copy leaves it no choice. The
// condition stays where it was written as well. Left alone: blocks that number their rows (rownum)
// or group them, conditions on computed columns or with (+), and branches whose column could compare
// otherwise than the union's column does (another affinity, or a column of an outer-joined table).
#include "platform/sql/lexer/Lexer.h"
#include "platform/sql/translate/Passes.h"

namespace mavu::sql {

using ast::Expr;
using ast::ExprKind;
using ast::ExprPtr;

namespace {

/// A literal. Binds are left where they are: the caller's positional binds go in the order they first appear.
bool isValue(const Expr& e) {
    return e.kind == ExprKind::String || e.kind == ExprKind::Number;
}

/// The column a pushable condition tests: `column op value`, `value op column`, `column is [not] null`.
const Expr* testedColumn(const Expr& c) {
    if (c.kind == ExprKind::IsNull && c.args.size() == 1 && c.args[0]->kind == ExprKind::Column)
        return c.args[0].get();
    if (c.kind != ExprKind::Binary || c.args.size() != 2)
        return nullptr;
    const Expr& left = *c.args[0];
    const Expr& right = *c.args[1];
    if (left.kind == ExprKind::Column && isValue(right))
        return &left;
    if (right.kind == ExprKind::Column && isValue(left))
        return &right;
    return nullptr;
}

/// The position of the block's item named `name` (its alias, or the column it shows); -1 when there
/// is none or more than one.
int itemPosition(const ast::QueryBlock& b, const std::string& name) {
    int found = -1;
    for (size_t i = 0; i < b.items.size(); ++i) {
        const ast::SelectItem& item = b.items[i];
        if (item.expr->kind == ExprKind::Star)
            return -1;
        const std::string named =
            lowerAscii(item.alias.empty() && item.expr->kind == ExprKind::Column ? item.expr->text : item.alias);
        if (named == name) {
            if (found >= 0)
                return -1;
            found = int(i);
        }
    }
    return found;
}

/// The blocks of a view that a condition can go into: every term a block that neither numbers, groups
/// nor builds a hierarchy of its rows, joined by UNION or UNION ALL. Empty when one is not.
std::vector<ast::QueryBlock*> filterableBlocks(ast::Select& view) {
    std::vector<ast::QueryBlock*> blocks;
    for (ast::Select::Term& t : view.terms) {
        if (!t.block)
            return {};
        ast::QueryBlock& b = *t.block;
        // DISTINCT alone keeps every row that a condition on its columns keeps; grouping does not.
        const bool grouped = !b.groupBy.empty() || b.having || hasAggregate(b);
        if (usesRownum(b) || grouped || b.connectBy || b.startWith || b.limit)
            return {};
        blocks.push_back(&b);
    }
    return view.keepOrder ? std::vector<ast::QueryBlock*>() : blocks;
}

bool marksOuter(const ast::QueryBlock& b, const std::string& qualifier) {
    bool marked = false;
    if (b.where)
        forEachNode(*b.where, [&](Expr& n) {
            marked = marked || (n.kind == ExprKind::Column && n.outer && lowerAscii(n.qualifier) == qualifier);
        });
    return marked;
}

/// The affinity class SQLite compares a block's plain column item with ('T' text, 'N' numeric), as
/// the catalog declares it; 0 when it is not known.
char itemAffinity(const ast::QueryBlock& b, const Expr& column, const Catalog& catalog) {
    const std::string qualifier = lowerAscii(column.qualifier);
    for (const ast::TableRef& r : b.from) {
        if (r.view || r.generated() || r.name.empty())
            continue;
        if (!qualifier.empty() && lowerAscii(r.alias.empty() ? r.name : r.alias) != qualifier)
            continue;
        if (qualifier.empty() && b.from.size() != 1)
            return 0;
        std::vector<std::string> names;
        std::vector<std::string> types;
        if (!catalog.tableColumns(lowerAscii(r.name), names) || !catalog.tableColumnTypes(lowerAscii(r.name), types))
            return 0;
        for (size_t i = 0; i < names.size() && i < types.size(); ++i)
            if (names[i] == lowerAscii(column.text))
                return comparisonAffinity(types[i]);
        return 0;
    }
    return 0;
}

/// The plain column each block gives at `position`; empty when one of them gives another expression,
/// a column of an outer-joined entry, or (in a union) a column compared otherwise than the first.
std::vector<const Expr*> sourceColumns(const std::vector<ast::QueryBlock*>& blocks, size_t position,
                                       const Catalog& catalog) {
    std::vector<const Expr*> columns;
    char affinity = 0;
    for (ast::QueryBlock* b : blocks) {
        if (position >= b->items.size())
            return {};
        const Expr& item = *b->items[position].expr;
        if (item.kind != ExprKind::Column || item.outer || marksOuter(*b, lowerAscii(item.qualifier)))
            return {};
        if (blocks.size() > 1) {
            const char a = itemAffinity(*b, item, catalog);
            if (!a || (affinity && a != affinity))
                return {};
            affinity = a;
        }
        columns.push_back(&item);
    }
    return columns;
}

} // namespace

namespace {

/// An OR chain as a term of an AND chain: in parentheses, as a chain's operands are of a tighter level.
ExprPtr asConjunct(ExprPtr e) {
    if (!e || e->kind != ExprKind::Chain || e->operators.front() == "and")
        return e;
    ExprPtr paren = ast::makeExpr(ExprKind::Paren, e->offset);
    paren->args.push_back(std::move(e));
    return paren;
}

} // namespace

void addCondition(ast::QueryBlock& b, ExprPtr condition) {
    std::vector<ExprPtr> parts = splitConjuncts(asConjunct(std::move(b.where)));
    for (ExprPtr& part : splitConjuncts(asConjunct(std::move(condition))))
        parts.push_back(std::move(part));
    b.where = joinConjuncts(std::move(parts));
}

void pushConditionsIntoView(ast::QueryBlock& b, const Catalog& catalog) {
    if (b.from.size() != 1 || !b.from.front().view || !b.where || usesRownum(b) || b.connectBy)
        return;
    const ast::TableRef& view = b.from.front();
    const std::string alias = lowerAscii(view.alias);
    const std::vector<ast::QueryBlock*> blocks = filterableBlocks(*view.view);
    if (blocks.empty())
        return;
    std::vector<const Expr*> conditions;
    const Expr& where = *b.where;
    if (where.kind == ExprKind::Chain && where.operators.front() == "and")
        for (const ExprPtr& a : where.args)
            conditions.push_back(a.get());
    else
        conditions.push_back(&where);
    for (const Expr* c : conditions) {
        const Expr* column = testedColumn(*c);
        if (!column || column->outer || (!column->qualifier.empty() && lowerAscii(column->qualifier) != alias))
            continue;
        const int position = itemPosition(*blocks.front(), lowerAscii(column->text));
        if (position < 0)
            continue;
        const std::vector<const Expr*> sources = sourceColumns(blocks, size_t(position), catalog);
        for (size_t i = 0; i < sources.size(); ++i) {
            ExprPtr copy = ast::clone(*c);
            Expr& tested = copy->kind == ExprKind::IsNull || copy->args[0]->kind == ExprKind::Column ? *copy->args[0]
                                                                                                     : *copy->args[1];
            tested.qualifier = sources[i]->qualifier;
            tested.text = sources[i]->text;
            addCondition(*blocks[i], std::move(copy));
        }
    }
}

} // namespace mavu::sql
