#include "platform/sql/translate/Passes.h"

#include "platform/sql/lexer/Lexer.h"

namespace mavu::sql {

using ast::Expr;
using ast::ExprKind;
using ast::ExprPtr;

void PassContext::unsupported(const std::string& construct, uint32_t at) const {
    unsupportedNear(source, at, construct);
}

void forEachNode(Expr& e, const std::function<void(Expr&)>& fn) {
    // Depth first, each node before its operands, without recursion: the nodes still to visit
    // are kept in reverse order.
    std::vector<Expr*> pending{&e};
    while (!pending.empty()) {
        Expr& n = *pending.back();
        pending.pop_back();
        fn(n);
        for (auto a = n.args.rbegin(); a != n.args.rend(); ++a)
            if (*a)
                pending.push_back(a->get());
    }
}

void forEachSubselect(Expr& e, const std::function<void(ast::Select&)>& fn) {
    forEachNode(e, [&](Expr& n) {
        if (n.select)
            fn(*n.select);
    });
}

bool containsKind(Expr& e, ExprKind kind) {
    bool found = false;
    forEachNode(e, [&](Expr& n) { found = found || n.kind == kind; });
    return found;
}

namespace {

void tableRefsOfExpr(ExprPtr& e, const std::function<void(ast::TableRef&)>& fn) {
    if (e)
        forEachSubselect(*e, [&](ast::Select& s) { forEachTableRef(s, fn); });
}

} // namespace

void forEachTableRef(ast::Select& s, const std::function<void(ast::TableRef&)>& fn) {
    for (ast::CommonTable& cte : s.with)
        forEachTableRef(*cte.select, fn);
    for (ast::Select::Term& t : s.terms) {
        if (t.nested) {
            forEachTableRef(*t.nested, fn);
            continue;
        }
        ast::QueryBlock& b = *t.block;
        for (ast::TableRef& r : b.from) {
            if (r.view)
                forEachTableRef(*r.view, fn);
            fn(r);
            tableRefsOfExpr(r.on, fn);
        }
        for (ast::SelectItem& item : b.items)
            tableRefsOfExpr(item.expr, fn);
        tableRefsOfExpr(b.where, fn);
        tableRefsOfExpr(b.having, fn);
    }
}

void replaceRownum(Expr& e, const Expr& replacement) {
    forEachNode(e, [&](Expr& n) {
        if (n.kind == ExprKind::Rownum) {
            const uint32_t at = n.offset;
            n = std::move(*ast::clone(replacement));
            n.offset = at;
        }
    });
}

std::vector<ExprPtr> splitConjuncts(ExprPtr e) {
    std::vector<ExprPtr> out;
    if (e && e->kind == ExprKind::Chain && e->operators.front() == "and") {
        // A chain's operands are of a tighter level: none is an AND chain itself.
        out = std::move(e->args);
    } else if (e) {
        out.push_back(std::move(e));
    }
    return out;
}

ExprPtr joinConjuncts(std::vector<ExprPtr> parts) {
    if (parts.size() < 2)
        return parts.empty() ? nullptr : std::move(parts.front());
    ExprPtr all = ast::makeExpr(ExprKind::Chain, parts.front()->offset);
    all->operators.assign(parts.size() - 1, "and");
    all->args = std::move(parts);
    return all;
}

std::vector<std::string> selectColumnNames(const ast::Select& s) {
    std::vector<std::string> names;
    if (s.terms.empty())
        return names;
    const ast::Select::Term& first = s.terms.front();
    if (first.nested)
        return selectColumnNames(*first.nested);
    for (const ast::SelectItem& item : first.block->items) {
        if (!item.alias.empty())
            names.push_back(lowerAscii(item.alias));
        else if (item.expr->kind == ExprKind::Column)
            names.push_back(lowerAscii(item.expr->text));
    }
    return names;
}

namespace {

bool isAggregateName(const std::string& lower) {
    return lower == "count" || lower == "sum" || lower == "max" || lower == "min" || lower == "avg" ||
           lower == "wm_concat" || lower == "sf_z9_concat";
}

} // namespace

char comparisonAffinity(const std::string& type) {
    const auto has = [&](const char* part) { return type.find(part) != std::string::npos; };
    if (has("int"))
        return 'N';
    if (has("char") || has("clob") || has("text"))
        return 'T';
    return type.empty() || has("blob") ? 0 : 'N';
}

bool hasAggregate(ast::QueryBlock& b) {
    bool aggregate = false;
    for (ast::SelectItem& item : b.items)
        forEachNode(*item.expr, [&](Expr& n) {
            aggregate = aggregate || (n.kind == ExprKind::Function && isAggregateName(lowerAscii(n.text)));
        });
    return aggregate;
}

bool groupsRows(ast::QueryBlock& b) {
    return b.distinct || !b.groupBy.empty() || b.having || hasAggregate(b);
}

namespace {

void translateNested(ExprPtr& e, PassContext& ctx) {
    if (!e)
        return;
    forEachSubselect(*e, [&](ast::Select& s) { translateSelect(s, ctx); });
    markSingleRowSelects(*e);
}

} // namespace

bool usesRownum(ast::QueryBlock& b) {
    bool found = b.where && containsKind(*b.where, ExprKind::Rownum);
    for (ast::SelectItem& item : b.items)
        found = found || containsKind(*item.expr, ExprKind::Rownum);
    return found;
}

namespace {

void translateBlock(ast::QueryBlock& b, bool sorted, PassContext& ctx) {
    translateInnerJoins(b);
    pushConditionsIntoView(b, ctx.catalog);
    // A sorting block decides the order of its views' rows, unless it numbers or aggregates them as they come.
    const bool viewsOrdered = sorted && b.groupBy.empty() && !b.having && !hasAggregate(b) && !usesRownum(b);
    for (ast::TableRef& r : b.from) {
        if (r.view)
            translateSelect(*r.view, ctx, viewsOrdered);
        translateNested(r.on, ctx);
    }
    for (ast::SelectItem& item : b.items)
        translateNested(item.expr, ctx);
    translateNested(b.where, ctx);
    translateNested(b.connectBy, ctx);
    translateNested(b.startWith, ctx);
    for (ExprPtr& g : b.groupBy)
        translateNested(g, ctx);
    translateNested(b.having, ctx);

    checkGroupBy(b);
    translateConnectBy(b, ctx);
    translateOuterJoins(b, ctx);
    translateRownum(b, sorted, groupsRows(b), ctx);
    std::vector<Expr*> row;
    for (ast::SelectItem& item : b.items)
        row.push_back(item.expr.get());
    translateSequences(row, ctx);
}

} // namespace

void translateSelect(ast::Select& s, PassContext& ctx, bool ordered) {
    // Read before the passes rewrite the blocks: it looks at their joins as written.
    keepUnionDistinctWhereNeeded(s, ordered || !s.orderBy.empty(), ctx.catalog);
    for (ast::CommonTable& cte : s.with)
        translateSelect(*cte.select, ctx);
    const bool sorted = s.terms.size() == 1 && !s.orderBy.empty();
    for (ast::Select::Term& t : s.terms)
        if (t.block)
            separateRepeatedAliases(*t.block, s.terms.size() == 1 ? &s.orderBy : nullptr, ctx.catalog);
    for (ast::Select::Term& t : s.terms) {
        if (t.nested)
            translateSelect(*t.nested, ctx);
        else
            translateBlock(*t.block, sorted, ctx);
    }
    if (s.terms.size() == 1 && s.terms.front().block)
        qualifyOrderBy(*s.terms.front().block, s.orderBy);
    for (ast::OrderItem& o : s.orderBy)
        translateNested(o.expr, ctx);
}

void translateExpressionTree(ExprPtr& e, PassContext& ctx) {
    translateNested(e, ctx);
}

} // namespace mavu::sql
