// PL/SQL anonymous blocks as the module writes them: statements, procedure calls, commit,
// rollback and one "when others" handler. Anything else of PL/SQL is refused.
#include <cstring>

#include "platform/sql/lexer/Lexer.h"
#include "platform/sql/parser/Nesting.h"
#include "platform/sql/translate/Translator.h"

namespace mavu::sql {

namespace {

class BlockParser {
public:
    BlockParser(std::string_view source, BlockVisitor& visitor)
        : m_source(source), m_tokens(source), m_visitor(visitor) {}

    void parse() {
        parseBlock();
        while (isOp(";"))
            m_tokens.advance();
        if (peek().kind != TokenKind::End)
            unsupported("text after the block's end");
    }

private:
    const Token& peek(size_t ahead = 0) { return m_tokens.peek(ahead); }
    bool is(std::string_view word, size_t ahead = 0) { return isWord(m_source, peek(ahead), word); }
    bool isOp(std::string_view op) { return isOperator(m_source, peek(), op); }
    bool accept(std::string_view word) {
        if (!is(word))
            return false;
        m_tokens.advance();
        return true;
    }
    void expect(std::string_view word) {
        if (!accept(word))
            unsupported(peek().kind == TokenKind::End ? "block without " + std::string(word)
                                                      : "PL/SQL where " + std::string(word) + " was expected");
    }

    [[noreturn]] void unsupported(const std::string& construct) { unsupportedNear(m_source, peek().offset, construct); }

    /// [declare ...] begin ... [exception when others then ...] end [label]
    void parseBlock() {
        const Nesting nesting(m_depth, m_source, peek().offset);
        if (accept("declare"))
            skipDeclarations();
        expect("begin");
        m_visitor.beginBlock();
        steps();
        if (accept("exception")) {
            expect("when");
            if (!accept("others"))
                unsupported("exception handler other than WHEN OTHERS");
            expect("then");
            m_visitor.beginHandler();
            steps();
            if (is("when"))
                unsupported("a second exception handler");
        }
        expect("end");
        if (peek().kind == TokenKind::Identifier && !is("end") && !is("begin") && !is("declare") &&
            !isOperator(m_source, peek(1), "("))
            m_tokens.advance(); // end <label>
        m_visitor.endBlock();
    }

    /// Declarations are accepted as long as they are plain variables (the module declares
    /// one it never uses).
    void skipDeclarations() {
        while (peek().kind != TokenKind::End && !is("begin")) {
            if (is("cursor") || is("procedure") || is("function") || is("type") || is("pragma"))
                unsupported("DECLARE " + lowerAscii(peek().text(m_source)));
            m_tokens.advance();
        }
    }

    /// The tokens up to the next ';' at parenthesis depth 0; valid until the next token is read.
    std::span<const Token> untilSemicolon() {
        const size_t from = m_tokens.position();
        int depth = 0;
        while (peek().kind != TokenKind::End) {
            if (peek().kind == TokenKind::Operator) {
                const std::string_view op = peek().text(m_source);
                if (op == "(")
                    ++depth;
                else if (op == ")")
                    --depth;
                else if (op == ";" && depth == 0)
                    break;
            }
            m_tokens.advance();
        }
        if (peek().kind == TokenKind::End)
            unsupported("statement without ';'");
        const std::span<const Token> stmt = m_tokens.since(from);
        m_semicolon = peek().offset;
        m_tokens.advance();
        return stmt;
    }

    void steps() {
        for (;;) {
            // The steps before this one are done with: only the tokens of one step are kept.
            m_tokens.drop();
            if (peek().kind == TokenKind::End || is("exception") || is("end")) {
                m_last.valid = false; // what follows is in another list of steps
                return;
            }
            if (isOp(";"))
                m_tokens.advance();
            else if (!repeatsLast())
                step();
        }
    }

    /// A statement that is the last one's text but for its literals: only its literals are
    /// lexed (each as the lexer reads it from there), the text around them is compared.
    bool repeatsLast() {
        if (!m_last.valid)
            return false;
        const auto startClass = [](char c) { return c == '\'' ? 1 : c == '.' ? 2 : c >= '0' && c <= '9' ? 3 : 0; };
        m_literals.clear();
        size_t at = peek().offset;
        size_t before = m_last.from; // where the last statement's text around the next literal starts
        const auto sameText = [&](size_t to) {
            const size_t n = to - before;
            if (m_source.size() - at < n)
                return false;
            const char* here = m_source.data() + at;
            const char* there = m_source.data() + before;
            if (n > 8) {
                if (std::memcmp(here, there, n) != 0)
                    return false;
            } else {
                // Mostly ", " between values: compared in place rather than by a call.
                for (size_t i = 0; i < n; ++i)
                    if (here[i] != there[i])
                        return false;
            }
            at += n;
            return true;
        };
        for (const Token& literal : m_last.literals) {
            if (!sameText(literal.offset) || at >= m_source.size() ||
                startClass(m_source[at]) != startClass(m_source[literal.offset]))
                return false;
            Token& t = m_literals.emplace_back(); // lexed in place: copying a token just made stalls
            Lexer(m_source, at).read(t);
            if (t.kind != literal.kind)
                return false;
            at = t.offset + t.length;
            before = literal.offset + literal.length;
        }
        if (!sameText(m_last.to) || !m_visitor.repeatStatement(m_literals))
            return false;
        m_tokens.skipTo(at);
        return true;
    }

