// PL/SQL anonymous blocks as the module writes them: statements, procedure calls, commit,
// rollback and one "when others" handler. Anything else of PL/SQL is refused.
#include "platform/sql/SqlError.h"
#include "platform/sql/emit/Emitter.h"
#include "platform/sql/lexer/Lexer.h"
#include "platform/sql/translate/Translator.h"

namespace mavu::sql {

namespace {

class BlockParser {
public:
    BlockParser(std::string_view source, std::span<const Token> tokens) : m_source(source), m_tokens(tokens) {}

    Block parse() {
        Block block = parseBlock();
        while (isOp(";"))
            ++m_pos;
        if (peek().kind != TokenKind::End)
            unsupported("text after the block's end");
        return block;
    }

private:
    const Token& peek(size_t ahead = 0) const {
        static const Token end{TokenKind::End, 0, 0};
        return m_pos + ahead < m_tokens.size() ? m_tokens[m_pos + ahead] : end;
    }
    bool is(std::string_view word, size_t ahead = 0) const { return isWord(m_source, peek(ahead), word); }
    bool isOp(std::string_view op) const {
        return peek().kind == TokenKind::Operator && peek().text(m_source) == op;
    }
    bool accept(std::string_view word) {
        if (!is(word))
            return false;
        ++m_pos;
        return true;
    }
    void expect(std::string_view word) {
        if (!accept(word))
            unsupported(peek().kind == TokenKind::End ? "block without " + std::string(word)
                                                      : "PL/SQL where " + std::string(word) + " was expected");
    }

    [[noreturn]] void unsupported(const std::string& construct) const {
        const size_t from = std::min<size_t>(peek().offset, m_source.size());
        const size_t len = std::min<size_t>(60, m_source.size() - from);
        throw UnsupportedSql(QStringLiteral("unsupported SQL construct %1 near \"%2\"")
                                 .arg(QString::fromStdString(construct),
                                      QString::fromUtf8(m_source.data() + from, qsizetype(len))));
    }

    /// [declare ...] begin ... [exception when others then ...] end [label]
    Block parseBlock() {
        Block block;
        if (accept("declare"))
            skipDeclarations();
        expect("begin");
        block.body = steps();
        if (accept("exception")) {
            expect("when");
            if (!accept("others"))
                unsupported("exception handler other than WHEN OTHERS");
            expect("then");
            block.hasHandler = true;
            block.handler = steps();
            if (is("when"))
                unsupported("a second exception handler");
        }
        expect("end");
        if (peek().kind == TokenKind::Identifier && !is("end") && !is("begin") && !is("declare") &&
            !(peek(1).kind == TokenKind::Operator && peek(1).text(m_source) == "("))
            ++m_pos;  // end <label>
        return block;
    }

    /// Declarations are accepted as long as they are plain variables (the module declares
    /// one it never uses).
    void skipDeclarations() {
        while (peek().kind != TokenKind::End && !is("begin")) {
            if (is("cursor") || is("procedure") || is("function") || is("type") || is("pragma"))
                unsupported("DECLARE " + lowerAscii(peek().text(m_source)));
            ++m_pos;
        }
    }

    /// The tokens up to the next ';' at parenthesis depth 0.
    std::span<const Token> untilSemicolon() {
        const size_t from = m_pos;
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
            ++m_pos;
        }
        if (peek().kind == TokenKind::End)
            unsupported("statement without ';'");
        std::span<const Token> stmt = m_tokens.subspan(from, m_pos - from);
        ++m_pos;  // ;
        return stmt;
    }

    std::vector<BlockStep> steps() {
        std::vector<BlockStep> out;
        while (peek().kind != TokenKind::End && !is("exception") && !is("end")) {
            if (isOp(";")) {
                ++m_pos;
                continue;
            }
            out.push_back(step());
        }
        return out;
    }

    BlockStep step() {
        BlockStep s;
        const std::string first = lowerAscii(peek().text(m_source));
        if (first == "commit" || first == "rollback" || first == "null" || first == "raise") {
            const std::span<const Token> tokens = untilSemicolon();
            const bool work = tokens.size() == 2 && isWord(m_source, tokens[1], "work");
            if (tokens.size() != 1 && !(work && first != "null" && first != "raise"))
                unsupported(first == "raise" ? "RAISE of a named exception" : std::string(first) + " with options");
            s.kind = first == "commit"     ? BlockStep::Kind::Commit
                     : first == "rollback" ? BlockStep::Kind::Rollback
                     : first == "null"     ? BlockStep::Kind::Null
                                           : BlockStep::Kind::Raise;
            return s;
        }
        if (first == "select" || first == "insert" || first == "update" || first == "delete" || first == "with" ||
            first == "truncate" || first == "merge") {
            s.kind = BlockStep::Kind::Statement;
            s.tokens = untilSemicolon();
            return s;
        }
        if (first == "begin" || first == "declare") {
            s.kind = BlockStep::Kind::Block;
            s.block = std::make_shared<Block>(parseBlock());
            if (!isOp(";"))
                unsupported("nested block without ';'");
            ++m_pos;
            return s;
        }
        if (first == "if" || first == "loop" || first == "for" ||
            first == "while" || first == "goto" || first == "exit" || first == "execute" || first == "open" ||
            first == "fetch" || first == "close" || first == "case" || first == "return")
            unsupported("PL/SQL " + first);
        if (peek().kind != TokenKind::Identifier)
            unsupported("PL/SQL statement");
        return call();
    }

    BlockStep call() {
        BlockStep s;
        s.kind = BlockStep::Kind::Call;
        const std::span<const Token> tokens = untilSemicolon();
        size_t i = 0;
        s.procedure = lowerAscii(tokens[i++].text(m_source));
        while (i + 1 < tokens.size() && tokens[i].kind == TokenKind::Operator && tokens[i].text(m_source) == "." &&
               tokens[i + 1].kind == TokenKind::Identifier) {
            s.procedure += "." + lowerAscii(tokens[i + 1].text(m_source));
            i += 2;
        }
        if (i == tokens.size())
            return s;  // a call without parentheses
        if (tokens[i].kind == TokenKind::Operator && tokens[i].text(m_source) == ":=")
            unsupported("PL/SQL assignment");
        if (!(tokens[i].kind == TokenKind::Operator && tokens[i].text(m_source) == "(") ||
            !(tokens.back().kind == TokenKind::Operator && tokens.back().text(m_source) == ")"))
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
            if (atEnd || (depth == 0 && inner[k].kind == TokenKind::Operator && inner[k].text(m_source) == ",")) {
                if (k > from)
                    s.arguments.push_back(inner.subspan(from, k - from));
                else if (!inner.empty())
                    unsupported("empty procedure argument");
                from = k + 1;
            }
        }
        return s;
    }

    std::string_view m_source;
    std::span<const Token> m_tokens;
    size_t m_pos = 0;
};

}  // namespace

Block parseBlock(std::string_view source, std::span<const Token> tokens) {
    return BlockParser(source, tokens).parse();
}

}  // namespace mavu::sql
