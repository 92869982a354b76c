#include "platform/sql/engine/Tokens.h"

#include "platform/sql/lexer/Lexer.h"

namespace mavu::sql {

std::span<const Token> withoutEnd(std::span<const Token> tokens) {
    while (!tokens.empty() && tokens.back().kind == TokenKind::End)
        tokens = tokens.first(tokens.size() - 1);
    return tokens;
}

std::span<const Token> withoutTerminator(std::string_view source, std::span<const Token> tokens) {
    tokens = withoutEnd(tokens);
    if (!tokens.empty() && isOperator(source, tokens.back(), ";"))
        tokens = tokens.first(tokens.size() - 1);
    return tokens;
}

std::string_view textOf(std::string_view source, std::span<const Token> tokens) {
    if (tokens.empty())
        return {};
    const Token& last = tokens.back();
    return source.substr(tokens.front().offset, last.offset + last.length - tokens.front().offset);
}

std::vector<std::span<const Token>> splitScript(std::string_view source, std::span<const Token> tokens, bool* open) {
    tokens = withoutEnd(tokens);
    std::vector<std::span<const Token>> pieces;
    size_t start = 0;
    int depth = 0;          // open begin ... end and case ... end
    bool declaring = false; // in a block's declare section, whose ';' end declarations
    for (size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (t.kind == TokenKind::Identifier) {
            if (i == start && isWord(source, t, "declare")) {
                declaring = true;
            } else if (isWord(source, t, "begin")) {
                declaring = false;
                ++depth;
            } else if (isWord(source, t, "case")) {
                ++depth;
            } else if (isWord(source, t, "end")) {
                const Token* next = i + 1 < tokens.size() ? &tokens[i + 1] : nullptr;
                // "end if" and "end loop" close constructs that are not counted.
                if (next && (isWord(source, *next, "if") || isWord(source, *next, "loop"))) {
                    ++i;
                    continue;
                }
                if (next && isWord(source, *next, "case"))
                    ++i;
                if (depth > 0)
                    --depth;
            }
        } else if (depth == 0 && !declaring && isOperator(source, t, ";")) {
            if (i > start)
                pieces.push_back(tokens.subspan(start, i + 1 - start));
            start = i + 1;
        }
    }
    if (start < tokens.size())
        pieces.push_back(tokens.subspan(start));
    if (open)
        *open = start < tokens.size();
    return pieces;
}

} // namespace mavu::sql