    void step() {
        m_last.valid = false;
        const std::string first = lowerAscii(peek().text(m_source));
        if (first == "commit" || first == "rollback" || first == "null" || first == "raise") {
            const std::span<const Token> tokens = untilSemicolon();
            const bool work = tokens.size() == 2 && isWord(m_source, tokens[1], "work");
            if (tokens.size() != 1 && !(work && first != "null" && first != "raise"))
                unsupported(first == "raise" ? "RAISE of a named exception" : std::string(first) + " with options");
            m_visitor.control(first == "commit"     ? BlockVisitor::Control::Commit
                              : first == "rollback" ? BlockVisitor::Control::Rollback
                              : first == "null"     ? BlockVisitor::Control::Null
                                                    : BlockVisitor::Control::Raise);
            return;
        }
        if (first == "select" || first == "insert" || first == "update" || first == "delete" || first == "with" ||
            first == "truncate" || first == "merge") {
            const std::span<const Token> tokens = untilSemicolon();
            m_visitor.statement(tokens);
            if (isLiftedStatement(m_source, tokens))
                remember(tokens);
            return;
        }
        if (first == "begin" || first == "declare") {
            parseBlock();
            if (!isOp(";"))
                unsupported("nested block without ';'");
            m_tokens.advance();
            return;
        }
        if (first == "if" || first == "loop" || first == "for" || first == "while" || first == "goto" ||
            first == "exit" || first == "execute" || first == "open" || first == "fetch" || first == "close" ||
            first == "case" || first == "return")
            unsupported("PL/SQL " + first);
        if (peek().kind != TokenKind::Identifier)
            unsupported("PL/SQL statement");
        call();
    }

    void call() {
        const std::span<const Token> tokens = untilSemicolon();
        size_t i = 0;
        std::string procedure = lowerAscii(tokens[i++].text(m_source));
        while (i + 1 < tokens.size() && isOperator(m_source, tokens[i], ".") &&
               tokens[i + 1].kind == TokenKind::Identifier) {
            procedure.append(1, '.').append(lowerAscii(tokens[i + 1].text(m_source)));
            i += 2;
        }
        std::vector<std::span<const Token>> arguments;
        if (i == tokens.size()) {
            m_visitor.call(procedure, arguments); // a call without parentheses
            return;
        }
        if (isOperator(m_source, tokens[i], ":="))
            unsupported("PL/SQL assignment");
        if (!isOperator(m_source, tokens[i], "(") || !isOperator(m_source, tokens.back(), ")"))
            unsupported("PL/SQL statement");
        const std::span<const Token> inner = tokens.subspan(i + 1, tokens.size() - i - 2);
        size_t from = 0;
        int depth = 0;
        for (size_t k = 0; k <= inner.size(); ++k) {
            const bool atEnd = k == inner.size();
            if (!atEnd && inner[k].kind == TokenKind::Operator) {
                const std::string_view op = inner[k].text(m_source);
                if (op == "(")
                    ++depth;
                else if (op == ")")
                    --depth;
            }
            if (atEnd || (depth == 0 && isOperator(m_source, inner[k], ","))) {
                if (k > from)
                    arguments.push_back(inner.subspan(from, k - from));
                else if (!inner.empty())
                    unsupported("empty procedure argument");
                from = k + 1;
            }
        }
        m_visitor.call(procedure, arguments);
    }

    void remember(std::span<const Token> tokens) {
        m_last.valid = true;
        m_last.from = tokens.front().offset;
        m_last.to = m_semicolon + 1;
        m_last.literals.clear();
        appendLiterals(tokens, m_last.literals);
    }

    std::string_view m_source;
    TokenStream m_tokens;
    BlockVisitor& m_visitor;
    size_t m_semicolon = 0; ///< where the ';' of the last statement read is
    /// The last step when it was a statement whose literals are lifted: its text with the ';'.
    struct {
        bool valid = false;
        size_t from = 0;
        size_t to = 0;
        std::vector<Token> literals;
    } m_last;
    std::vector<Token> m_literals; ///< of the statement being compared with it
    int m_depth = 0;               ///< blocks open around the current token
};

} // namespace

void parseBlock(std::string_view source, BlockVisitor& visitor) {
    BlockParser(source, visitor).parse();
}

} // namespace mavu::sql
