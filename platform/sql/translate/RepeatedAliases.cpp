// A FROM list that names one alias twice: Oracle and SQLite take each alias.column from the entry that has the
// column, PostgreSQL refuses the text. The later entries get names of their own and the references follow them.
#include <algorithm>
#include <functional>

#include "platform/sql/translate/Passes.h"

namespace mavu::sql {

using ast::Expr;
using ast::ExprKind;

namespace {

bool declares(const ast::QueryBlock& b, const std::string& lowerAlias) {
    for (const ast::TableRef& r : b.from)
        if (lowerAscii(r.alias.empty() ? r.name : r.alias) == lowerAlias)
            return true;
    return false;
}

void visitSelect(ast::Select& s, const std::string& lowerAlias, const std::function<void(Expr&)>& fn);

/// Calls `fn` on every column the expression qualifies with the alias, in the selects nested in it too where no
/// nearer FROM list names the alias.
void visitExpr(Expr* e, const std::string& lowerAlias, const std::function<void(Expr&)>& fn) {
    if (!e)
        return;
    forEachNode(*e, [&](Expr& n) {
        if (n.kind == ExprKind::Column && lowerAscii(n.qualifier) == lowerAlias)
            fn(n);
        if (n.select)
            visitSelect(*n.select, lowerAlias, fn);
    });
}

void visitBlock(ast::QueryBlock& b, const std::string& lowerAlias, const std::function<void(Expr&)>& fn) {
    for (ast::TableRef& r : b.from)
        visitExpr(r.on.get(), lowerAlias, fn);
    for (ast::SelectItem& item : b.items)
        visitExpr(item.expr.get(), lowerAlias, fn);
    for (Expr* e : {b.where.get(), b.connectBy.get(), b.startWith.get(), b.having.get()})
        visitExpr(e, lowerAlias, fn);
    for (ast::ExprPtr& g : b.groupBy)
        visitExpr(g.get(), lowerAlias, fn);
}

void visitSelect(ast::Select& s, const std::string& lowerAlias, const std::function<void(Expr&)>& fn) {
    for (ast::Select::Term& t : s.terms) {
        if (t.nested)
            visitSelect(*t.nested, lowerAlias, fn);
        else if (!declares(*t.block, lowerAlias))
            visitBlock(*t.block, lowerAlias, fn);
    }
    if (s.terms.size() == 1 && s.terms.front().block && !declares(*s.terms.front().block, lowerAlias))
        for (ast::OrderItem& o : s.orderBy)
            visitExpr(o.expr.get(), lowerAlias, fn);
}

/// The columns of an entry (lower case); none when the catalog does not know its table.
std::vector<std::string> columnsOf(const ast::TableRef& r, const Catalog& catalog) {
    if (r.view)
        return selectColumnNames(*r.view);
    std::vector<std::string> columns;
    if (!r.name.empty())
        catalog.tableColumns(lowerAscii(r.name), columns);
    return columns;
}

bool hasColumn(const std::vector<std::string>& columns, const std::string& lowerName) {
    return std::find(columns.begin(), columns.end(), lowerName) != columns.end();
}

} // namespace

void separateRepeatedAliases(ast::QueryBlock& b, std::vector<ast::OrderItem>* orderBy, const Catalog& catalog) {
    for (size_t first = 0; first < b.from.size(); ++first) {
        if (b.from[first].alias.empty())
            continue;
        const std::string lowerAlias = lowerAscii(b.from[first].alias);
        std::vector<size_t> repeats;
        for (size_t later = first + 1; later < b.from.size(); ++later)
            if (lowerAscii(b.from[later].alias) == lowerAlias)
                repeats.push_back(later);
        if (repeats.empty())
            continue;
        // Each reference goes to the first entry of the alias that has its column; the first keeps the name.
        std::vector<std::vector<std::string>> columns;
        for (size_t entry : repeats)
            columns.push_back(columnsOf(b.from[entry], catalog));
        const std::vector<std::string> firstColumns = columnsOf(b.from[first], catalog);
        std::vector<std::string> names;
        for (size_t k = 0; k < repeats.size(); ++k) {
            std::string name;
            for (int n = int(k) + 2; name.empty() || declares(b, lowerAscii(name)); ++n)
                name = b.from[first].alias + "_" + std::to_string(n);
            names.push_back(name);
        }
        const auto requalify = [&](Expr& column) {
            const std::string lowerName = lowerAscii(column.text);
            if (hasColumn(firstColumns, lowerName))
                return;
            for (size_t k = 0; k < repeats.size(); ++k)
                if (hasColumn(columns[k], lowerName)) {
                    column.qualifier = names[k];
                    return;
                }
        };
        visitBlock(b, lowerAlias, requalify);
        if (orderBy)
            for (ast::OrderItem& o : *orderBy)
                visitExpr(o.expr.get(), lowerAlias, requalify);
        for (size_t k = 0; k < repeats.size(); ++k)
            b.from[repeats[k]].alias = names[k];
    }
}

} // namespace mavu::sql
