#pragma once

#include <string>
#include <vector>

#include "platform/sql/emit/Emitter.h"

namespace mavu::sql {

/// Prints a translated syntax tree as PostgreSQL text: native forms where they mean what Oracle's do
/// (LEFT JOIN, LIMIT, row_number(), WITH RECURSIVE, generate_series, nextval, exact numeric arithmetic), and
/// the functions of the server's `mavu` schema for Oracle's rules (empty text, ||, division, dates, number
/// text). Binds, and with `lift` the literals, print as $N, numbered by their first appearance (bindNames).
class PostgresEmitter final : public Emitter {
public:
    PostgresEmitter(std::string_view source, const Catalog& catalog, bool lift)
        : Emitter(source, catalog, lift, true) {}

    std::string name(std::string_view identifier) const override;
    /// Oracle's dictionary views are the `mavu` schema's.
    std::string tableName(std::string_view identifier) const override;
    /// What the parameters $1, $2, … are, in order: a bind's name (lower case), or "@N" for the lifted literal of
    /// ordinal N.
    const std::vector<std::string>& bindNames() const { return m_binds; }

protected:
    void appendNumber(std::string_view text, std::string& out) const override;
    void appendRowSource(const ast::TableRef& r, std::string& out) override;
    void appendDialectValue(const ast::Expr& e, std::string& out) override;
    void appendFunction(const ast::Expr& e, std::string& out) override;
    void appendKeptOrder(std::string& out) const override;
    std::string updateFromNewValues(const ast::Update& s) override;
    std::string createView(const ast::CreateView& s) override;
    std::string createSequence(const ast::CreateSequence& s) const override;
    std::string helper(std::string_view rule) const override;
    /// The schema's routines are the `mavu` schema's.
    std::string routine(const std::string& name) const override { return "mavu." + name; }
    /// The server's concat reads a NULL as empty; Oracle has no empty text.
    std::string concatOpening() const override { return "nullif(concat("; }
    std::string concatClosing() const override { return "), '')"; }
    /// A number or date as Oracle's text of it.
    void appendConcatPart(const ast::Expr& e, std::string& out) override;
    void appendBind(const ast::Expr& e, std::string& out) override;
    void appendLifted(const ast::Expr& e, std::string& out) override;
    const char* sameAs() const override { return " IS NOT DISTINCT FROM "; }
    /// An outer join's ON may name any table before it.
    const char* innerJoin() const override { return " CROSS JOIN "; }
    void appendViewAlias(std::string& out) override;
    bool exactByCalls() const override { return false; }
    /// The server's products keep every digit; Oracle's 38.
    bool productsByCalls(const ast::Expr&) const override { return true; }
    std::string oneLessOrZero(const std::string& n) const override { return "greatest(" + n + " - 1, 0)"; }
    bool datesAreNumbers() const override { return false; }
    void appendDateChain(const ast::Expr& e, std::string& out) override;
    void appendFromWhere(const ast::QueryBlock& b, std::string& out) override;
    void appendWriteWhere(const std::string& table, const std::string& alias, const ast::Expr* where, bool numbered,
                          const char* rowsKeyword, std::string& out) override;

private:
    /// The parameter $N that stands for `what` (a bind's name or a literal's "@N"), numbered on its first use.
    void appendParameter(std::string what, std::string& out);
    void appendHierarchy(const ast::TableRef& r, std::string& out);
    /// The conjuncts of `where` that read a row counter (`counted`) or those that do not, joined by AND; `keyword`
    /// before the first.
    void appendConjuncts(const ast::Expr* where, bool counted, const char* keyword, std::string& out);

    std::vector<std::string> m_binds;
    int m_views = 0; ///< sub-selects in FROM named so far
};

/// True when the server reads a number literal's text as an integer of 32 bits (else as an exact numeric): the
/// emitter marks a whole literal of more than 9 digits numeric, as integer arithmetic on it would overflow.
bool isServerInteger(std::string_view numberText);

} // namespace mavu::sql
