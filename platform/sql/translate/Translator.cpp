#include "platform/sql/translate/Translator.h"

#include <algorithm>
#include <charconv>
#include <span>
#include <string>
#include <string_view>

#include "platform/sql/SqlError.h"
#include "platform/sql/emit/PostgresEmitter.h"
#include "platform/sql/emit/SqliteEmitter.h"
#include "platform/sql/functions/Decimal.h"
#include "platform/sql/lexer/Lexer.h"
#include "platform/sql/parser/Parser.h"
#include "platform/sql/translate/DateTypes.h"
#include "platform/sql/translate/Passes.h"

namespace mavu::sql {

namespace {

constexpr size_t kMaxLiftedLiterals = 1000;

/// The statement's tokens without the End token and without trailing ';'.
std::span<const Token> withoutEnd(std::string_view source, std::span<const Token> tokens) {
    while (!tokens.empty() && (tokens.back().kind == TokenKind::End || isOperator(source, tokens.back(), ";")))
        tokens = tokens.first(tokens.size() - 1);
    return tokens;
}

/// What a token contributes to a shape key: its text, or a literal's marker.
std::string_view shapePiece(std::string_view source, const Token& t) {
    return t.isLiteral() ? t.literalMarker() : t.text(source);
}

/// The ordinals (1..literalCount) of the literals a translation does not print as parameters: it kept them in
/// its text, or left them out.
std::vector<int> keptOrdinals(const std::vector<bool>& lifted) {
    std::vector<int> kept;
    for (size_t n = 1; n < lifted.size(); ++n)
        if (!lifted[n])
            kept.push_back(static_cast<int>(n));
    return kept;
}

/// Which literals a SQLite translation prints as @N parameters, by ordinal. The translation's own text literals
/// never hold an '@' outside quotes.
std::vector<bool> liftedInText(std::string_view sqlite, int literalCount) {
    std::vector<bool> lifted(static_cast<size_t>(literalCount) + 1, false);
    char quote = 0;
    for (size_t i = 0; i < sqlite.size(); ++i) {
        const char c = sqlite[i];
        if (quote) {
            quote = c == quote ? 0 : quote; // a doubled quote closes and opens again
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '@') {
            int n = 0;
            while (i + 1 < sqlite.size() && sqlite[i + 1] >= '0' && sqlite[i + 1] <= '9' && n <= literalCount)
                n = n * 10 + (sqlite[++i] - '0');
            if (n >= 1 && n <= literalCount)
                lifted[static_cast<size_t>(n)] = true;
        }
    }
    return lifted;
}

/// Which literals a PostgreSQL translation prints as parameters, by ordinal: those its parameters name "@N".
std::vector<bool> liftedInParameters(const std::vector<std::string>& parameters, int literalCount) {
    std::vector<bool> lifted(static_cast<size_t>(literalCount) + 1, false);
    for (const std::string& p : parameters) {
        int n = 0;
        if (p.starts_with('@') && std::from_chars(p.data() + 1, p.data() + p.size(), n).ec == std::errc() && n >= 1 &&
            n <= literalCount)
            lifted[static_cast<size_t>(n)] = true;
    }
    return lifted;
}

/// The texts of the literal tokens at the ordinals, in order.
std::vector<std::string> literalTexts(std::string_view source, std::span<const Token> tokens,
                                      const std::vector<int>& ordinals) {
    std::vector<std::string> texts;
    int ordinal = 0;
    auto next = ordinals.begin();
    for (const Token& t : tokens) {
        if (next == ordinals.end())
            break;
        if (t.isLiteral() && ++ordinal == *next) {
            texts.emplace_back(t.text(source));
            ++next;
        }
    }
    return texts;
}

void translateRow(std::vector<ast::ExprPtr>& values, PassContext& ctx) {
    std::vector<ast::Expr*> row;
    for (ast::ExprPtr& v : values) {
        translateExpressionTree(v, ctx);
        row.push_back(v.get());
    }
    translateSequences(row, ctx);
}

/// For a number text out of a double's range: true when it is too large (false: too small, 0).
bool tooLarge(std::string_view text) {
    const size_t e = std::min(text.find_first_of("eE"), text.size());
    const std::string_view mantissa = text.substr(0, e);
    const size_t point = std::min(mantissa.find('.'), mantissa.size());
    const size_t first = mantissa.find_first_not_of("0.");
    if (first == std::string_view::npos)
        return false;
    // The power of ten of the first significant digit, then the exponent's.
    int64_t power = first < point ? int64_t(point - first) - 1 : -int64_t(first - point);
    if (e < text.size()) {
        std::string_view digits = text.substr(e + 1);
        const bool negative = !digits.empty() && digits.front() == '-';
        if (!digits.empty() && (digits.front() == '-' || digits.front() == '+'))
            digits.remove_prefix(1);
        int64_t exponent = 0;
        if (std::from_chars(digits.data(), digits.data() + digits.size(), exponent).ec != std::errc() ||
            exponent > (int64_t(1) << 40))
            return !negative; // an exponent this large decides alone
        power += negative ? -exponent : exponent;
    }
    return power > 0;
}

/// Raises Oracle's error for a number literal no number holds (lifted literals are checked again
/// as each is bound).
void checkNumberLiterals(std::string_view source, std::span<const Token> tokens) {
    for (const Token& t : tokens)
        if (t.kind == TokenKind::Number)
            numberLiteral(t.text(source));
}

} // namespace

namespace {

/// The text of a number literal that NUMBER holds and neither an integer nor a double shows with every
/// digit (exactTextOf); empty for any other. A literal of at most 15 characters has no more digits than a
/// double shows.
std::string exactText(std::string_view text) {
    if (text.size() <= kShortNumberLiteral)
        return {};
    const std::optional<Decimal> d = parseDecimal(text);
    return d ? exactTextOf(*d) : std::string();
}

} // namespace

NumberLiteral numberLiteral(std::string_view text) {
    // Up to 18 digits with or without a point: an integer, or digits over a power of ten, both
    // exact in a double when short enough, so that the one division rounds as parsing would.
    const char* p = text.data();
    const char* const end = p + text.size();
    uint64_t digits = 0;
    int count = 0;
    const auto readDigits = [&] {
        for (; p < end && static_cast<unsigned>(*p - '0') < 10 && count < 18; ++p, ++count)
            digits = digits * 10 + static_cast<uint64_t>(*p - '0');
    };
    readDigits();
    int fraction = -1;
    if (p < end && *p == '.') {
        const char* const point = ++p;
        readDigits();
        fraction = static_cast<int>(p - point);
    }
    const bool plain = p == end;
    static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8, 1e9,
                                              1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};
    if (plain && fraction < 0)
        return NumberLiteral{true, int64_t(digits), 0, {}};
    if (plain && digits < (uint64_t(1) << 53) && text.size() <= kShortNumberLiteral)
        return NumberLiteral{false, 0, double(digits) / kPowersOfTen[fraction], {}};
    int64_t i = 0;
    if (const auto r = std::from_chars(text.data(), end, i); r.ec == std::errc() && r.ptr == end)
        return NumberLiteral{true, i, 0, {}};
    double d = 0; // a number too small for a double is 0, as in Oracle
    if (std::from_chars(text.data(), end, d).ec == std::errc::result_out_of_range && tooLarge(text))
        throw SqlError(QStringLiteral("ORA-01426: numeric overflow"));
    return NumberLiteral{false, 0, d, exactText(text)};
}

