#pragma once

#include <span>
#include <string_view>

#include "platform/sql/lexer/Token.h"

struct sqlite3;

namespace mavu::sql {

/// Creates this connection's TEMP views of Oracle's data dictionary (user_tab_columns,
/// all_tab_columns, col, user_synonyms) over the tables and views of the main schema.
void createDictionaryViews(sqlite3* db);
/// True when a text's tokens name one of those views.
bool namesDictionaryView(std::string_view source, std::span<const Token> tokens);

} // namespace mavu::sql
