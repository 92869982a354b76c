#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/sql/lexer/Token.h"

namespace mavu::sql {

/// Splits an Oracle SQL or PL/SQL text into tokens. The last token is always End.
/// An unterminated quote or comment raises UnsupportedSql naming it.
std::vector<Token> tokenize(std::string_view text);

/// Case-insensitive comparison of an identifier token with a lower-case word.
bool isWord(std::string_view source, const Token& t, std::string_view lowerWord);

/// The value of a String token: quotes removed, doubled quotes undone.
std::string unquote(std::string_view source, const Token& t);

/// ASCII lower case: Oracle names are case-insensitive and are compared in lower case.
std::string lowerAscii(std::string_view s);

}  // namespace mavu::sql
