// rownum. Oracle numbers the rows as the WHERE clause lets them through, before any
// grouping or sorting of the same query block. A limit (rownum <= n, < n, = n, > n, >= n) on a
// block that neither sorts nor groups is the block's row limit; on one that does, a row counter
// evaluated last in WHERE keeps Oracle's meaning. In the select list rownum is the row's
// number in the order the rows come; in a grouping block, a row counter read by the aggregates.
#include "platform/sql/translate/Passes.h"

namespace mavu::sql {

using ast::Expr;
using ast::ExprKind;
using ast::ExprPtr;

namespace {

/// Counter slots are numbered per statement; the engine keeps one set of counters per run.
int newCounterSlot(PassContext& ctx) {
    const int slot = int(ctx.out.rownumCounters.size()) + 1;
    ctx.out.rownumCounters.push_back(slot);
    return slot;
}

bool isRownum(const ExprPtr& e) {
    return e && e->kind == ExprKind::Rownum;
}

/// The row limit of a rownum condition (its bound moved into it), or nullptr when the condition is no limit.
ExprPtr limitOf(Expr& c) {
    if (c.kind != ExprKind::Binary || c.args.size() != 2)
        return nullptr;
    std::string op = c.text;
    ExprPtr* bound = nullptr;
    if (isRownum(c.args[0])) {
        bound = &c.args[1];
    } else if (isRownum(c.args[1])) {
        bound = &c.args[0];
        op = op == ">=" ? "<=" : op == ">" ? "<" : op == "<=" ? ">=" : op == "<" ? ">" : op;
    }
    if (!bound || containsKind(**bound, ExprKind::Rownum) ||
        (op != "<=" && op != "<" && op != "=" && op != ">" && op != ">="))
        return nullptr;
    ExprPtr limit = ast::makeExpr(ExprKind::RowLimit, c.offset);
    limit->text = op;
    limit->args.push_back(std::move(*bound));
    return limit;
}

/// A column that makes a counter depend on one FROM entry: its qualifier and name.
struct Dependency {
    std::string qualifier;
    std::string column;
};

/// Columns that make the counter depend on every FROM entry, so that it is evaluated in the
/// innermost loop, once per joined row.
std::vector<Dependency> counterDependencies(ast::QueryBlock& b, PassContext& ctx) {
    std::vector<Dependency> deps;
    for (ast::TableRef& r : b.from) {
        std::vector<std::string> columns;
        if (r.view)
            columns = selectColumnNames(*r.view);
        else if (!r.generated() && !isDual(r))
            ctx.catalog.tableColumns(lowerAscii(r.name), columns);
        if (columns.empty())
            continue;
        // An inline view is named so that its columns can be, and its rows are counted in its own
        // order, which an outer sort would leave out.
        if (r.view && r.alias.empty())
            r.alias = "mavu_view" + std::to_string(&r - b.from.data() + 1);
        if (r.view)
            r.view->keepOrder = !r.view->orderBy.empty();
        deps.push_back({r.alias.empty() ? r.name : r.alias, columns.front()});
    }
    return deps;
}

ExprPtr rowCounter(PassContext& ctx, const std::vector<Dependency>& deps, uint32_t at) {
    ExprPtr counter = ast::makeExpr(ExprKind::RowCounter, at);
    counter->slot = newCounterSlot(ctx);
    for (const Dependency& d : deps) {
        ExprPtr column = ast::makeExpr(ExprKind::Column, at);
        column->qualifier = d.qualifier;
        column->text = d.column;
        counter->args.push_back(std::move(column));
    }
    return counter;
}

/// Replaces rownum conditions in a WHERE clause; `counter` chooses the row counter over LIMIT.
void limitWhere(ExprPtr& where, bool counter, const std::vector<Dependency>& deps, ExprPtr* limitOut,
                PassContext& ctx) {
    if (!where || !containsKind(*where, ExprKind::Rownum))
        return;
    std::vector<ExprPtr> kept;
    ExprPtr limit;
    uint32_t at = where->offset;
    for (ExprPtr& c : splitConjuncts(std::move(where))) {
        if (!containsKind(*c, ExprKind::Rownum)) {
            kept.push_back(std::move(c));
            continue;
        }
        ExprPtr l = limitOf(*c);
        if (!l || limit)
            ctx.unsupported("this ROWNUM condition", c->offset);
        limit = std::move(l);
        at = c->offset;
    }
    if (counter || !limitOut) {
        ExprPtr within = ast::makeExpr(ExprKind::WithinRowLimit, at);
        within->args.push_back(rowCounter(ctx, deps, at));
        within->args.push_back(std::move(limit));
        kept.push_back(std::move(within));
    } else {
        *limitOut = std::move(limit);
    }
    where = joinConjuncts(std::move(kept));
}

} // namespace

void translateRownum(ast::QueryBlock& b, bool sorted, bool grouped, PassContext& ctx) {
    bool inItems = false;
    for (ast::SelectItem& item : b.items)
        inItems = inItems || containsKind(*item.expr, ExprKind::Rownum);
    if (!inItems && !(b.where && containsKind(*b.where, ExprKind::Rownum)))
        return;
    const bool counter = sorted || grouped;
    const std::vector<Dependency> deps = counter ? counterDependencies(b, ctx) : std::vector<Dependency>();
    limitWhere(b.where, counter, deps, &b.limit, ctx);
    // In a grouping block rownum is read as each row passes the filters (by an aggregate, say), where
    // a window function may not stand: it is a row counter.
    if (!inItems)
        return;
    for (ast::SelectItem& item : b.items) {
        if (!grouped) {
            replaceRownum(*item.expr, Expr(ExprKind::RowNumber));
            continue;
        }
        // Each use its own counter: a counter counts its calls, one per row for each use.
        forEachNode(*item.expr, [&](Expr& n) {
            if (n.kind == ExprKind::Rownum)
                replaceRownum(n, *rowCounter(ctx, deps, n.offset));
        });
    }
}

void translateRownumCondition(ExprPtr& where, PassContext& ctx) {
    limitWhere(where, true, {}, nullptr, ctx);
}

void translateRownumCounter(ExprPtr& e, PassContext& ctx) {
    if (!e || !containsKind(*e, ExprKind::Rownum))
        return;
    replaceRownum(*e, *rowCounter(ctx, {}, e->offset));
}

} // namespace mavu::sql
