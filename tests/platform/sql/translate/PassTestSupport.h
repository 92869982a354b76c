// What the tree-to-tree tests of the translation passes share: a small schema, Oracle texts parsed
// into trees, and the debug form of a statement.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sql/Catalog.h"
#include "platform/sql/ast/Statement.h"
#include "platform/sql/lexer/Lexer.h"
#include "platform/sql/parser/Parser.h"
#include "platform/sql/translate/DateTypes.h"
#include "platform/sql/translate/Passes.h"

namespace mavu::sql::test {

/// Tables of the tests: a fund list keyed by a NOT NULL id, a tree of ids, and a list of codes.
class PassCatalog final : public Catalog {
public:
    bool tableColumns(std::string_view table, std::vector<std::string>& columns) const override {
        const Table* t = find(table);
        if (t)
            columns = t->columns;
        return t;
    }
    bool tableColumnTypes(std::string_view table, std::vector<std::string>& types) const override {
        const Table* t = find(table);
        if (t)
            types = t->types;
        return t;
    }
    bool oracleColumnTypes(std::string_view table, std::vector<std::string>& types) const override {
        return tableColumnTypes(table, types);
    }
    bool tableKeys(std::string_view table, TableKeys& keys) const override {
        const Table* t = find(table);
        if (t)
            keys = t->keys;
        return t;
    }
    bool isZeroArgFunction(std::string_view) const override { return false; }

private:
    struct Table {
        std::vector<std::string> columns;
        std::vector<std::string> types;
        TableKeys keys;
    };

    const Table* find(std::string_view name) const {
        const auto it = m_tables.find(std::string(name));
        return it == m_tables.end() ? nullptr : &it->second;
    }

    const std::map<std::string, Table> m_tables = {
        {"tfund",
         {{"l_fund_id", "vc_name", "en_amount", "en_total", "d_date", "vc_code"},
          {"number(10)", "varchar2(32)", "number(15,2)", "number(20,4)", "date", "varchar2(8)"},
          {{{"l_fund_id"}}, {"l_fund_id"}}}},
        {"ttree", {{"l_id", "l_parent_id"}, {"number(10)", "number(10)"}, {}}},
        {"tcode", {{"l_code", "vc_kind"}, {"number(10)", "varchar2(4)"}, {}}},
    };
};

/// An Oracle statement's tree as the parser gives it (the text must outlive it).
inline ast::StatementNode parse(std::string_view sql) {
    const std::vector<Token> tokens = tokenize(sql);
    return Parser(sql, tokens).parseStatement();
}

inline ast::Select& selectOf(ast::StatementNode& node) {
    return *std::get<std::shared_ptr<ast::Select>>(node);
}

/// The one query block of a select.
inline ast::QueryBlock& blockOf(ast::StatementNode& node) {
    return *selectOf(node).terms.front().block;
}

/// An Oracle expression's tree.
inline ast::ExprPtr parseExpression(std::string_view sql) {
    const std::vector<Token> tokens = tokenize(sql);
    return Parser(sql, tokens).parseStandaloneExpression();
}

/// The debug form of the statements the passes rewrite.
inline std::string debugOf(const ast::StatementNode& node) {
    if (const auto* s = std::get_if<std::shared_ptr<ast::Select>>(&node))
        return ast::debugText(**s);
    if (const auto* s = std::get_if<ast::Insert>(&node))
        return ast::debugText(*s);
    if (const auto* s = std::get_if<ast::Update>(&node))
        return ast::debugText(*s);
    return ast::debugText(std::get<ast::Delete>(node));
}

} // namespace mavu::sql::test