bool isLiftedStatement(std::string_view source, std::span<const Token> tokens) {
    if (tokens.empty())
        return false;
    const Token& first = tokens[0];
    if (!isWord(source, first, "select") && !isWord(source, first, "with") && !isWord(source, first, "insert") &&
        !isWord(source, first, "update") && !isWord(source, first, "delete"))
        return false;
    // SQLite finds a named parameter by a search over the names before it: a text with very many
    // literals would take time in the square of their count to prepare, and is not one that repeats.
    size_t literals = 0;
    for (const Token& t : tokens)
        if (t.isLiteral() && ++literals > kMaxLiftedLiterals)
            return false;
    return true;
}

bool keepsLiterals(const Statement& statement, std::string_view source, std::span<const Token> literals) {
    if (statement.keptLiterals.empty())
        return true;
    int ordinal = 0;
    size_t next = 0;
    for (const Token& t : literals) {
        if (!t.isLiteral() || ++ordinal != statement.keptLiterals[next])
            continue;
        if (t.text(source) != statement.keptTexts[next])
            return false;
        if (++next == statement.keptLiterals.size())
            return true;
    }
    return false;
}

Shape shapeOf(std::string_view source, std::span<const Token> tokens) {
    tokens = withoutEnd(source, tokens);
    Shape shape;
    if (!isLiftedStatement(source, tokens)) {
        shape.key = std::string(source);
        return shape;
    }
    shape.lifted = true;
    shape.key.reserve(size_t(tokens.back().offset + tokens.back().length - tokens.front().offset) + tokens.size());
    for (const Token& t : tokens) {
        shape.key.push_back(' ');
        shape.key.append(shapePiece(source, t));
    }
    return shape;
}

