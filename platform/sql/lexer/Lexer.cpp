/*
 * Cuts Oracle SQL text into tokens and recognises statements that differ only in their literals.
 * Lexer::read makes the tokens, guided by a table of byte classes; tokenize runs it to the end,
 * while TokenStream runs it on demand and keeps a window of tokens. scanLiterals walks a text for
 * its literals alone and builds a mask, which LiteralMask cuts into pieces to match later texts.
 * These paths share the number and quote helpers and must agree on where a literal begins and
 * ends, so a change to the token rules concerns all of them. Tokens hold offsets, so reading one
 * needs its source text.
 */
#include "platform/sql/lexer/Lexer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "platform/sql/SqlError.h"

namespace mavu::sql {

namespace {

// Flags, since a byte can be in several classes: a letter is WordStart and WordChar, a digit is
// Digit and WordChar, while $ and # are WordChar alone. So a1$ is one word, but no word begins
// with 1 or $. Bytes from 0x80 up count as letters, which keeps UTF-8 names whole.
enum CharClass : uint8_t { WordStart = 1, WordChar = 2, Digit = 4, Blank = 8, Operator = 16 };

constexpr std::array<uint8_t, 256> makeClasses() {
    std::array<uint8_t, 256> t{};
    for (int c = 0; c < 256; ++c) {
        const bool start = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c >= 0x80;
        const bool digit = c >= '0' && c <= '9';
        const bool blank = c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
        // The operators' characters that start nothing else ('.', ':', '-' and '/' may).
        const bool op = std::string_view("=<>+*(),;?%|!^").find(char(c)) != std::string_view::npos;
        t[size_t(c)] = uint8_t((start ? WordStart | WordChar : 0) | (digit ? Digit | WordChar : 0) |
                               (c == '$' || c == '#' ? WordChar : 0) | (blank ? Blank : 0) | (op ? Operator : 0));
    }
    return t;
}

constexpr std::array<uint8_t, 256> kClasses = makeClasses();

bool isWordStart(unsigned char c) {
    return kClasses[c] & WordStart;
}

bool isWordChar(unsigned char c) {
    return kClasses[c] & WordChar;
}

bool isDigit(unsigned char c) {
    return kClasses[c] & Digit;
}

bool isBlank(unsigned char c) {
    return kClasses[c] & Blank;
}

/// A number starts at `i`: a digit, or a point before one.
bool startsNumber(std::string_view text, size_t i) {
    return isDigit(static_cast<unsigned char>(text[i])) ||
           (text[i] == '.' && i + 1 < text.size() && isDigit(static_cast<unsigned char>(text[i + 1])));
}

/// Where the number starting at `i` ends: digits, a point not before another, digits, an exponent.
size_t numberEnd(std::string_view text, size_t i) {
    const size_t n = text.size();
    const auto digitsFrom = [&text, n](size_t k) {
        while (k < n && isDigit(static_cast<unsigned char>(text[k])))
            ++k;
        return k;
    };
    i = digitsFrom(i);
    // In 1..10 the number is just 1: a point followed by another belongs to the range, not to the
    // number.
    if (i < n && text[i] == '.' && !(i + 1 < n && text[i + 1] == '.'))
        i = digitsFrom(i + 1);
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        // A separate index looks ahead, so that an e without digits after it is left outside the
        // number: 1e+ ends after the 1.
        size_t j = i + 1;
        if (j < n && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < n && isDigit(static_cast<unsigned char>(text[j])))
            i = digitsFrom(j);
    }
    return i;
}

/// Where the quoted text whose quote is at `i` ends ('' inside doubles a quote); npos when it does not.
size_t quotedTextEnd(std::string_view text, size_t i) {
    // The result is one past the closing quote. For 'it''s' the search stops at the first inner
    // quote, sees a second one, steps over both and goes on to the last.
    for (++i;;) {
        const size_t quote = text.find('\'', i);
        if (quote == std::string_view::npos)
            return quote;
        i = quote + 1;
        if (i >= text.size() || text[i] != '\'')
            return i;
        ++i;
    }
}

[[noreturn]] void fail(std::string_view text, size_t at, const char* what) {
    failNear(text, at, "SQL: ", what, 40);
}

} // namespace

