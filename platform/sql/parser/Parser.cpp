/*
 * Walks a token list with a single position, and picks the grammar function for a statement by its
 * first word. The grammar functions look with peek and the is-functions, which never move; accept
 * moves only on a match, and expect raises an error otherwise. Errors quote the source at the
 * current token, so a check has to come before the token is stepped over. After a statement
 * nothing may be left, which parseStatement enforces in one place.
 */
#include "platform/sql/parser/Parser.h"

#include <algorithm>
#include <array>

#include "platform/sql/SqlError.h"
#include "platform/sql/lexer/Lexer.h"

namespace mavu::sql {

namespace {

constexpr std::array kReserved = {
    "all",   "and",      "as",   "asc",   "between", "by",        "case",   "connect", "create",  "delete",
    "desc",  "distinct", "else", "end",   "escape",  "except",    "exists", "for",     "from",    "full",
    "group", "having",   "in",   "inner", "insert",  "intersect", "into",   "is",      "join",    "left",
    "like",  "minus",    "not",  "null",  "on",      "or",        "order",  "outer",   "prior",   "returning",
    "right", "select",   "set",  "start", "then",    "union",     "unique", "update",  "using",   "values",
    "when",  "where",    "with", "model", "pivot",   "fetch",     "offset", "cross",   "natural",
};

} // namespace

// Expects the word in lower case already. parseName does not ask this, so a reserved word still
// passes where the grammar calls for a name; rejectWordExpression is what applies it to
// expressions.
bool isReservedWord(std::string_view lowerWord) {
    return std::find(kReserved.begin(), kReserved.end(), lowerWord) != kReserved.end();
}

Parser::Parser(std::string_view source, std::span<const Token> tokens) : m_source(source) {
    // The tokens come without the End token; the parser keeps a private one.
    m_tokens = tokens;
    // The end token sits just behind the last one, so an error about missing text points there;
    // with no tokens it sits at 0.
    const uint32_t endAt = tokens.empty() ? 0 : tokens.back().offset + tokens.back().length;
    m_end = Token{TokenKind::End, endAt, 0};
    // Entry i holds the number of literals before token i, with one more entry for the end. `a = 1
    // and b = 2` gives 0, 0, 0, 1, 1, 1, 1, 2.
    m_literalsBefore.resize(tokens.size() + 1);
    int n = 0;
    for (size_t i = 0; i < tokens.size(); ++i) {
        m_literalsBefore[i] = n;
        if (tokens[i].isLiteral())
            ++n;
    }
    m_literalsBefore[tokens.size()] = n;
}

// Any distance past the last token gives the end token, so callers may look ahead without checking
// bounds.
const Token& Parser::peek(size_t ahead) const {
    return m_pos + ahead < m_tokens.size() ? m_tokens[m_pos + ahead] : m_end;
}

// Returns the token stepped over, by reference into the list, so it can still be used after the
// move. At the end the position stays put, however often this is called.
const Token& Parser::advance() {
    const Token& t = peek();
    if (m_pos < m_tokens.size())
        ++m_pos;
    return t;
}

bool Parser::isKeyword(std::string_view lowerWord, size_t ahead) const {
    return isWord(m_source, peek(ahead), lowerWord);
}

bool Parser::acceptKeyword(std::string_view lowerWord) {
    if (!isKeyword(lowerWord))
        return false;
    advance();
    return true;
}

void Parser::expectKeyword(std::string_view lowerWord) {
    if (!acceptKeyword(lowerWord))
        fail("expected " + std::string(lowerWord));
}

bool Parser::isOperator(std::string_view op, size_t ahead) const {
    // The namespace is spelled out because the member of the same name hides the free function.
    return sql::isOperator(m_source, peek(ahead), op);
}

bool Parser::acceptOperator(std::string_view op) {
    if (!isOperator(op))
        return false;
    advance();
    return true;
}

void Parser::expectOperator(std::string_view op) {
    if (!acceptOperator(op))
        fail("expected \"" + std::string(op) + "\"");
}

std::string Parser::text(const Token& t) const {
    return std::string(t.text(m_source));
}

std::string Parser::lowerText(const Token& t) const {
    return lowerAscii(t.text(m_source));
}

std::string Parser::parseName() {
    const Token& t = peek();
    if (t.kind != TokenKind::Identifier && t.kind != TokenKind::QuotedIdentifier)
        fail("expected a name");
    advance();
    // The name keeps the case it was written in; callers that compare it lower it themselves.
    return text(t);
}

std::string Parser::parseQualifiedName() {
    std::string name = parseName();
    // Blanks around the dots are lost: `s . t` gives "s.t". Unlike parseDottedName this does not
    // stop before `.*`, so a star after the dot is an error.
    while (isOperator(".")) {
        advance();
        name.append(1, '.').append(parseName());
    }
    return name;
}

int Parser::literalOrdinal() const {
    // Counts from 1: at the second literal of the text one precedes it, and the result is 2. The
    // limit keeps a position at the end on the last entry.
    return m_literalsBefore[std::min(m_pos, m_tokens.size())] + 1;
}

void Parser::fail(const std::string& what) const {
    failNear(m_source, peek().offset, "SQL syntax: ", what);
}

void Parser::unsupported(const std::string& construct) const {
    unsupportedNear(m_source, peek().offset, construct);
}

void Parser::rejectUnsupportedAfterStatement() {
    // Known constructs are tested first so that they are reported by name; only what remains
    // becomes "unexpected text".
    rejectForUpdate();
    if (isKeyword("returning"))
        unsupported("RETURNING");
    rejectSetOperator();
    if (!atEnd())
        fail("unexpected text");
}

ast::StatementNode Parser::parseStatement() {
    ast::StatementNode node;
    if (isSelectStart()) {
        node = parseSelect();
    } else if (isKeyword("insert")) {
        node = parseInsert();
    } else if (isKeyword("update")) {
        node = parseUpdate();
    } else if (isKeyword("delete")) {
        node = parseDelete();
    } else if (isKeyword("create")) {
        node = parseCreate();
    } else if (acceptKeyword("truncate")) {
        expectKeyword("table");
        node = ast::Truncate{parseQualifiedName()};
    } else if (isKeyword("merge")) {
        unsupported("MERGE");
    } else {
        failNear(m_source, peek().offset, "", "ORA-00900: invalid SQL statement");
    }
    rejectUnsupportedAfterStatement();
    return node;
}

ast::ExprPtr Parser::parseStandaloneExpression() {
    // For a text that is one expression and no statement: whatever follows the expression is an
    // error.
    ast::ExprPtr e = parseExpression();
    if (!atEnd())
        fail("unexpected text");
    return e;
}

} // namespace mavu::sql
