// A one-pass XML reader over a buffer of its own, decoding in place.
#include "platform/office/XmlScanner.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace mavu::office {
namespace {

enum CharClass : std::uint8_t { kBlank = 1, kEndsName = 2, kNotBlank = 4, kDecoded = 8 };

constexpr std::array<std::uint8_t, 256> kClasses = [] {
    std::array<std::uint8_t, 256> classes{};
    classes.fill(kNotBlank);
    for (const unsigned char c : {' ', '\t', '\r', '\n'}) {
        classes[c] = kBlank | kEndsName;
    }
    for (const unsigned char c : {'>', '/', '=', '<', '"', '\''}) {
        classes[c] = kNotBlank | kEndsName;
    }
    classes['\r'] |= kDecoded;
    classes['&'] |= kDecoded;
    return classes;
}();

bool isBlank(char c) {
    return kClasses[static_cast<unsigned char>(c)] & kBlank;
}

bool endsName(char c) {
    return kClasses[static_cast<unsigned char>(c)] & kEndsName;
}

/// The names compared are short: a loop costs less than a call.
bool sameBytes(const char* a, const char* b, size_t size) {
    for (size_t i = 0; i < size; ++i) {
        if (a[i] != b[i]) {
            return false;
        }
    }
    return true;
}

int digitValue(char c, int base) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    const char lower = char(c | 0x20);
    return base == 16 && lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

/// A code point as UTF-8 at `out`, which moves past it.
void writeUtf8(unsigned long code, char*& out) {
    if (code < 0x80) {
        *out++ = char(code);
    } else if (code < 0x800) {
        *out++ = char(0xC0 | code >> 6);
        *out++ = char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        *out++ = char(0xE0 | code >> 12);
        *out++ = char(0x80 | (code >> 6 & 0x3F));
        *out++ = char(0x80 | (code & 0x3F));
    } else {
        *out++ = char(0xF0 | code >> 18);
        *out++ = char(0x80 | (code >> 12 & 0x3F));
        *out++ = char(0x80 | (code >> 6 & 0x3F));
        *out++ = char(0x80 | (code & 0x3F));
    }
}

/// The character reference after "&#" (decimal, or hexadecimal after an 'x') up to its ';' written at `out`;
/// the position after the ';', or nullptr for no reference to a character. A reference is never shorter
/// than its UTF-8 form, so `out` never passes the text still to be read.
const char* characterReference(const char* at, const char* end, char*& out) {
    const int base = at < end && *at == 'x' ? 16 : 10;
    at += base == 16 ? 1 : 0;
    unsigned long code = 0;
    const char* digits = at;
    for (int digit; at < end && (digit = digitValue(*at, base)) >= 0; ++at) {
        code = code * unsigned(base) + unsigned(digit);
        if (code > 0x10FFFF) {
            return nullptr;
        }
    }
    if (at == digits || at == end || *at != ';' || code == 0) {
        return nullptr;
    }
    writeUtf8(code, out);
    return at + 1;
}

/// The reference after an '&' written at `out`: the position after it, or nullptr for none.
const char* reference(const char* at, const char* end, char*& out) {
    static constexpr std::pair<std::string_view, char> kNamed[] = {
        {"lt;", '<'}, {"gt;", '>'}, {"amp;", '&'}, {"quot;", '"'}, {"apos;", '\''}};
    if (at < end && *at == '#') {
        return characterReference(at + 1, end, out);
    }
    const std::string_view rest(at, size_t(end - at));
    for (const auto& [name, character] : kNamed) {
        if (rest.substr(0, name.size()) == name) {
            *out++ = character;
            return at + name.size();
        }
    }
    return nullptr;
}

/// Moves `at` to the first `stop` byte or to `end`; the classes of the bytes passed, or-ed together.
std::uint8_t scanTo(char*& at, const char* end, char stop) {
    std::uint8_t seen = 0;
    for (; at < end && *at != stop; ++at) {
        seen |= kClasses[static_cast<unsigned char>(*at)];
    }
    return seen;
}

/// The text of [begin, end) decoded in place: references (when `references`) and line ends. An '&' that
/// starts no reference stands as it is. `seen` holds the classes of its bytes: kDecoded when any may change.
std::string_view decoded(char* begin, char* end, bool references, std::uint8_t seen) {
    if (!(seen & kDecoded)) {
        return std::string_view(begin, size_t(end - begin));
    }
    char* out = begin;
    for (const char* in = begin; in < end;) {
        if (*in == '\r') {
            *out++ = '\n';
            in += in + 1 < end && in[1] == '\n' ? 2 : 1;
        } else if (const char* after = references && *in == '&' ? reference(in + 1, end, out) : nullptr) {
            in = after;
        } else {
            *out++ = *in++;
        }
    }
    return std::string_view(begin, size_t(out - begin));
}

void skipBlanks(char*& at, const char* end) {
    while (at < end && isBlank(*at)) {
        ++at;
    }
}

std::string_view readName(char*& at, const char* end) {
    const char* begin = at;
    while (at < end && !endsName(*at)) {
        ++at;
    }
    if (at == begin) {
        throw XmlSyntaxError();
    }
    return std::string_view(begin, size_t(at - begin));
}

/// The position after the end tag of `name` at `at` ("</" + name, blanks, ">") within `end`; nullptr when the
/// bytes there are no such end tag.
char* pastEndTag(char* at, const char* end, std::string_view name) {
    if (end - at <= std::ptrdiff_t(name.size() + 2) || at[1] != '/' || !sameBytes(at + 2, name.data(), name.size())) {
        return nullptr;
    }
    char* after = at + 2 + name.size();
    skipBlanks(after, end);
    return after < end && *after == '>' ? after + 1 : nullptr;
}

/// Moves past `terminator`, which must follow; where it begins.
char* skipPast(char*& at, const char* end, std::string_view terminator) {
    const size_t found = std::string_view(at, size_t(end - at)).find(terminator);
    if (found == std::string_view::npos) {
        throw XmlSyntaxError();
    }
    char* stop = at + found;
    at = stop + terminator.size();
    return stop;
}

/// Moves past the document type declaration at `at`.
void skipDoctype(char*& at, const char* end) {
    // An internal subset in brackets may hold '>' of its own declarations.
    int brackets = 0;
    char quote = 0;
    for (at += 9; at < end; ++at) {
        const char c = *at;
        if (quote) {
            quote = c == quote ? 0 : quote;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '[' || c == ']') {
            brackets += c == '[' ? 1 : -1;
        } else if (c == '>' && brackets <= 0) {
            ++at;
            return;
        }
    }
    throw XmlSyntaxError();
}

/// Reads the attributes of a start tag and its end, their values as they stand; true for an empty element
/// ("/>"). `changes` tells whether any value may change when decoded.
bool readAttributes(char*& at, const char* end, std::vector<std::pair<std::string_view, std::string_view>>& out,
                    bool& changes) {
    out.clear();
    std::uint8_t seenAll = 0;
    for (;;) {
        skipBlanks(at, end);
        if (at < end && (*at == '>' || *at == '/')) {
            // A '/' but for "/>" starts no name either.
            const bool empty = *at == '/';
            if (empty && (end - at < 2 || at[1] != '>')) {
                throw XmlSyntaxError();
            }
            at += empty ? 2 : 1;
            changes = seenAll & kDecoded;
            return empty;
        }
        const std::string_view name = readName(at, end);
        skipBlanks(at, end);
        if (at == end || *at != '=') {
            throw XmlSyntaxError();
        }
        ++at;
        skipBlanks(at, end);
        if (at == end || (*at != '"' && *at != '\'')) {
            throw XmlSyntaxError();
        }
        const char quote = *at;
        char* begin = ++at;
        const std::uint8_t seen = scanTo(at, end, quote);
        if (at == end) {
            throw XmlSyntaxError();
        }
        out.emplace_back(name, std::string_view(begin, size_t(at - begin)));
        seenAll |= seen;
        ++at;
    }
}

} // namespace

