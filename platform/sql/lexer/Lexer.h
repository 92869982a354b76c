#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sql/lexer/Token.h"

namespace mavu::sql {

/// Reads the tokens of an Oracle SQL or PL/SQL text one at a time; End at the end, again and
/// again. An unterminated quote or comment raises UnsupportedSql naming it.
class Lexer {
public:
    explicit Lexer(std::string_view text, size_t from = 0) : m_text(text), m_pos(from) {}
    Token next() {
        Token t;
        read(t);
        return t;
    }
    /// As `next`, into `out` (a token made in place is cheaper than one returned).
    void read(Token& out);
    void seek(size_t offset) { m_pos = offset; }

private:
    std::string_view m_text;
    size_t m_pos = 0;
};

/// Splits a text into tokens. The last token is always End.
std::vector<Token> tokenize(std::string_view text);

/// Finds the literals (String and Number tokens) of a statement's text by the lexer's rules without
/// making its other tokens. `mask` receives the text with each literal replaced by one byte telling
/// a number, the empty text and a text apart: texts that differ in their literals alone have one
/// mask. False when the text holds no literal, a comment, a quoted name or what the lexer refuses.
bool scanLiterals(std::string_view text, std::string& mask, std::vector<Token>& literals);

/// A mask of scanLiterals kept to match texts against: a text of that mask is told by comparing the
/// runs between its literals and reading the literals alone, without scanning it.
class LiteralMask {
public:
    /// Takes a mask that scanLiterals made.
    void assign(std::string_view mask);
    const std::string& key() const { return m_mask; }
    /// True when scanLiterals gives `text` this mask; `literals` then holds its literal tokens.
    bool matches(std::string_view text, std::vector<Token>& literals) const;

private:
    /// A run of the mask's text, then the marker of the literal after it (0 after the last run).
    struct Piece {
        uint32_t from;
        uint32_t length;
        char marker;
    };
    std::string m_mask;
    std::vector<Piece> m_pieces;
};

/// Tokens lexed as they are looked at, for reading a long text a piece at a time: only the
/// tokens since the last `drop` are kept.
class TokenStream {
public:
    explicit TokenStream(std::string_view text) : m_lexer(text) {}

    /// The token `ahead` places after the current one (End past the end).
    const Token& peek(size_t ahead = 0) {
        return m_pos + ahead < m_window.size() ? m_window[m_pos + ahead] : lexTo(ahead);
    }
    void advance() { ++m_pos; }
    size_t position() const { return m_pos; }
    /// The tokens from position `from` up to the current one; valid until the next peek or drop.
    std::span<const Token> since(size_t from) const {
        return std::span<const Token>(m_window).subspan(from, m_pos - from);
    }
    /// Forgets the tokens before the current one; positions count from it afterwards.
    void drop();
    /// Forgets every token read and goes on lexing at `offset` of the text.
    void skipTo(size_t offset) {
        m_window.clear();
        m_pos = 0;
        m_lexer.seek(offset);
    }

private:
    const Token& lexTo(size_t ahead);

    Lexer m_lexer;
    std::vector<Token> m_window;
    size_t m_pos = 0;
};

/// Case-insensitive comparison of an identifier token with a lower-case word.
bool isWord(std::string_view source, const Token& t, std::string_view lowerWord);
/// True when the token is the operator `op`.
inline bool isOperator(std::string_view source, const Token& t, std::string_view op) {
    return t.kind == TokenKind::Operator && t.text(source) == op;
}

/// Appends the literal tokens (see Token::isLiteral) among `tokens` to `out`, in order.
inline void appendLiterals(std::span<const Token> tokens, std::vector<Token>& out) {
    for (const Token& t : tokens)
        if (t.isLiteral())
            out.push_back(t);
}

/// Raises UnsupportedSql "<lead><what> near "<text>"", quoting up to `width` bytes of the
/// source from `at`.
[[noreturn]] void failNear(std::string_view source, size_t at, std::string_view lead, std::string_view what,
                           size_t width = 60);
/// failNear with the lead of a construct the translator does not build.
[[noreturn]] inline void unsupportedNear(std::string_view source, size_t at, std::string_view construct) {
    failNear(source, at, "unsupported SQL construct ", construct);
}

/// The value of a String token: quotes removed, doubled quotes undone.
std::string unquote(std::string_view source, const Token& t);

/// ASCII lower case: Oracle names are case-insensitive and are compared in lower case.
std::string lowerAscii(std::string_view s);

} // namespace mavu::sql
