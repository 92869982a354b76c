#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sql/ast/Statement.h"
#include "platform/sql/lexer/Token.h"

namespace mavu::sql {

/// Recursive-descent parser over one statement's tokens. Each statement kind lives in a unit
/// of its own (SelectParser, DmlParser, DdlParser); expressions in ExpressionParser.
class Parser {
public:
    Parser(std::string_view source, std::span<const Token> tokens);

    ast::StatementNode parseStatement();
    ast::ExprPtr parseStandaloneExpression();
    /// The literal tokens of the whole text.
    int literalCount() const { return m_literalsBefore.back(); }

    // Shared by the statement units.
    std::shared_ptr<ast::Select> parseSelect();
    ast::ExprPtr parseExpression();

private:
    // Cursor.
    const Token& peek(size_t ahead = 0) const;
    const Token& advance();
    bool atEnd() const { return peek().kind == TokenKind::End; }
    bool isKeyword(std::string_view lowerWord, size_t ahead = 0) const;
    bool acceptKeyword(std::string_view lowerWord);
    void expectKeyword(std::string_view lowerWord);
    bool isOperator(std::string_view op, size_t ahead = 0) const;
    bool acceptOperator(std::string_view op);
    void expectOperator(std::string_view op);
    std::string text(const Token& t) const;
    std::string lowerText(const Token& t) const;
    std::string parseName(); ///< identifier or "quoted identifier", as written
    std::string parseQualifiedName();
    [[noreturn]] void fail(const std::string& what) const;
    [[noreturn]] void unsupported(const std::string& construct) const;
    void rejectUnsupportedAfterStatement();
    int literalOrdinal() const;

    // Expressions (ExpressionParser.cpp).
    ast::ExprPtr parseOr();
    ast::ExprPtr parseAnd();
    ast::ExprPtr parseNot();
    ast::ExprPtr parseComparison();
    ast::ExprPtr parseAdditive();
    ast::ExprPtr parseMultiplicative();
    ast::ExprPtr parseUnary();
    ast::ExprPtr parsePrimary();
    ast::ExprPtr parseIdentifierExpression();
    ast::ExprPtr parseFunctionCall(std::string qualifier, std::string name, uint32_t at);
    ast::ExprPtr parseCase();
    ast::ExprPtr parseParenthesised();

    // Selects (SelectParser.cpp).
    std::shared_ptr<ast::Select> parseSelectBody();
    std::unique_ptr<ast::QueryBlock> parseQueryBlock();
    void parseFromList(ast::QueryBlock& block);
    void parseSelectItems(ast::QueryBlock& block);
    bool isSelectStart(size_t ahead = 0) const;
    std::string parseOptionalAlias();

    // Statements (DmlParser.cpp, DdlParser.cpp).
    ast::Insert parseInsert();
    ast::Update parseUpdate();
    ast::Delete parseDelete();
    ast::StatementNode parseCreate();
    ast::CreateTable parseCreateTable();
    ast::CreateIndex parseCreateIndex(bool unique);
    ast::CreateSequence parseCreateSequence();
    std::vector<std::string> parseNameList();
    long long parseSignedInteger();

    std::string_view m_source;
    std::span<const Token> m_tokens;
    std::vector<int> m_literalsBefore; ///< literal tokens before each token index
    size_t m_pos = 0;
    Token m_end;
};

/// True for words that end an expression or a FROM item (and so cannot be an alias).
bool isReservedWord(std::string_view lowerWord);

} // namespace mavu::sql
