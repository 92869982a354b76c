/*
 * Scans a lexed text for the dictionary view names, stopping at the first hit.
 */
#include "platform/sql/engine/Dictionary.h"

#include "platform/sql/lexer/Lexer.h"

namespace mavu::sql {

namespace {

constexpr std::string_view kViewNames[] = {"user_tab_columns", "all_tab_columns", "col", "user_synonyms"};

} // namespace

bool namesDictionaryView(std::string_view source, std::span<const Token> tokens) {
    // Only the word counts, not its role: a column called col gives true as well.
    for (const Token& t : tokens)
        if (t.kind == TokenKind::Identifier)
            for (const std::string_view name : kViewNames)
                if (isWord(source, t, name))
                    return true;
    return false;
}

} // namespace mavu::sql
