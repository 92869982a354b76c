// CONNECT BY as the module writes it, in recursive common table expressions:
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
        ctx.emitter.unsupported("CONNECT BY without PRIOR other than a rownum generator", c.offset);
    const std::string n = ctx.emitter.keptExpr(*c.args[1]);
    const std::string more = c.text == "<=" ? "n < " + n : "n + 1 < " + n;
    ast::TableRef& r = b.from[0];
    if (r.alias.empty())
        r.alias = "mavu_gen";
    r.emittedSource = "(WITH RECURSIVE mavu_gen(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM mavu_gen WHERE " + more +
                      ") SELECT n FROM mavu_gen)";
    const std::string value = ctx.emitter.name(r.alias) + ".n";
    for (ast::SelectItem& item : b.items)
        replaceRownum(*item.expr, value);
    if (b.where)
        replaceRownum(*b.where, value);
    b.connectBy.reset();
}

void hierarchy(ast::QueryBlock& b, PassContext& ctx) {
    if (b.from.size() != 1 || b.from[0].view)
        ctx.emitter.unsupported("CONNECT BY over more than one table", b.offset);
    ast::TableRef& r = b.from[0];
    std::vector<std::string> columns;
    if (!ctx.catalog.tableColumns(lowerAscii(r.name), columns))
        ctx.emitter.unsupported("CONNECT BY over a table the schema does not have", b.offset);
    const std::string table = ctx.emitter.name(r.name);
    const std::string alias = r.alias.empty() ? table : ctx.emitter.name(r.alias);
    const std::string aliasLower = lowerAscii(r.alias.empty() ? r.name : r.alias);
    // The operand of PRIOR is the parent row: its columns come from the hierarchy built so far.
    // Every other column of the condition is the table's, which the hierarchy's columns would
    // make ambiguous unqualified.
    forEachNode(*b.connectBy, [&](Expr& n) {
        if (n.kind == ExprKind::Unary && n.text == "prior") {
            n.kind = ExprKind::Paren;
            forEachNode(*n.args[0], [&](Expr& col) {
                if (col.kind == ExprKind::Column && (col.qualifier.empty() || lowerAscii(col.qualifier) == aliasLower))
                    col.qualifier = "mavu_prior";
            });
        }
    });
    forEachNode(*b.connectBy, [&](Expr& col) {
        if (col.kind == ExprKind::Column && col.qualifier.empty())
            col.qualifier = r.alias.empty() ? r.name : r.alias;
    });
    // Both conditions are printed here, so they take Oracle's implicit conversions here.
    const std::string own = r.alias.empty() ? r.name : r.alias;
    typeTableCondition(*b.connectBy, ctx.catalog, r.name, {own, "mavu_prior"});
    if (b.startWith)
        typeTableCondition(*b.startWith, ctx.catalog, r.name, {own});
    // Oracle builds a hierarchy from every start row, so a row under two of them comes twice:
    // UNION ALL, with the path of row ids guarding against a cycle.
    std::string names;
    for (const std::string& c : columns)
        names += (names.empty() ? "" : ", ") + ctx.emitter.name(c);
    const std::string from = r.alias.empty() ? table : table + " " + alias;
    const std::string start = b.startWith ? ctx.emitter.expr(*b.startWith) : "1";
    const std::string id = "',' || " + alias + ".rowid || ','";
    r.emittedSource = "(WITH RECURSIVE mavu_tree AS (SELECT " + alias + ".*, " + id + " AS mavu_path FROM " + from +
                      " WHERE " + start + " UNION ALL SELECT " + alias + ".*, mavu_prior.mavu_path || " + alias +
                      ".rowid || ',' FROM " + from + ", mavu_tree mavu_prior WHERE (" + ctx.emitter.expr(*b.connectBy) +
                      ") AND instr(mavu_prior.mavu_path, " + id + ") = 0) SELECT " + names + " FROM mavu_tree)";
    r.alias = r.alias.empty() ? r.name : r.alias;
    b.connectBy.reset();
    b.startWith.reset();
}

} // namespace

void translateConnectBy(ast::QueryBlock& b, PassContext& ctx) {
    if (!b.connectBy) {
        if (b.startWith)
            ctx.emitter.unsupported("START WITH without CONNECT BY", b.offset);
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