void Lexer::read(Token& out) {
    const std::string_view text = m_text;
    const size_t n = text.size();
    size_t i = m_pos; // a local, not the member: the loads of text's bytes could alias it
    // Ends the token at i, so i must already be past it when this is called. m_pos moves only
    // here; a read that raises leaves it where it was.
    auto token = [&](TokenKind k, size_t from) {
        m_pos = i;
        out.kind = k;
        out.offset = static_cast<uint32_t>(from);
        out.length = static_cast<uint32_t>(i - from);
    };
    while (i < n) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (isBlank(c)) {
            ++i;
            continue;
        }
        if (c == '-' && i + 1 < n && text[i + 1] == '-') {
            while (i < n && text[i] != '\n')
                ++i;
            continue;
        }
        if (c == '/' && i + 1 < n && text[i + 1] == '*') {
            const size_t end = text.find("*/", i + 2);
            if (end == std::string_view::npos)
                fail(text, i, "unterminated comment");
            i = end + 2;
            continue;
        }
        const size_t from = i;
        if (isWordStart(c)) {
            while (i < n && isWordChar(static_cast<unsigned char>(text[i])))
                ++i;
            return token(TokenKind::Identifier, from);
        }
        // Comes after the word test, so the 1 in t1 stays in the word, and before the operators,
        // so .5 is a number and not a point.
        if (startsNumber(text, i)) {
            i = numberEnd(text, i);
            return token(TokenKind::Number, from);
        }
        if (c == '\'') {
            i = quotedTextEnd(text, i);
            if (i == std::string_view::npos)
                fail(text, from, "unterminated quoted text");
            return token(TokenKind::String, from);
        }
        if (c == '"') {
            const size_t end = text.find('"', i + 1);
            if (end == std::string_view::npos)
                fail(text, i, "unterminated quoted name");
            i = end + 1;
            return token(TokenKind::QuotedIdentifier, from);
        }
        // Any word character may follow the colon, so :1 is a bind as well as :name, while := goes
        // on to the operators below.
        if (c == ':' && i + 1 < n && (isWordChar(static_cast<unsigned char>(text[i + 1])))) {
            ++i;
            while (i < n && isWordChar(static_cast<unsigned char>(text[i])))
                ++i;
            return token(TokenKind::Bind, from);
        }
        if (c == '(' && i + 2 < n) {
            // "(+)" with optional blanks inside is Oracle's outer-join mark.
            size_t j = i + 1;
            while (j < n && (text[j] == ' ' || text[j] == '\t'))
                ++j;
            if (j < n && text[j] == '+') {
                // i has not moved yet: if no closing parenthesis follows, as in (+1), the opening
                // one is read below as an operator of its own.
                size_t k = j + 1;
                while (k < n && (text[k] == ' ' || text[k] == '\t'))
                    ++k;
                if (k < n && text[k] == ')') {
                    i = k + 1;
                    return token(TokenKind::Operator, from);
                }
            }
        }
        // Pairs are tried before single characters, or <= would split. A pair not listed here,
        // such as =>, comes out as two tokens, and a lone |, !, ^ or : is refused by the switch.
        if (i + 1 < n) {
            const char d = text[i + 1];
            if ((c == '|' && d == '|') || (c == '<' && (d == '=' || d == '>')) || (c == '>' && d == '=') ||
                (c == '!' && d == '=') || (c == '^' && d == '=') || (c == ':' && d == '=')) {
                i += 2;
                return token(TokenKind::Operator, from);
            }
        }
        switch (c) {
        case '=':
        case '<':
        case '>':
        case '+':
        case '-':
        case '*':
        case '/':
        case '(':
        case ')':
        case ',':
        case ';':
        case '.':
        case '?':
        case '%':
            ++i;
            return token(TokenKind::Operator, from);
        default:
            fail(text, i, "unexpected character");
        }
    }
    return token(TokenKind::End, n);
}

