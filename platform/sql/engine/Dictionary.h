#pragma once

#include <span>
#include <string_view>

#include "platform/sql/lexer/Token.h"

namespace mavu::sql {

/// True when a text's tokens name one of the views of Oracle's data dictionary the backend makes
/// (Backend::createDictionaryViews).
bool namesDictionaryView(std::string_view source, std::span<const Token> tokens);

} // namespace mavu::sql
