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

/// The length up to which a number literal holds no more digits than a double shows (15): a longer one
/// may need its exact text (NumberLiteral::exact), which a translation may depend on.
inline constexpr uint32_t kShortNumberLiteral = 15;

/// One token: a slice of the source text. Comments are dropped, so are optimizer hints.
struct Token {
    TokenKind kind;
    uint32_t offset;
    uint32_t length;

    std::string_view text(std::string_view source) const { return source.substr(offset, length); }
    /// A String or Number: the tokens a DML statement's literals are lifted from.
    bool isLiteral() const { return kind == TokenKind::String || kind == TokenKind::Number; }
    /// What stands for a literal in a key of texts that differ only in their literals: a byte no token
    /// holds (a `?` would be taken for the `?` operator), one for a short number, one for the empty text
    /// (Oracle's NULL), one for a text and one for a long number: a translation may depend on which of
    /// them a literal is.
    std::string_view literalMarker() const {
        const size_t marker = kind != TokenKind::Number ? (length == 2 ? 1 : 2) : length > kShortNumberLiteral ? 3 : 0;
        return std::string_view("\x01\x02\x03\x05").substr(marker, 1);
    }
};

} // namespace mavu::sql