XmlScanner::XmlScanner(char* data, std::size_t size, XmlFeed* feed)
    : m_data(data), m_at(data), m_end(data + size), m_limit(data + size), m_feed(feed) {
    while (m_feed && m_ready < std::min<std::size_t>(size, 3)) {
        m_ready = m_feed->wait(m_ready);
    }
    if (size >= 3 && std::memcmp(data, "\xEF\xBB\xBF", 3) == 0) {
        m_at += 3;
    }
    if (m_feed && m_ready < size) {
        m_end = m_at;
    }
}

XmlScanner::Token XmlScanner::next() {
    if (m_closePending) {
        m_closePending = false;
        m_open.pop_back();
        return Token::End;
    }
    for (;;) {
        char* const start = m_at;
        try {
            while (m_at < m_end) {
                if (*m_at == '<') {
                    const Token token = m_end - m_at >= 2 && m_at[1] == '/' ? endTag() : markup();
                    if (token != Token::Done) {
                        return token;
                    }
                    continue;
                }
                char* begin = m_at;
                const std::uint8_t seen = scanTo(m_at, m_end, '<');
                if (!m_open.empty() && (seen & kNotBlank)) {
                    m_text = decode(begin, m_at, true, seen);
                    return Token::Text;
                }
            }
        } catch (const XmlSyntaxError&) {
            // Before the end, a token cut at m_end is read again once more bytes are there.
            if (m_end == m_limit) {
                throw;
            }
            m_at = start;
        }
        if (m_end == m_limit) {
            break;
        }
        moreBytes();
    }
    if (!m_open.empty() || !m_rootSeen) {
        throw XmlSyntaxError();
    }
    return Token::Done;
}

