#pragma once

#include <string>
#include <string_view>

#include "platform/sql/Catalog.h"
#include "platform/sql/ast/Statement.h"
#include "platform/sql/lexer/Lexer.h"

namespace mavu::sql {

/// Prints a translated syntax tree as one dialect's SQL text: the printing all dialects share, with
/// what a dialect writes its own way left to the dialect's emitter. The printing appends to one text
/// as it walks the tree: the walk recurses once per level of the tree, through functions with small
/// frames.
class Emitter {
public:
    /// `lift`: literals print as @N parameters (see shapeOf); `headings`: an unnamed select item
    /// is named by its Oracle heading.
    Emitter(std::string_view source, const Catalog& catalog, bool lift, bool headings)
        : m_source(source), m_catalog(catalog), m_lift(lift), m_headings(headings) {}
    virtual ~Emitter() = default;

    std::string statement(const ast::StatementNode& node);
    std::string select(const ast::Select& s);
    std::string expr(const ast::Expr& e);
    /// The expression with its literals in the text, for a translation that depends on their values.
    std::string keptExpr(const ast::Expr& e);
    /// An identifier as the dialect reads the name Oracle reads.
    virtual std::string name(std::string_view identifier) const = 0;
    /// The name of a table or view of FROM.
    virtual std::string tableName(std::string_view identifier) const { return name(identifier); }
    /// Names separated by ", ".
    std::string names(const std::vector<std::string>& identifiers) const;

    [[noreturn]] void unsupported(const std::string& construct, uint32_t at) const;

protected:
    // What each dialect writes its own way.
    /// A number literal's text as the dialect reads the same number.
    virtual void appendNumber(std::string_view text, std::string& out) const = 0;
    /// The rows of a FROM entry that are neither a table nor a view: dual, a CONNECT BY pass's rows.
    virtual void appendRowSource(const ast::TableRef& r, std::string& out) = 0;
    /// sysdate, systimestamp, sequence values, and the row numbers, counters and limits of rownum.
    virtual void appendDialectValue(const ast::Expr& e, std::string& out) = 0;
    virtual void appendFunction(const ast::Expr& e, std::string& out) = 0;
    /// What keeps a sub-select's rows in its order where it is read (ast::Select::keepOrder).
    virtual void appendKeptOrder(std::string& out) const = 0;
    /// An UPDATE whose SET reads its own table: the new values first, then the writes.
    virtual std::string updateFromNewValues(const ast::Update& s) = 0;
    virtual std::string createView(const ast::CreateView& s) = 0;
    virtual std::string createSequence(const ast::CreateSequence& s) const = 0;
    /// The name of one of Oracle's rules that the dialect runs as a function of its own ("add": ora_add).
    virtual std::string helper(std::string_view rule) const { return "ora_" + std::string(rule); }
    /// The name a database function of the schema (sf_..., lower case) is called by.
    virtual std::string routine(const std::string& name) const { return name; }
    /// What a || b || … prints around its operands, separated by ", ".
    virtual std::string concatOpening() const { return helper("concat") + "("; }
    virtual std::string concatClosing() const { return ")"; }
    virtual void appendConcatPart(const ast::Expr& e, std::string& out) { appendExpr(e, out); }
    virtual void appendBind(const ast::Expr& e, std::string& out) { out += ":" + e.text; }
    /// A literal printed as a parameter (`lift`): @N for the literal of ordinal N, a named parameter of its own
    /// (numbered ones would share SQLite's slots with the caller's binds).
    virtual void appendLifted(const ast::Expr& e, std::string& out) {
        out.append(1, '@').append(std::to_string(e.literal));
    }
    /// The test of decode: NULL matches NULL.
    virtual const char* sameAs() const { return " IS "; }
    /// Between two entries of FROM that are not outer-joined.
    virtual const char* innerJoin() const { return ", "; }
    /// After a sub-select in FROM that has no alias: what the dialect needs there.
    virtual void appendViewAlias(std::string&) {}
    /// False when the dialect's own numbers are exact decimals: Expr::exact arithmetic and comparisons print
    /// as written.
    virtual bool exactByCalls() const { return true; }
    bool byCalls(const ast::Expr& e) const { return e.exact && exactByCalls(); }
    /// True when the chain's * prints as helper("mul"): NUMBER's products keep 38 digits.
    virtual bool productsByCalls(const ast::Expr& e) const { return byCalls(e); }
    /// n - 1, or 0 when that is less.
    virtual std::string oneLessOrZero(const std::string& n) const { return "max(" + n + " - 1, 0)"; }
    /// True when the dialect's dates are day numbers, so that a difference of dates needs no call.
    virtual bool datesAreNumbers() const { return true; }
    /// A chain of date arithmetic (Expr::dateResult; Expr::dateDifference unless datesAreNumbers).
    virtual void appendDateChain(const ast::Expr& e, std::string& out);
    /// A block's FROM and WHERE.
    virtual void appendFromWhere(const ast::QueryBlock& b, std::string& out);
    /// The WHERE of an UPDATE or DELETE of `table` (named `alias` when it has one); `numbered` when the statement
    /// reads a row counter (ExprKind::RowCounter); `rowsKeyword` opens a FROM entry of the statement (" FROM " for
    /// an UPDATE, " USING " for a DELETE).
    virtual void appendWriteWhere(const std::string& table, const std::string& alias, const ast::Expr* where,
                                  bool numbered, const char* rowsKeyword, std::string& out);

