#pragma once

#include <string>
#include <string_view>

#include "platform/sql/ast/Statement.h"
#include "platform/sql/lexer/Lexer.h"
#include "platform/sql/translate/Translator.h"

namespace mavu::sql {

/// Prints a translated syntax tree as SQLite text.
class Emitter {
public:
    /// `lift`: literals print as ?N parameters (DML statements, see shapeOf).
    Emitter(std::string_view source, const Catalog& catalog, bool lift)
        : m_source(source), m_catalog(catalog), m_lift(lift) {}

    std::string statement(const ast::StatementNode& node);
    std::string select(const ast::Select& s);
    std::string expr(const ast::Expr& e);
    std::string name(std::string_view identifier) const;
    /// Names separated by ", ".
    std::string names(const std::vector<std::string>& identifiers) const;

    [[noreturn]] void unsupported(const std::string& construct, uint32_t at) const;

private:
    std::string block(const ast::QueryBlock& b);
    std::string term(const ast::Select::Term& t, bool inCompound);
    std::string fromList(const ast::QueryBlock& b);
    std::string literal(const ast::Expr& e) const;
    std::string function(const ast::Expr& e);
    std::string decode(const ast::Expr& e);
    std::string list(const std::vector<ast::ExprPtr>& items, size_t from = 0);
    void concatOperands(const ast::Expr& e, std::string& out);

    std::string insert(const ast::Insert& s);
    std::string update(const ast::Update& s);
    std::string remove(const ast::Delete& s);
    std::string createTable(const ast::CreateTable& s);
    std::string createIndex(const ast::CreateIndex& s);
    std::string createSequence(const ast::CreateSequence& s) const;

    std::string_view m_source;
    const Catalog& m_catalog;
    bool m_lift;
};

/// A table reference that is Oracle's dual (not a view, not replaced by a pass).
bool isDual(const ast::TableRef& r);

/// An SQL text literal: quoted, inner quotes doubled.
std::string quoteText(std::string_view text);

} // namespace mavu::sql