bool hasShape(std::string_view key, std::string_view source, std::span<const Token> tokens) {
    tokens = withoutEnd(source, tokens);
    if (!isLiftedStatement(source, tokens))
        return false;
    size_t at = 0;
    for (const Token& t : tokens) {
        const std::string_view piece = shapePiece(source, t);
        if (key.size() - at < piece.size() + 1 || key[at] != ' ' || key.compare(at + 1, piece.size(), piece) != 0)
            return false;
        at += piece.size() + 1;
    }
    return at == key.size();
}

std::string keptShape(std::string_view key, const Statement& statement, std::string_view source,
                      std::span<const Token> tokens) {
    std::string kept(key);
    for (const std::string& text : literalTexts(source, tokens, statement.keptLiterals)) {
        kept.push_back('\x04');
        kept += text;
    }
    return kept;
}

Statement translateStatement(std::string_view source, std::span<const Token> tokens, const Catalog& catalog,
                             Dialect dialect, bool liftLiterals) {
    tokens = withoutEnd(source, tokens);
    checkNumberLiterals(source, tokens);
    const bool lift = liftLiterals && isLiftedStatement(source, tokens);
    Parser parser(source, tokens);
    ast::StatementNode node = parser.parseStatement();

    Statement out;
    // Selects, views and expressions name their unnamed columns as Oracle does; DML has no headings.
    const bool headings = !lift || std::holds_alternative<std::shared_ptr<ast::Select>>(node);
    PassContext ctx{source, catalog, out};
    if (auto* s = std::get_if<std::shared_ptr<ast::Select>>(&node)) {
        out.kind = StatementKind::Select;
        translateSelect(**s, ctx);
    } else if (auto* ins = std::get_if<ast::Insert>(&node)) {
        out.kind = StatementKind::Insert;
        translateRow(ins->values, ctx);
        if (ins->select)
            translateSelect(*ins->select, ctx);
    } else if (auto* upd = std::get_if<ast::Update>(&node)) {
        out.kind = StatementKind::Update;
        std::vector<ast::Expr*> row;
        for (ast::Assignment& a : upd->set) {
            translateExpressionTree(a.value, ctx);
            translateRownumCounter(a.value, ctx);
            row.push_back(a.value.get());
        }
        translateSequences(row, ctx);
        readSnapshotInSet(source, tokens, *upd);
        translateExpressionTree(upd->where, ctx);
        translateRownumCondition(upd->where, ctx);
    } else if (auto* del = std::get_if<ast::Delete>(&node)) {
        out.kind = StatementKind::Delete;
        translateExpressionTree(del->where, ctx);
        translateRownumCondition(del->where, ctx);
    } else if (auto* view = std::get_if<ast::CreateView>(&node)) {
        out.kind = StatementKind::Ddl;
        translateSelect(*view->select, ctx);
    } else if (std::holds_alternative<ast::Truncate>(node)) {
        out.kind = StatementKind::Truncate;
    } else {
        out.kind = StatementKind::Ddl;
    }
    typeDates(node, catalog, out);
    // What a statement stores is rounded after the typing, which sees the values as written.
    if (auto* ins = std::get_if<ast::Insert>(&node))
        roundStoredNumbers(*ins, ctx);
    else if (auto* upd = std::get_if<ast::Update>(&node))
        roundStoredNumbers(*upd, ctx);
    std::vector<bool> lifted;
    if (dialect == Dialect::Postgres) {
        PostgresEmitter emitter(source, catalog, lift);
        out.sqlite = emitter.statement(node);
        out.bindNames = emitter.bindNames();
        if (lift)
            lifted = liftedInParameters(out.bindNames, parser.literalCount());
    } else {
        out.sqlite = SqliteEmitter(source, catalog, lift, headings).statement(node);
        if (lift)
            lifted = liftedInText(out.sqlite, parser.literalCount());
    }
    if (lift) {
        out.liftedCount = parser.literalCount();
        out.keptLiterals = keptOrdinals(lifted);
        out.keptTexts = literalTexts(source, tokens, out.keptLiterals);
    }
    return out;
}

std::string translateExpression(std::string_view source, std::span<const Token> tokens, const Catalog& catalog) {
    tokens = withoutEnd(source, tokens);
    checkNumberLiterals(source, tokens);
    Parser parser(source, tokens);
    ast::ExprPtr e = parser.parseStandaloneExpression();
    Statement out;
    PassContext ctx{source, catalog, out};
    translateExpressionTree(e, ctx);
    return SqliteEmitter(source, catalog, false, true).expr(*e);
}

bool isBlock(std::string_view text) {
    // Most texts show by their first character that they are no block, without a token made.
    const size_t start = text.find_first_not_of(" \t\r\n\f\v");
    if (start != std::string_view::npos && std::string_view("bBdD-/").find(text[start]) == std::string_view::npos)
        return false;
    const Token first = Lexer(text).next();
    return isWord(text, first, "begin") || isWord(text, first, "declare");
}

} // namespace mavu::sql