std::vector<Token> tokenize(std::string_view text) {
    std::vector<Token> out;
    out.reserve(text.size() / 3 + 2);
    Lexer lexer(text);
    do
        lexer.read(out.emplace_back());
    while (out.back().kind != TokenKind::End);
    return out;
}

// Copies text to the mask in runs: each literal appends what precedes it and then its marker, and
// the tail follows at the end. For a = 5 and b = 6 the mask has a marker byte in place of each
// number. Unlike Lexer::read it returns false where it cannot go on, and the outputs may then be
// partly filled.
bool scanLiterals(std::string_view text, std::string& mask, std::vector<Token>& literals) {
    const size_t n = text.size();
    mask.clear();
    mask.reserve(n);
    literals.clear();
    size_t copied = 0; // the text before it is in the mask
    size_t i = 0;
    const auto literal = [&](TokenKind kind, size_t from) {
        const Token& t =
            literals.emplace_back(Token{kind, static_cast<uint32_t>(from), static_cast<uint32_t>(i - from)});
        mask.append(text.data() + copied, from - copied);
        mask.append(t.literalMarker());
        copied = i;
    };
    while (i < n) {
        const auto c = static_cast<unsigned char>(text[i]);
        const uint8_t kind = kClasses[c];
        const size_t from = i;
        // Taking the whole word at once keeps the digits of a name such as t1 from being read as a
        // literal.
        if (kind & WordStart) {
            do
                ++i;
            while (i < n && isWordChar(static_cast<unsigned char>(text[i])));
        } else if (kind & (Blank | Operator)) {
            ++i;
        } else if (startsNumber(text, i)) {
            i = numberEnd(text, i);
            literal(TokenKind::Number, from);
        } else if (c == '\'') {
            i = quotedTextEnd(text, i);
            if (i == std::string_view::npos)
                return false;
            literal(TokenKind::String, from);
        } else if (c == ':' || c == '.' || c == '-' || c == '/') {
            if (i + 1 < n && ((c == '-' && text[i + 1] == '-') || (c == '/' && text[i + 1] == '*')))
                return false; // a comment
            ++i;
            // A bind's name; a point before a digit started a number above.
            if (c == ':')
                while (i < n && isWordChar(static_cast<unsigned char>(text[i])))
                    ++i;
        } else {
            return false; // '"' of a quoted name, or what the lexer refuses
        }
    }
    mask.append(text.data() + copied, n - copied);
    return !literals.empty();
}

// Cuts the mask at its markers. The mask of a=5; gives a piece of 2 bytes with the number's marker
// and a last piece of 1 byte with marker 0. The last piece is added even when empty, because
// matches ends on it.
void LiteralMask::assign(std::string_view mask) {
    m_mask.assign(mask);
    m_pieces.clear();
    size_t from = 0;
    for (size_t i = 0; i < mask.size(); ++i) {
        // The markers are the bytes 1, 2, 3 and 5; scanLiterals refuses a text with 0 or 4 outside a literal.
        if (static_cast<unsigned char>(mask[i]) > 5)
            continue;
        m_pieces.push_back(Piece{uint32_t(from), uint32_t(i - from), mask[i]});
        from = i + 1;
    }
    m_pieces.push_back(Piece{uint32_t(from), uint32_t(mask.size() - from), 0});
}

