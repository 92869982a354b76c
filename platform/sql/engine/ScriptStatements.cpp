#include "platform/sql/ScriptStatements.h"

#include <algorithm>

#include "platform/sql/SqlError.h"
#include "platform/sql/engine/Tokens.h"
#include "platform/sql/lexer/Lexer.h"

namespace mavu::sql {

namespace {

/// A line holding only '/': where it begins and where the next line begins.
struct SlashLine {
    size_t begin = std::string_view::npos;
    size_t next = std::string_view::npos;
};

SlashLine nextSlashLine(std::string_view text, size_t from) {
    while (from < text.size()) {
        const size_t newline = text.find('\n', from);
        const size_t end = newline == std::string_view::npos ? text.size() : newline;
        const size_t next = newline == std::string_view::npos ? text.size() : newline + 1;
        std::string_view line = text.substr(from, end - from);
        const size_t first = line.find_first_not_of(" \t\r");
        const size_t last = line.find_last_not_of(" \t\r");
        if (first != std::string_view::npos && last == first && line[first] == '/')
            return {from, next};
        from = next;
    }
    return {};
}

/// Line numbers (1-based) of offsets met in ascending order.
class LineCounter {
public:
    explicit LineCounter(std::string_view text) : m_text(text) {}

    int lineOf(size_t offset) {
        m_line += int(std::count(m_text.begin() + long(m_at), m_text.begin() + long(offset), '\n'));
        m_at = offset;
        return m_line;
    }

private:
    std::string_view m_text;
    size_t m_at = 0;
    int m_line = 1;
};

/// The tokens of `text` from `from` up to the first the lexer cannot read (an unterminated quote or
/// comment), End excluded; `complete` tells whether the lexer read to the end.
std::vector<Token> tokensFrom(std::string_view text, size_t from, bool& complete) {
    std::vector<Token> tokens;
    Lexer lexer(text, from);
    complete = true;
    try {
        for (lexer.read(tokens.emplace_back()); tokens.back().kind != TokenKind::End;
             lexer.read(tokens.emplace_back())) {
        }
    } catch (const SqlError&) {
        complete = false;
    }
    tokens.pop_back();
    return tokens;
}

} // namespace

ScriptStatements splitStatements(std::string_view script, bool atEnd) {
    ScriptStatements out;
    LineCounter lines(script);
    while (out.consumed < script.size()) {
        const SlashLine slash = nextSlashLine(script, out.consumed);
        const bool slashed = slash.begin != std::string_view::npos;
        const std::string_view text = script.substr(0, slashed ? slash.begin : script.size());
        bool lexed = false;
        bool open = false;
        const std::vector<Token> tokens = tokensFrom(text, out.consumed, lexed);
        const std::vector<std::span<const Token>> pieces = splitScript(text, tokens, &open);
        const size_t complete = pieces.size() - (open ? 1 : 0);
        for (size_t i = 0; i < complete; ++i)
            out.statements.push_back({textOf(text, pieces[i]), lines.lineOf(pieces[i].front().offset)});
        // Where the statement not ended by a ';' starts, if there is one.
        size_t rest = text.size();
        if (open) {
            rest = pieces.back().front().offset;
        } else if (!lexed) {
            const Token* last = complete ? &pieces.back().back() : nullptr;
            rest = text.find_first_not_of(" \t\r\n", last ? last->offset + last->length : out.consumed);
        }
        if (rest < text.size() && !slashed && !atEnd) {
            out.consumed = rest;
            return out;
        }
        if (rest < text.size()) {
            std::string_view statement = text.substr(rest);
            statement = statement.substr(0, statement.find_last_not_of(" \t\r\n") + 1);
            out.statements.push_back({statement, lines.lineOf(rest)});
        }
        out.consumed = slashed ? slash.next : script.size();
    }
    return out;
}

} // namespace mavu::sql
