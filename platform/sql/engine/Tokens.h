#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/sql/lexer/Token.h"

namespace mavu::sql {

/// The tokens without the lexer's End marker.
std::span<const Token> withoutEnd(std::span<const Token> tokens);
/// The tokens without a statement's terminating ';'.
std::span<const Token> withoutTerminator(std::string_view source, std::span<const Token> tokens);
/// The source text the tokens cover.
std::string_view textOf(std::string_view source, std::span<const Token> tokens);
/// Finds the ends of a script's statements token by token, so that a script of any length is split
/// without holding its tokens: a ';' ends a statement, except one inside a PL/SQL block (begin …
/// end, case … end) or in a block's declare section.
class StatementEnds {
public:
    explicit StatementEnds(std::string_view source) : m_source(source) {}
    /// Takes the script's next token; true when it is the ';' that ends the current statement.
    bool take(const Token& t);

private:
    std::string_view m_source;
    int m_depth = 0;
    bool m_declaring = false; ///< in a declare section, whose ';' end declarations
    bool m_afterEnd = false;  ///< the last token was an `end`, closing what the next token tells
    bool m_atStart = true;    ///< no token of the current statement taken yet
};

/// The statements of a script: split at each ';' that ends a statement, not at those inside a
/// PL/SQL block or a trigger body. Each piece keeps its ';'. `open`, when given, tells whether the
/// last piece goes on past the tokens (it is not ended by a ';').
std::vector<std::span<const Token>> splitScript(std::string_view source, std::span<const Token> tokens,
                                                bool* open = nullptr);

} // namespace mavu::sql