bool LiteralMask::matches(std::string_view text, std::vector<Token>& literals) const {
    // Between the literals the text is the mask's, so scanning it would go as the mask's scan went; a
    // literal is read where the mask has one, by the rules scanLiterals reads it with.
    literals.clear();
    const size_t n = text.size();
    size_t i = 0;
    for (const Piece& piece : m_pieces) {
        // The length is compared first so that memcmp stays within the text.
        if (n - i < piece.length || std::memcmp(text.data() + i, m_mask.data() + piece.from, piece.length) != 0)
            return false;
        i += piece.length;
        if (piece.marker == 0)
            return i == n;
        if (i == n)
            return false;
        const size_t from = i;
        TokenKind kind = TokenKind::String;
        // A digit straight after a word character is refused: the mask of t.5 is t and a number
        // marker, and t1 begins with the same run, but its 1 is part of the name. A point ends the
        // word, so .5 is still accepted there.
        if (text[i] == '\'') {
            i = quotedTextEnd(text, i);
            if (i == std::string_view::npos)
                return false;
        } else if (startsNumber(text, i) &&
                   (i == 0 || !isWordChar(static_cast<unsigned char>(text[i - 1])) || text[i] == '.')) {
            kind = TokenKind::Number; // a digit after a word's character would belong to the word
            i = numberEnd(text, i);
        } else {
            return false;
        }
        const Token& t = literals.emplace_back(Token{kind, uint32_t(from), uint32_t(i - from)});
        // The kinds of literal have different markers, so a number where the mask has a quoted
        // text is no match.
        if (t.literalMarker().front() != piece.marker)
            return false;
    }
    // Reached only when there are no pieces, that is before assign; otherwise the last piece has
    // returned.
    return false;
}

// Lexes until the wanted token is in the window. End is not read again once it is the last token
// there; it answers for every place beyond. The reference points into m_window, so lexing more
// tokens or calling drop can invalidate it.
const Token& TokenStream::lexTo(size_t ahead) {
    while (m_pos + ahead >= m_window.size()) {
        if (!m_window.empty() && m_window.back().kind == TokenKind::End)
            return m_window.back();
        m_lexer.read(m_window.emplace_back());
    }
    return m_window[m_pos + ahead];
}

void TokenStream::drop() {
    // advance does not check bounds, so m_pos may lie past the window; the minimum keeps the
    // erased range valid. After passing End the window empties, and the next peek lexes End again.
    m_window.erase(m_window.begin(), m_window.begin() + static_cast<std::ptrdiff_t>(std::min(m_pos, m_window.size())));
    m_pos = 0;
}

void failNear(std::string_view source, size_t at, std::string_view lead, std::string_view what, size_t width) {
    // An offset past the end quotes nothing; without the clamp substr would throw
    // std::out_of_range instead.
    const size_t from = std::min(at, source.size());
    const size_t len = std::min(width, source.size() - from);
    const auto utf8 = [](std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); };
    // All three texts go into one arg call, so a %1 inside the quoted source is not taken for a
    // placeholder. The width counts bytes, so a multi-byte character may be cut at the end.
    throw UnsupportedSql(
        QStringLiteral("%1%2 near \"%3\"").arg(utf8(lead), utf8(what), utf8(source.substr(from, len))));
}

// Only the token's side is lowered, so lowerWord must be lower case already. A quoted name never
// matches, whatever its text, because its kind differs.
bool isWord(std::string_view source, const Token& t, std::string_view lowerWord) {
    if (t.kind != TokenKind::Identifier || t.length != lowerWord.size())
        return false;
    const char* p = source.data() + t.offset;
    for (size_t i = 0; i < lowerWord.size(); ++i) {
        char ch = p[i];
        if (ch >= 'A' && ch <= 'Z')
            ch = char(ch - 'A' + 'a');
        if (ch != lowerWord[i])
            return false;
    }
    return true;
}

std::string lowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return out;
}

// Expects a String token with both its quotes, so a length of at least 2. Of each doubled quote
// the first is kept and the second skipped: 'it''s' gives it's.
std::string unquote(std::string_view source, const Token& t) {
    const std::string_view body = source.substr(t.offset + 1, t.length - 2);
    if (body.find('\'') == std::string_view::npos)
        return std::string(body);
    std::string out;
    out.reserve(body.size());
    for (size_t i = 0; i < body.size(); ++i) {
        out.push_back(body[i]);
        if (body[i] == '\'' && i + 1 < body.size() && body[i + 1] == '\'')
            ++i;
    }
    return out;
}

} // namespace mavu::sql
