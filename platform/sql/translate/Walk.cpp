#include "platform/sql/translate/Passes.h"

namespace mavu::sql {

using ast::Expr;
using ast::ExprKind;
using ast::ExprPtr;

void forEachNode(Expr& e, const std::function<void(Expr&)>& fn) {
    fn(e);
    for (ExprPtr& a : e.args)
        if (a)
            forEachNode(*a, fn);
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
        }
        for (ast::SelectItem& item : b.items)
            tableRefsOfExpr(item.expr, fn);
        tableRefsOfExpr(b.where, fn);
        tableRefsOfExpr(b.having, fn);
    }
}

void replaceRownum(Expr& e, const std::string& sqlite) {
    forEachNode(e, [&](Expr& n) {
        if (n.kind == ExprKind::Rownum) {
            n.kind = ExprKind::Emitted;
            n.text = sqlite;
        }
    });
}

std::vector<ExprPtr> splitConjuncts(ExprPtr e) {
    std::vector<ExprPtr> out;
    if (!e)
        return out;
    if (e->kind == ExprKind::Binary && e->text == "and") {
        for (ExprPtr& side : e->args) {
            std::vector<ExprPtr> part = splitConjuncts(std::move(side));
            for (ExprPtr& p : part)
                out.push_back(std::move(p));
        }
        return out;
    }
    out.push_back(std::move(e));
    return out;
}

ExprPtr joinConjuncts(std::vector<ExprPtr> parts) {
    ExprPtr result;
    for (ExprPtr& p : parts) {
        if (!result) {
            result = std::move(p);
            continue;
        }
        ExprPtr both = ast::makeExpr(ExprKind::Binary, result->offset);
        both->text = "and";
        both->args.push_back(std::move(result));
        both->args.push_back(std::move(p));
        result = std::move(both);
    }
    return result;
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

bool groupsRows(ast::QueryBlock& b) {
    if (b.distinct || !b.groupBy.empty() || b.having)
        return true;
    bool aggregate = false;
    for (ast::SelectItem& item : b.items)
        forEachNode(*item.expr, [&](Expr& n) {
            aggregate = aggregate || (n.kind == ExprKind::Function && isAggregateName(lowerAscii(n.text)));
        });
    return aggregate;
}

void translateNested(ExprPtr& e, PassContext& ctx) {
    if (e)
        forEachSubselect(*e, [&](ast::Select& s) { translateSelect(s, ctx); });
}

void translateBlock(ast::QueryBlock& b, bool sorted, PassContext& ctx) {
    for (ast::TableRef& r : b.from)
        if (r.view)
            translateSelect(*r.view, ctx);
    for (ast::SelectItem& item : b.items)
        translateNested(item.expr, ctx);
    translateNested(b.where, ctx);
    translateNested(b.connectBy, ctx);
    translateNested(b.startWith, ctx);
    for (ExprPtr& g : b.groupBy)
        translateNested(g, ctx);
    translateNested(b.having, ctx);

    translateConnectBy(b, ctx);
    translateOuterJoins(b, ctx);
    translateRownum(b, sorted || groupsRows(b), ctx);
    std::vector<Expr*> row;
    for (ast::SelectItem& item : b.items)
        row.push_back(item.expr.get());
    translateSequences(row, ctx);
}

} // namespace

void translateSelect(ast::Select& s, PassContext& ctx) {
    for (ast::CommonTable& cte : s.with)
        translateSelect(*cte.select, ctx);
    const bool sorted = s.terms.size() == 1 && !s.orderBy.empty();
    for (ast::Select::Term& t : s.terms) {
        if (t.nested)
            translateSelect(*t.nested, ctx);
        else
            translateBlock(*t.block, sorted, ctx);
    }
    for (ast::OrderItem& o : s.orderBy)
        translateNested(o.expr, ctx);
}

void translateExpressionTree(ExprPtr& e, PassContext& ctx) {
    translateNested(e, ctx);
}

} // namespace mavu::sql