    // Shared by the dialects.
    void appendSelect(const ast::Select& s, std::string& out);
    /// `keyword` and the expression, when there is one.
    void appendClause(const char* keyword, const ast::ExprPtr& e, std::string& out);
    void appendExpr(const ast::Expr& e, std::string& out);
    void appendList(const std::vector<ast::ExprPtr>& items, std::string& out, size_t from = 0);
    /// An expression with its literals in the text (see keptExpr).
    void appendKept(const ast::Expr& e, std::string& out);
    /// decode() as a CASE.
    void appendDecode(const ast::Expr& e, std::string& out);
    /// An UPDATE as written, its SET read from the rows as they are.
    std::string plainUpdate(const ast::Update& s);
    /// The LIMIT of a rownum condition (ExprKind::RowLimit).
    void appendRowLimit(const ast::Expr& e, std::string& out);
    /// The value of one column of an assignment (a column of its sub-select for a list of columns).
    void appendAssignedValue(const ast::Assignment& a, size_t column, std::string& out);
    /// A chain left to right as written.
    void appendFold(const ast::Expr& e, std::string& out);
    void appendFrom(const ast::QueryBlock& b, std::string& out);
    void appendTableRef(const ast::TableRef& r, std::string& out);

private:
    // Selects (Emitter.cpp).
    void appendWith(const ast::Select& s, std::string& out);
    void appendOrderBy(const ast::Select& s, std::string& out);
    void appendTerm(const ast::Select::Term& t, bool inCompound, std::string& out);
    void appendBlock(const ast::QueryBlock& b, std::string& out);
    /// `singleRow`: the item's value is taken through ora_single_row (see ast::Select::singleRow).
    void appendItem(const ast::SelectItem& item, bool singleRow, std::string& out);
    /// An ORDER BY or GROUP BY expression.
    void appendSortKey(const ast::Expr& e, std::string& out);

    // Expressions (Expressions.cpp, Chains.cpp), one function per kind.
    void appendLiteral(const ast::Expr& e, std::string& out);
    void appendLeaf(const ast::Expr& e, std::string& out);
    void appendUnary(const ast::Expr& e, std::string& out);
    void appendComparison(const ast::Expr& e, std::string& out);
    void appendParenthesised(const ast::Expr& e, std::string& out);
    void appendCase(const ast::Expr& e, std::string& out);
    /// A sub-select as a value, EXISTS, IN (select).
    void appendWithSelect(const ast::Expr& e, std::string& out);
    /// IN (list), BETWEEN, LIKE, IS NULL.
    void appendCondition(const ast::Expr& e, std::string& out);
    void appendChain(const ast::Expr& e, std::string& out);
    /// Operands from..to of a chain whose operators associate, in nested groups.
    void appendGroup(const ast::Expr& e, size_t from, size_t to, std::string& out);
    /// Operands from..to of an exact sum or product, as ora_add or ora_mul of nested groups.
    void appendExactGroup(const ast::Expr& e, size_t from, size_t to, std::string& out);

    std::string insert(const ast::Insert& s);
    std::string update(const ast::Update& s);
    std::string remove(const ast::Delete& s);
    std::string createTable(const ast::CreateTable& s);
    void appendLengthCheck(const std::string& table, const ast::ColumnDef& c, std::string& out) const;
    std::string createIndex(const ast::CreateIndex& s);

    std::string_view m_source;
    const Catalog& m_catalog;
    bool m_lift;
    bool m_headings;
    bool m_singleRow = false; ///< the next block printed is a single-row sub-select's
    int m_onlyItem = -1;      ///< the next select printed gives only its item of this index (-1: all)
};

/// An SQL text literal: quoted, inner quotes doubled.
std::string quoteText(std::string_view text);
/// True when the expression reads a row counter (ExprKind::RowCounter), not counting its sub-selects.
bool readsRowCounter(const ast::Expr& e);

} // namespace mavu::sql
