// rownum. Oracle numbers the rows as the WHERE clause lets them through, before any
// grouping or sorting of the same query block. A limit (rownum <= n, < n, = n, > n, >= n) on a
// block that neither sorts nor groups is SQLite's LIMIT; on one that does, a row counter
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

/// A limit no row count reaches.
constexpr const char* kEveryRow = "9223372036854775807";

bool isRownum(const ExprPtr& e) {
    return e && e->kind == ExprKind::Rownum;
}

/// The LIMIT of a rownum condition, or an empty text when the condition is no limit.
std::string limitOf(Expr& c, PassContext& ctx) {
    if (c.kind != ExprKind::Binary || c.args.size() != 2)
        return {};
    std::string op = c.text;
    ExprPtr* bound = nullptr;
    if (isRownum(c.args[0])) {
        bound = &c.args[1];
    } else if (isRownum(c.args[1])) {
        bound = &c.args[0];
        op = op == ">=" ? "<=" : op == ">" ? "<" : op == "<=" ? ">=" : op == "<" ? ">" : op;
    }
    if (!bound || containsKind(**bound, ExprKind::Rownum))
        return {};
    // The limit stays in the text: `rownum = 1` translates unlike any other `rownum = n`.
    const std::string n = ctx.emitter.keptExpr(**bound);
    if (op == "<=")
        return n;
    if (op == "<")
        return "max(" + n + " - 1, 0)";
    if (op == "=")
        return n == "1" ? "1" : "CASE WHEN " + n + " = 1 THEN 1 ELSE 0 END";
    // The first row is numbered 1 and fails `rownum > 1`, so the next one is numbered 1 again: a
    // lower bound lets every row through or none.
    if (op == ">")
        return "CASE WHEN " + n + " < 1 THEN " + kEveryRow + " ELSE 0 END";
    if (op == ">=")
        return "CASE WHEN " + n + " <= 1 THEN " + kEveryRow + " ELSE 0 END";
    return {};
}

/// Columns that make the counter depend on every FROM entry, so that SQLite evaluates it in
/// the innermost loop, once per joined row.
std::string counterDependencies(ast::QueryBlock& b, PassContext& ctx) {
    std::string deps;
    for (ast::TableRef& r : b.from) {
        std::vector<std::string> columns;
        if (r.view)
            columns = selectColumnNames(*r.view);
        else if (r.emittedSource.empty() && !isDual(r))
            ctx.catalog.tableColumns(lowerAscii(r.name), columns);
        if (columns.empty())
            continue;
        // An inline view is named so that its columns can be, and its rows are counted in its own
        // order, which SQLite would leave out under an outer sort.
        if (r.view && r.alias.empty())
            r.alias = "mavu_view" + std::to_string(&r - b.from.data() + 1);
        if (r.view)
            r.view->keepOrder = !r.view->orderBy.empty();
        const std::string& q = r.alias.empty() ? r.name : r.alias;
        deps += ", " + ctx.emitter.name(q) + "." + ctx.emitter.name(columns.front());
    }
    return deps;
}

ExprPtr counterCondition(const std::string& limit, const std::string& deps, PassContext& ctx, uint32_t at) {
    const int slot = newCounterSlot(ctx);
    ExprPtr e = ast::makeExpr(ExprKind::Emitted, at);
    e->text = "ora_rownum(" + std::to_string(slot) + deps + ") <= " + limit;
    return e;
}

/// Replaces rownum conditions in a WHERE clause; `counter` chooses the row counter over LIMIT.
void limitWhere(ExprPtr& where, bool counter, const std::string& deps, ExprPtr* limitOut, PassContext& ctx) {
    if (!where || !containsKind(*where, ExprKind::Rownum))
        return;
    std::vector<ExprPtr> kept;
    std::string limit;
    uint32_t at = where->offset;
    for (ExprPtr& c : splitConjuncts(std::move(where))) {
        if (!containsKind(*c, ExprKind::Rownum)) {
            kept.push_back(std::move(c));
            continue;
        }
        const std::string l = limitOf(*c, ctx);
        if (l.empty() || !limit.empty())
            ctx.emitter.unsupported("this ROWNUM condition", c->offset);
        limit = l;
        at = c->offset;
    }
    if (counter || !limitOut) {
        kept.push_back(counterCondition(limit, deps, ctx, at));
    } else {
        *limitOut = ast::makeExpr(ExprKind::Emitted, at);
        (*limitOut)->text = limit;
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
    const std::string deps = counter ? counterDependencies(b, ctx) : std::string();
    limitWhere(b.where, counter, deps, &b.limit, ctx);
    // In a grouping block rownum is read as each row passes the filters (by an aggregate, say), where
    // a window function may not stand: it is a row counter.
    if (!inItems)
        return;
    for (ast::SelectItem& item : b.items) {
        if (!grouped) {
            replaceRownum(*item.expr, "row_number() OVER ()");
            continue;
        }
        // Each use its own counter: a counter counts its calls, one per row for each use.
        forEachNode(*item.expr, [&](Expr& n) {
            if (n.kind == ExprKind::Rownum)
                replaceRownum(n, "ora_rownum(" + std::to_string(newCounterSlot(ctx)) + deps + ")");
        });
    }
}

void translateRownumCondition(ExprPtr& where, PassContext& ctx) {
    limitWhere(where, true, {}, nullptr, ctx);
}

void translateRownumCounter(ExprPtr& e, PassContext& ctx) {
    if (!e || !containsKind(*e, ExprKind::Rownum))
        return;
    const int slot = newCounterSlot(ctx);
    replaceRownum(*e, "ora_rownum(" + std::to_string(slot) + ")");
}

} // namespace mavu::sql
