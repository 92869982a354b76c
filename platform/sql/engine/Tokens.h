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
/// The statements of a script: split at each ';' that ends a statement, not at those inside a
/// PL/SQL block or a trigger body. Each piece keeps its ';'. `open`, when given, tells whether the
/// last piece goes on past the tokens (it is not ended by a ';').
std::vector<std::span<const Token>> splitScript(std::string_view source, std::span<const Token> tokens,
                                                bool* open = nullptr);

} // namespace mavu::sql
