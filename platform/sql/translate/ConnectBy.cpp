// CONNECT BY as the module writes it, as rows in place of the FROM entry:
// - "select rownum rn from dual connect by rownum <= n": a generator of the numbers 1..n;
// - "... from t where w connect by prior a = b start with c": the hierarchy over t from the
//   rows meeting c, WHERE applied to the rows of the hierarchy (as Oracle applies it after); a row
//   comes once for each start row above it.
#include "platform/sql/translate/DateTypes.h"
#include "platform/sql/translate/Passes.h"

namespace mavu::sql {

using ast::Expr;
using ast::ExprKind;
using ast::ExprPtr;

namespace {

void generator(ast::QueryBlock& b, PassContext& ctx) {
    Expr& c = *b.connectBy;
    const bool shape = b.from.size() == 1 && isDual(b.from[0]) && !b.startWith && c.kind == ExprKind::Binary &&
                       (c.text == "<=" || c.text == "<") && c.args[0]->kind == ExprKind::Rownum &&
                       !containsKind(*c.args[1], ExprKind::Rownum);
    if (!shape)
        ctx.unsupported("CONNECT BY without PRIOR other than a rownum generator", c.offset);
    ast::TableRef& r = b.from[0];
    r.generator = std::make_unique<ast::RowGenerator>();
    r.generator->count = std::move(c.args[1]);
    r.generator->inclusive = c.text == "<=";
    if (r.alias.empty())
        r.alias = "mavu_gen";
    Expr value(ExprKind::GeneratedNumber);
    value.qualifier = r.alias;
    for (ast::SelectItem& item : b.items)
        replaceRownum(*item.expr, value);
    if (b.where)
        replaceRownum(*b.where, value);
    b.connectBy.reset();
}

void hierarchy(ast::QueryBlock& b, PassContext& ctx) {
    if (b.from.size() != 1 || b.from[0].view)
        ctx.unsupported("CONNECT BY over more than one table", b.offset);
    ast::TableRef& r = b.from[0];
    std::vector<std::string> columns;
    if (!ctx.catalog.tableColumns(lowerAscii(r.name), columns))
        ctx.unsupported("CONNECT BY over a table the schema does not have", b.offset);
    const std::string aliasLower = lowerAscii(r.alias.empty() ? r.name : r.alias);
    // The operand of PRIOR is the parent row: its columns come from the hierarchy built so far.
    // Every other column of the condition is the table's, which the hierarchy's columns would
    // make ambiguous unqualified.
    forEachNode(*b.connectBy, [&](Expr& n) {
        if (n.kind == ExprKind::Unary && n.text == "prior") {
            n.kind = ExprKind::Paren;
            n.text.clear();
            forEachNode(*n.args[0], [&](Expr& col) {
                if (col.kind == ExprKind::Column && (col.qualifier.empty() || lowerAscii(col.qualifier) == aliasLower))
                    col.qualifier = ast::kParentRow;
            });
        }
    });
    forEachNode(*b.connectBy, [&](Expr& col) {
        if (col.kind == ExprKind::Column && col.qualifier.empty())
            col.qualifier = r.alias.empty() ? r.name : r.alias;
    });
    // Both conditions leave the block here, out of reach of its typing: they take Oracle's implicit
    // conversions here.
    const std::string own = r.alias.empty() ? r.name : r.alias;
    typeTableCondition(*b.connectBy, ctx.catalog, r.name, {own, std::string(ast::kParentRow)});
    if (b.startWith)
        typeTableCondition(*b.startWith, ctx.catalog, r.name, {own});
    r.hierarchy = std::make_unique<ast::Hierarchy>();
    r.hierarchy->alias = r.alias;
    r.hierarchy->columns = std::move(columns);
    r.hierarchy->startWith = std::move(b.startWith);
    r.hierarchy->connectBy = std::move(b.connectBy);
    r.alias = r.alias.empty() ? r.name : r.alias;
}

} // namespace

void translateConnectBy(ast::QueryBlock& b, PassContext& ctx) {
    if (!b.connectBy) {
        if (b.startWith)
            ctx.unsupported("START WITH without CONNECT BY", b.offset);
        return;
    }
    bool prior = false;
    forEachNode(*b.connectBy, [&](Expr& n) { prior = prior || (n.kind == ExprKind::Unary && n.text == "prior"); });
    if (prior)
        hierarchy(b, ctx);
    else
        generator(b, ctx);
}

} // namespace mavu::sql
