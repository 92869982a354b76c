#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sql/ast/Statement.h"
#include "platform/sql/lexer/Lexer.h"
#include "platform/sql/translate/Translator.h"

namespace mavu::sql {

/// What the passes share while translating one statement.
struct PassContext {
    std::string_view source;
    const Catalog& catalog;
    Statement& out;

    /// Raises UnsupportedSql naming the construct and quoting the text near `at`.
    [[noreturn]] void unsupported(const std::string& construct, uint32_t at) const;
};

// Tree walking (Walk.cpp).
/// Calls `fn` on every node of the expression, not descending into sub-selects.
void forEachNode(ast::Expr& e, const std::function<void(ast::Expr&)>& fn);
/// The sub-selects directly inside an expression (not those nested inside them).
void forEachSubselect(ast::Expr& e, const std::function<void(ast::Select&)>& fn);
/// Splits a condition at its top-level ANDs (parentheses kept as they are).
std::vector<ast::ExprPtr> splitConjuncts(ast::ExprPtr e);
/// Joins conditions with AND; nullptr for none.
ast::ExprPtr joinConjuncts(std::vector<ast::ExprPtr> parts);
/// The output column names of a select (lower case), as far as they are known without a catalog.
std::vector<std::string> selectColumnNames(const ast::Select& s);
bool containsKind(ast::Expr& e, ast::ExprKind kind);
/// Replaces every rownum of the expression (not of its sub-selects) by a copy of `replacement`.
void replaceRownum(ast::Expr& e, const ast::Expr& replacement);
/// Calls `fn` on every FROM entry of a select and of the selects nested in it, at any depth.
void forEachTableRef(ast::Select& s, const std::function<void(ast::TableRef&)>& fn);

/// SQLite's affinity of a declared column type (lower case) as far as comparisons tell them apart:
/// 'T' text, 'N' one of the numeric ones, 0 none.
char comparisonAffinity(const std::string& type);
/// True when a block groups its rows: DISTINCT, GROUP BY, HAVING or an aggregate in its items.
bool groupsRows(ast::QueryBlock& b);
/// True when an item of the block calls an aggregate function.
bool hasAggregate(ast::QueryBlock& b);
/// True when the block's WHERE or items read rownum.
bool usesRownum(ast::QueryBlock& b);

/// Runs every pass on a select, inner selects first. `ordered`: the rows are read where an ORDER BY
/// decides their order (the select is the FROM entry of a sorting block that neither numbers nor
/// aggregates them).
void translateSelect(ast::Select& s, PassContext& ctx, bool ordered = false);
/// Runs every pass on the selects inside an expression and applies the row rules to it.
void translateExpressionTree(ast::ExprPtr& e, PassContext& ctx);

// The passes, one unit each.
/// An alias the FROM list names more than once: the later entries get names of their own, and each reference of
/// the block, of the selects nested in it and of `orderBy` goes to the entry that has its column.
void separateRepeatedAliases(ast::QueryBlock& b, std::vector<ast::OrderItem>* orderBy, const Catalog& catalog);
/// Qualifies a bare ORDER BY name of a single block as the one unaliased select item of that name is qualified.
void qualifyOrderBy(const ast::QueryBlock& b, std::vector<ast::OrderItem>& orderBy);
/// Refuses a select item or HAVING term of a grouped block that is not grouped (ORA-00979).
void checkGroupBy(const ast::QueryBlock& b);
/// CONNECT BY: a row generator from dual or a hierarchy over one table, as recursive CTEs.
void translateConnectBy(ast::QueryBlock& b, PassContext& ctx);
/// Oracle's (+) outer joins as LEFT JOINs.
void translateOuterJoins(ast::QueryBlock& b, PassContext& ctx);
/// The ON conditions of the block's ANSI inner joins join its WHERE, the entries staying in their order.
void translateInnerJoins(ast::QueryBlock& b);
/// rownum in WHERE (LIMIT or a row counter) and in the select list (row numbers).
void translateRownum(ast::QueryBlock& b, bool sorted, bool grouped, PassContext& ctx);
/// rownum conditions in the WHERE clause of an UPDATE or DELETE (a row counter).
void translateRownumCondition(ast::ExprPtr& where, PassContext& ctx);
/// rownum anywhere in an expression that is evaluated once per row (UPDATE SET, DML WHERE).
void translateRownumCounter(ast::ExprPtr& e, PassContext& ctx);
/// Marks the sub-selects used as values in the expression whose rows are not known to be one at
/// most (neither grouped nor limited): their value is checked to come from one row (ORA-01427).
void markSingleRowSelects(ast::Expr& e);
/// Values written to NUMBER(p,s) columns are rounded to their scale and checked against their precision.
void roundStoredNumbers(ast::Insert& s, PassContext& ctx);
void roundStoredNumbers(ast::Update& s, PassContext& ctx);
/// Copies the conditions of a block that reads one inline view on the view's plain columns into the
/// view's blocks, where they filter the rows before the view joins, sorts or unites them.
void pushConditionsIntoView(ast::QueryBlock& b, const Catalog& catalog);
/// The condition joins the block's WHERE with AND.
void addCondition(ast::QueryBlock& b, ast::ExprPtr condition);
/// A UNION of two blocks whose rows cannot meet, one of them without duplicates of its own, as UNION
/// ALL with DISTINCT on the other block; `ordered` as for translateSelect.
void keepUnionDistinctWhereNeeded(ast::Select& s, bool ordered, const Catalog& catalog);
/// Marks an UPDATE whose SET reads from its own table a value it assigns (ast::Update::snapshot): its new
/// values are computed before it writes any, as Oracle computes them from the table as it was.
void readSnapshotInSet(std::string_view source, std::span<const Token> tokens, ast::Update& upd);
/// Oracle's per-row rule of nextval/currval over one row's expressions.
void translateSequences(const std::vector<ast::Expr*>& row, PassContext& ctx);

} // namespace mavu::sql
