/*
 * Cuts script text into statements, both for a complete script and for text that arrives in
 * portions. The outer loop takes the stretch up to the next line holding only '/', and the inner
 * loop lexes that stretch and lets StatementEnds say which token ends a statement. The consumed
 * offset carries the progress: with atEnd false an unfinished tail is left beyond it, and the
 * caller has to offer that tail again with more text behind it.
 */
#include "platform/sql/ScriptStatements.h"

#include <algorithm>

#include "platform/sql/SqlError.h"
#include "platform/sql/engine/Tokens.h"
#include "platform/sql/lexer/Lexer.h"

namespace mavu::sql {

namespace {

/// A line holding only '/': where it begins and where the next line begins.
struct SlashLine {
    // npos here means that no such line was found.
    size_t begin = std::string_view::npos;
    size_t next = std::string_view::npos;
};

// Works on the raw text, line by line from an offset that must be the start of a line or of the
// rest of one. Blanks and a carriage return around the '/' are allowed, so " / " counts and "a /
// b" does not.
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

bool isLineCommand(std::string_view word, std::span<const std::string_view> lineCommands) {
    return std::any_of(lineCommands.begin(), lineCommands.end(), [&](std::string_view command) {
        // Only the script's letter is folded to lower case ('P' | 0x20 is 'p'), so the commands
        // passed in must be lower-case.
        return word.size() == command.size() &&
               std::equal(word.begin(), word.end(), command.begin(), [](char a, char b) { return (a | 0x20) == b; });
    });
}

} // namespace

// With "select 1; sel" and atEnd false, the first statement is returned and consumed is 10, the
// offset of "sel"; with atEnd true "sel" is returned as a statement as well.
ScriptStatements splitStatements(std::string_view script, bool atEnd, std::span<const std::string_view> lineCommands) {
    ScriptStatements out;
    LineCounter lines(script);
    while (out.consumed < script.size()) {
        const SlashLine slash = nextSlashLine(script, out.consumed);
        const bool slashed = slash.begin != std::string_view::npos;
        // Cut at the end only, never at the front, so that token offsets are also offsets into the
        // script, as the line counter needs.
        const std::string_view text = script.substr(0, slashed ? slash.begin : script.size());
        // Lexed a token at a time: the statements are views of the text, and no token is kept.
        Lexer lexer(text, out.consumed);
        StatementEnds ends(text);
        size_t begin = std::string_view::npos;   // where the statement not ended yet starts
        size_t lastEnd = std::string_view::npos; // where the last statement ended
        bool lexed = true;
        try {
            Token t;
            for (lexer.read(t); t.kind != TokenKind::End; lexer.read(t)) {
                const bool ending = ends.take(t);
                if (begin == std::string_view::npos) {
                    if (ending)
                        continue; // a ';' of its own
                    if (t.kind == TokenKind::Identifier && isLineCommand(t.text(text), lineCommands)) {
                        const size_t newline = text.find('\n', t.offset);
                        if (newline == std::string_view::npos && !atEnd && !slashed) {
                            begin = t.offset; // the line may go on
                            break;
                        }
                        const size_t end = newline == std::string_view::npos ? text.size() : newline;
                        std::string_view line = text.substr(t.offset, end - t.offset);
                        line = line.substr(0, line.find_last_not_of(" \t\r") + 1);
                        out.statements.push_back({line, lines.lineOf(t.offset)});
                        lastEnd = end;
                        // The rest of the line is skipped unlexed, so an apostrophe in it opens no
                        // quote. The end detector has already taken the command's word and
                        // therefore starts afresh.
                        lexer.seek(end);
                        ends = StatementEnds(text);
                        continue;
                    }
                    begin = t.offset;
                }
                if (ending) {
                    lastEnd = t.offset + t.length;
                    out.statements.push_back({text.substr(begin, lastEnd - begin), lines.lineOf(begin)});
                    begin = std::string_view::npos;
                }
            }
        } catch (const SqlError&) {
            lexed = false; // an unterminated quote or comment
        }
        // The start of what is left over: the open statement, or, when lexing failed outside one,
        // the first non-blank after the last statement. Otherwise nothing is left. A search that
        // finds nothing gives npos, which fails both tests below.
        size_t rest = text.size();
        if (begin != std::string_view::npos)
            rest = begin;
        else if (!lexed)
            rest = text.find_first_not_of(" \t\r\n", lastEnd != std::string_view::npos ? lastEnd : out.consumed);
        if (rest < text.size() && !slashed && !atEnd) {
            out.consumed = rest;
            return out;
        }
        // A '/' line or the end of the script closes a statement that has no terminator.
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
