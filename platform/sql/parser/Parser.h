#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sql/ast/Statement.h"
#include "platform/sql/lexer/Token.h"
#include "platform/sql/parser/Nesting.h"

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

    /// One more level of nesting, at the current token, for the lifetime of the result.
    Nesting nest() { return Nesting(m_depth, m_source, peek().offset); }

    // Expressions (ExpressionParser.cpp).
    /// The precedence levels whose operators chain, loosest first: OR, AND, (+ - ||), (* /).
    enum class Level { Or, And, Additive, Multiplicative };
    /// (+ - ||) and (* /) chains over prefixed operands.
    ast::ExprPtr parseArithmetic();
    /// The chains of level `loose` and the level after it over what `operand` reads; a lone
    /// operand as it is.
    ast::ExprPtr parseChains(Level loose, ast::ExprPtr (Parser::*operand)());
    bool atOperator(Level level) const;
    /// Makes `first` the first operand of a new chain in its place.
    void startChain(ast::ExprPtr& first) const;
    /// Appends the level's operator at the current token to the chain and steps over it.
    void extendChain(ast::Expr& chain, Level level);
    /// The level's operator at the current token; empty when there is none.
    std::string_view chainOperator(Level level) const;
    /// The prefix operator at the current token over what `operand` reads.
    ast::ExprPtr parsePrefixed(ast::ExprPtr (Parser::*operand)());
    ast::ExprPtr parseNot();
    ast::ExprPtr parseUnary();
    ast::ExprPtr parseComparison();
    /// The comparison operator at the current token ("!=" and "^=" as "<>"); empty when there is none.
    std::string_view comparisonOperator() const;
    bool isConditionStart() const;
    /// The node of the condition at the current token over `subject`, its operator read.
    ast::ExprPtr conditionOver(ast::ExprPtr subject);
    /// What follows a condition's operator.
    void parseConditionRest(ast::Expr& e);
    void parseInList(ast::Expr& e);
    ast::ExprPtr parsePrimary();
    /// A text, a number or a bind.
    ast::ExprPtr parseLiteral();
    ast::ExprPtr parseParenthesised();
    ast::ExprPtr parseIdentifierExpression();
    /// Raises for the words that cannot start an expression here.
    void rejectWordExpression() const;
    /// name[.name]…, up to a ".*".
    std::vector<std::string> parseDottedName();
    /// A column, qualifier.*, or seq.nextval / seq.currval, of a dotted name's parts.
    ast::ExprPtr nameExpression(const std::vector<std::string>& parts, uint32_t at);
    ast::ExprPtr parseExists();
    ast::ExprPtr parseFunctionCall(const std::vector<std::string>& parts, uint32_t at);
    /// The node of a call of the function a dotted name names.
    ast::ExprPtr callOf(const std::vector<std::string>& parts, uint32_t at) const;
    /// Raises for the analytic and ordered-set clauses after a call.
    void rejectAfterCall(const ast::Expr& call) const;
    ast::ExprPtr parseCase();

    // Selects (SelectParser.cpp). A nested select recurses through these too: frames kept small.
    std::shared_ptr<ast::Select> parseSelectBody();
    /// "(" select ")", one level deeper.
    std::shared_ptr<ast::Select> parseParenthesisedSelect();
    void parseWith(ast::Select& select);
    void parseTerm(ast::Select& select);
    void rejectSetOperator() const;
    void parseOrderBy(ast::Select& select);
    std::unique_ptr<ast::QueryBlock> parseQueryBlock();
    /// SELECT [DISTINCT]
    void parseSelectHead(ast::QueryBlock& block);
    /// The end of the select list: FROM.
    void parseSelectListEnd();
    /// CONNECT BY and START WITH, in either order.
    void parseHierarchy(ast::QueryBlock& block);
    void parseGroupBy(ast::QueryBlock& block);
    void parseSelectItem(ast::SelectItem& item);
    /// The heading and alias of an item read from `from` on.
    void nameSelectItem(ast::SelectItem& item, uint32_t from);
    void rejectForUpdate() const;
    void parseTableRef(ast::TableRef& ref);
    /// One `[inner] join t on c` or `left [outer] join t on c` after a FROM entry; false when none follows.
    bool parseJoin(std::vector<ast::TableRef>& from);
    bool isSelectStart(size_t ahead = 0) const;
    /// Whether the group whose '(' was just read holds a query ("(select …)", "((select …) union …)"), not
    /// an expression that begins with a subquery ("((select count(*) …) > 0 or …)").
    bool holdsQuery() const;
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
    int m_depth = 0; ///< levels of nesting around the current token
};

/// True for words that end an expression or a FROM item (and so cannot be an alias).
bool isReservedWord(std::string_view lowerWord);

} // namespace mavu::sql
