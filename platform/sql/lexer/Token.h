#pragma once

#include <cstdint>
#include <string_view>

namespace mavu::sql {

enum class TokenKind : uint8_t {
    Identifier,       ///< a word: keyword or name (letters, digits, _, $, #; any non-ASCII byte)
    QuotedIdentifier, ///< "Name"
    String,           ///< 'text' ('' inside doubles a quote)
    Number,           ///< 12, 1.5, .5, 1e8
    Bind,             ///< :name or :1
    Operator,         ///< || <= >= <> != ^= = < > + - * / ( ) , ; . (+)
    End,
};

/// One token: a slice of the source text. Comments are dropped, so are optimizer hints.
struct Token {
    TokenKind kind;
    uint32_t offset;
    uint32_t length;

    std::string_view text(std::string_view source) const { return source.substr(offset, length); }
    /// A String or Number: the tokens a DML statement's literals are lifted from.
    bool isLiteral() const { return kind == TokenKind::String || kind == TokenKind::Number; }
    /// What stands for a literal in a key of texts that differ only in their literals: a byte no token
    /// holds (a `?` would be taken for the `?` operator), one for a number, one for the empty text
    /// (Oracle's NULL) and one for a text: a translation may depend on which of them a literal is.
    std::string_view literalMarker() const {
        return std::string_view("\x01\x02\x03").substr(kind == TokenKind::Number ? 0 : length == 2 ? 1 : 2, 1);
    }
};

} // namespace mavu::sql
