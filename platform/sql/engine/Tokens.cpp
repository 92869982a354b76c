/*
 * Trims token lists and cuts a script into statements, handing out views, so the source and the
 * tokens must outlive the results. The splitter feeds each token in order to a state machine that
 * counts open begin and case blocks. An end takes effect only when the token after it arrives.
 */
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
    // Drops one ';' at most, so "a;;" keeps its first.
    if (!tokens.empty() && isOperator(source, tokens.back(), ";"))
        tokens = tokens.first(tokens.size() - 1);
    return tokens;
}

std::string_view textOf(std::string_view source, std::span<const Token> tokens) {
    if (tokens.empty())
        return {};
    const Token& last = tokens.back();
    // Spacing and comments between the tokens are included: offsets 4 to 10 with a last length of
    // 3 give substr(4, 9).
    return source.substr(tokens.front().offset, last.offset + last.length - tokens.front().offset);
}

bool StatementEnds::take(const Token& t) {
    const bool first = m_atStart;
    m_atStart = false;
    const bool word = t.kind == TokenKind::Identifier;
    // Closing the block before looking at the token itself lets the last ';' of "begin a; end;"
    // see depth 0 and end the statement.
    if (m_afterEnd) {
        m_afterEnd = false;
        // "end if" and "end loop" close constructs that are not counted.
        if (word && (isWord(m_source, t, "if") || isWord(m_source, t, "loop")))
            return false;
        if (m_depth > 0)
            --m_depth;
        // The case of "end case" must not be counted as a new one below.
        if (word && isWord(m_source, t, "case"))
            return false;
    }
    if (word) {
        if (first && isWord(m_source, t, "declare")) {
            m_declaring = true;
        } else if (isWord(m_source, t, "begin")) {
            m_declaring = false;
            ++m_depth;
        } else if (isWord(m_source, t, "case")) {
            ++m_depth;
        } else if (isWord(m_source, t, "end")) {
            m_afterEnd = true;
        }
        return false;
    }
    if (m_depth == 0 && !m_declaring && isOperator(m_source, t, ";")) {
        m_atStart = true;
        return true;
    }
    return false;
}

std::vector<std::span<const Token>> splitScript(std::string_view source, std::span<const Token> tokens, bool* open) {
    tokens = withoutEnd(tokens);
    std::vector<std::span<const Token>> pieces;
    StatementEnds ends(source);
    size_t start = 0;
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (!ends.take(tokens[i]))
            continue;
        // A lone ';' is dropped: "a;;b" gives "a;" and "b".
        if (i > start)
            pieces.push_back(tokens.subspan(start, i + 1 - start));
        start = i + 1;
    }
    if (start < tokens.size())
        pieces.push_back(tokens.subspan(start));
    if (open)
        *open = start < tokens.size();
    return pieces;
}

} // namespace mavu::sql
