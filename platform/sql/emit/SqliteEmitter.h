#pragma once

#include "platform/sql/emit/Emitter.h"

namespace mavu::sql {

/// Prints a translated syntax tree as SQLite text, for the engine's SQLite database: Oracle's functions
/// as SQLite's own or the engine's ora_* functions, rownum as LIMIT, row_number() or the engine's row
/// counters, CONNECT BY as recursive common table expressions, sequences as the engine's table of them.
class SqliteEmitter final : public Emitter {
public:
    using Emitter::Emitter;

    std::string name(std::string_view identifier) const override;

protected:
    void appendNumber(std::string_view text, std::string& out) const override;
    void appendRowSource(const ast::TableRef& r, std::string& out) override;
    void appendDialectValue(const ast::Expr& e, std::string& out) override;
    void appendFunction(const ast::Expr& e, std::string& out) override;
    void appendKeptOrder(std::string& out) const override;
    std::string updateFromNewValues(const ast::Update& s) override;
    std::string createView(const ast::CreateView& s) override;
    std::string createSequence(const ast::CreateSequence& s) const override;

private:
    void appendGenerator(const ast::RowGenerator& g, std::string& out);
    void appendHierarchy(const ast::TableRef& r, std::string& out);
};

} // namespace mavu::sql
