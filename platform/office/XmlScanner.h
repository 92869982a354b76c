#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace mavu::office {

/// A text that is not well-formed XML as far as XmlScanner reads it (a tag cut short, an element left open
/// or closed by another name, no element at all).
class XmlSyntaxError : public std::runtime_error {
public:
    XmlSyntaxError() : std::runtime_error("malformed XML") {}
};

/// Raised by a scanner that may not write to its buffer where reading on would decode bytes in place.
class XmlWouldChange : public std::runtime_error {
public:
    XmlWouldChange() : std::runtime_error("XML text to be decoded") {}
};

/// The bytes of a buffer filled while it is read, from its start.
class XmlFeed {
public:
    virtual ~XmlFeed() = default;
    /// Waits until more than `had` bytes are there, or all of them; how many are there.
    virtual std::size_t wait(std::size_t had) = 0;
};

/// Reads an XML text once, token by token, without building a tree. Texts and attribute values are decoded
/// in place in the buffer (the five named entities and character references; CR LF and a lone CR read as
/// LF), CDATA sections are texts as they stand, and a text of blanks alone between two tags is not reported,
/// so the views handed out stay valid as long as the buffer. A UTF-8 byte-order mark, declarations,
/// processing instructions, comments and a document type are skipped. Raises XmlSyntaxError.
class XmlScanner {
public:
    enum class Token { Start, End, Text, Done };

    /// With a feed, reads the buffer's bytes as the feed has them there; the tokens are those of the whole buffer.
    XmlScanner(char* data, std::size_t size, XmlFeed* feed = nullptr);

    /// The next token; an empty element gives a Start and then an End.
    Token next();
    /// The element's name, of a Start or an End.
    std::string_view name() const { return m_name; }
    /// Of a Start: the value of its last attribute of that name; none when it has no such attribute.
    std::optional<std::string_view> attribute(std::string_view name) const;
    /// Of a Text: the decoded text.
    std::string_view text() const { return m_text; }
    /// The elements open: a Start counts its own element, an End no longer does.
    std::size_t depth() const { return m_open.size(); }
    /// Reads on to the end of the element just started.
    void skipElement();
    /// Of a Start: when the element holds a text alone, or nothing, reads it and its end tag at once, as next()
    /// would give its Text and End (`text` is empty for a text of blanks alone); false, having read nothing, for
    /// any other content.
    bool plainContent(std::string_view& text);
    /// Of a Start: when the element's content begins with a child `<name>` without attributes that holds a text
    /// alone, reads that child whole, as next() would give its Start, Text and End; false, having read nothing,
    /// otherwise.
    bool plainChild(std::string_view name, std::string_view& text);

    /// Between tokens: where the next token begins, past blanks within the bytes read.
    char* position() const;
    /// Reads on from `at`, a position between tokens within the elements `open` (the outermost first), as a
    /// scanner that had read the bytes before it would.
    void resume(char* at, std::span<const std::string_view> open);
    /// From now on raises XmlWouldChange rather than decode a text or an attribute value in place, so that the
    /// buffer is only read.
    void readOnly() { m_readOnly = true; }

private:
    /// The End of the end tag at "</".
    Token endTag();
    /// The token of any other markup at '<'; Done for markup that is skipped.
    Token markup();
    /// Moves m_end on to the last '<' of the bytes the feed has there, or to the end once it has all of them.
    void moreBytes();
    /// Reads a text alone from `from` and the end tag of `name` after it, within the bytes read; false, having
    /// read nothing, when they are not there.
    bool plainText(char* from, std::string_view name, std::string_view& text);
    /// The text of [begin, end) decoded in place, as the free routine does, unless the scanner only reads.
    std::string_view decode(char* begin, char* end, bool references, std::uint8_t seen) const;

    char* m_data;
    char* m_at;
    char* m_end; ///< the end of the bytes read: the buffer's end, or a '<' while the feed fills the buffer
    char* m_limit;
    XmlFeed* m_feed;
    std::size_t m_ready = 0; ///< of the feed: the bytes there
    std::vector<std::string_view> m_open;
    std::vector<std::pair<std::string_view, std::string_view>> m_attributes;
    std::string_view m_name;
    std::string_view m_text;
    bool m_closePending = false;
    bool m_rootSeen = false;
    bool m_readOnly = false;
};

} // namespace mavu::office