void XmlScanner::moreBytes() {
    // A text before a '<' is whole, and a markup that goes on past it raises.
    for (const char* from = m_end + 1;;) {
        m_ready = m_feed->wait(m_ready);
        if (m_ready == size_t(m_limit - m_data)) {
            m_end = m_limit;
            return;
        }
        for (char* at = m_data + m_ready; at-- > from;) {
            if (*at == '<') {
                m_end = at;
                return;
            }
        }
        from = m_data + m_ready;
    }
}

XmlScanner::Token XmlScanner::endTag() {
    // The name must be that of the open element, and end there.
    if (m_open.empty()) {
        throw XmlSyntaxError();
    }
    m_name = m_open.back();
    char* const after = pastEndTag(m_at, m_end, m_name);
    if (!after) {
        throw XmlSyntaxError();
    }
    m_at = after;
    m_open.pop_back();
    return Token::End;
}

XmlScanner::Token XmlScanner::markup() {
    if (m_end - m_at < 2) {
        throw XmlSyntaxError();
    }
    const char kind = m_at[1];
    if (kind != '?' && kind != '!') {
        ++m_at;
        const std::string_view name = readName(m_at, m_end);
        bool changes = false;
        m_closePending = readAttributes(m_at, m_end, m_attributes, changes);
        // The values are decoded once the tag is whole, so that a tag cut short leaves its bytes as they are.
        if (changes) {
            for (auto& [attribute, value] : m_attributes) {
                char* begin = const_cast<char*>(value.data());
                value = decode(begin, begin + value.size(), true, kDecoded);
            }
        }
        m_open.push_back(name);
        m_name = name;
        m_rootSeen = true;
        return Token::Start;
    }
    const std::string_view rest(m_at, size_t(m_end - m_at));
    if (kind == '?') {
        skipPast(m_at, m_end, "?>");
    } else if (rest.starts_with("<!--")) {
        skipPast(m_at, m_end, "-->");
    } else if (rest.starts_with("<![CDATA[")) {
        char* begin = m_at + 9;
        m_at = begin;
        char* stop = skipPast(m_at, m_end, "]]>");
        if (!m_open.empty()) {
            m_text = decode(begin, stop, false, std::memchr(begin, '\r', size_t(stop - begin)) ? kDecoded : 0);
            return Token::Text;
        }
    } else if (rest.starts_with("<!DOCTYPE")) {
        skipDoctype(m_at, m_end);
    } else {
        throw XmlSyntaxError();
    }
    return Token::Done;
}

std::optional<std::string_view> XmlScanner::attribute(std::string_view name) const {
    for (auto attribute = m_attributes.rbegin(); attribute != m_attributes.rend(); ++attribute) {
        if (attribute->first.size() == name.size() && sameBytes(attribute->first.data(), name.data(), name.size())) {
            return attribute->second;
        }
    }
    return std::nullopt;
}

bool XmlScanner::plainContent(std::string_view& text) {
    if (m_closePending) {
        m_closePending = false;
        m_open.pop_back();
        text = std::string_view();
        return true;
    }
    if (!plainText(m_at, m_open.back(), text)) {
        return false;
    }
    m_name = m_open.back();
    m_open.pop_back();
    return true;
}

bool XmlScanner::plainChild(std::string_view name, std::string_view& text) {
    // "<name>" itself, as a start tag without attributes reads.
    if (m_closePending || m_end - m_at <= std::ptrdiff_t(name.size() + 1) || m_at[0] != '<' ||
        !sameBytes(m_at + 1, name.data(), name.size()) || m_at[name.size() + 1] != '>') {
        return false;
    }
    return plainText(m_at + name.size() + 2, name, text);
}

bool XmlScanner::plainText(char* from, std::string_view name, std::string_view& text) {
    // The end tag must lie within the bytes read (before m_end), as next() would find it.
    char* at = from;
    const std::uint8_t seen = scanTo(at, m_end, '<');
    char* const after = pastEndTag(at, m_end, name);
    if (!after) {
        return false;
    }
    text = seen & kNotBlank ? decode(from, at, true, seen) : std::string_view();
    m_at = after;
    return true;
}

std::string_view XmlScanner::decode(char* begin, char* end, bool references, std::uint8_t seen) const {
    if (m_readOnly && (seen & kDecoded)) {
        throw XmlWouldChange();
    }
    return decoded(begin, end, references, seen);
}

char* XmlScanner::position() const {
    char* at = m_at;
    skipBlanks(at, m_end);
    return at;
}

void XmlScanner::resume(char* at, std::span<const std::string_view> open) {
    m_open.assign(open.begin(), open.end());
    m_closePending = false;
    m_rootSeen = true;
    m_at = at;
    // With a feed, the bytes read end at `at` until the next wait for more, as after a token cut there.
    if (m_feed) {
        m_end = at;
    }
}

void XmlScanner::skipElement() {
    const size_t depth = m_open.size();
    while (next() != Token::End || m_open.size() >= depth) {
    }
}

} // namespace mavu::office
