/*
 * Turns the text of a logic test file into records and decides by their backend tags which of them
 * run. The reader splits the text into lines up front and then walks them with one cursor: it
 * skips blanks and comments, takes the tags, the header, and then the binds, SQL and results that
 * the header's kind calls for. The first malformed record raises a ParseError with a 1-based line
 * number, so a caller gets the whole file's records or none.
 */
#include "tests/platform/sql/logic/LogicFile.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <string_view>

namespace mavu::sql::logic {

namespace {

// A text shorter than the prefix is no match: substr clamps the length instead of throwing.
bool startsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

std::string_view trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

std::vector<std::string> splitWords(std::string_view s) {
    std::vector<std::string> words;
    std::istringstream in{std::string(s)};
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// Tries an integer first, so 42 becomes an integer and 42.5 a real; a whole number too large for
// int64_t falls through to real. Both attempts must consume the entire text, so 42x is no number,
// and `value` is left alone on failure.
bool isNumber(std::string_view s, Value& value) {
    const char* end = s.data() + s.size();
    int64_t i = 0;
    if (auto r = std::from_chars(s.data(), end, i); r.ec == std::errc() && r.ptr == end) {
        value = Value::integer(i);
        return true;
    }
    double d = 0;
    if (auto r = std::from_chars(s.data(), end, d); r.ec == std::errc() && r.ptr == end) {
        value = Value::real(d);
        return true;
    }
    return false;
}

// `bind :name <value>` with value 'text' ('' doubles a quote), a number or null.
void parseBind(std::string_view line, int lineNo, Binds& binds) {
    // The caller has matched "bind ", so dropping four characters stays in range.
    const std::string_view rest = trim(line.substr(4));
    const auto blank = rest.find_first_of(" \t");
    if (rest.empty() || rest[0] != ':' || blank == std::string_view::npos)
        throw ParseError{lineNo, "expected: bind :name <value>"};
    // The name keeps its colon: `bind :id 5` gives ":id" and "5". As `rest` is trimmed, a blank in
    // it means that something follows, so the literal is not empty here.
    const std::string_view name = rest.substr(0, blank);
    const std::string_view literal = trim(rest.substr(blank));
    Value value;
    if (literal.size() >= 2 && literal.front() == '\'' && literal.back() == '\'') {
        std::string text;
        const std::string_view inner = literal.substr(1, literal.size() - 2);
        for (size_t i = 0; i < inner.size(); ++i) {
            // The increment steps onto the second quote of a pair, which is then appended once:
            // it''s yields it's. The size test comes first so that a lone quote at the end does
            // not read past the text.
            if (inner[i] == '\'' && (i + 1 == inner.size() || inner[++i] != '\''))
                throw ParseError{lineNo, "a quote inside a bind text must be doubled"};
            text += inner[i];
        }
        value = Value::text(std::move(text));
    } else if (literal != "null" && literal != "NULL" && !isNumber(literal, value)) {
        throw ParseError{lineNo, "bind value must be 'text', a number or null"};
    }
    binds.set(name, std::move(value));
}

class Reader {
public:
    explicit Reader(const std::string& text) {
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            // CRLF files need this: a leftover '\r' would make an empty line look filled and keep
            // "----" from matching.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            m_lines.push_back(std::move(line));
        }
    }

    // Ends because record() consumes at least the header that skipToRecord() stopped at.
    std::vector<Record> records() {
        std::vector<Record> result;
        while (skipToRecord())
            result.push_back(record());
        return result;
    }

private:
    static bool isBlank(std::string_view line) { return trim(line).empty(); }
    // Only a # in the first column starts a comment.
    static bool isComment(std::string_view line) { return startsWith(line, "#"); }

    bool atEnd() const { return m_pos >= m_lines.size(); }
    int lineNo() const { return static_cast<int>(m_pos) + 1; }

    bool skipToRecord() {
        while (!atEnd() && (isBlank(m_lines[m_pos]) || isComment(m_lines[m_pos])))
            ++m_pos;
        return !atEnd();
    }

    /// `onlyif <backend>` and `skipif <backend>` lines before a record's header.
    void readTags(Record& r) {
        // The loose prefix test lets a misspelling such as "onlyiff sqlite" in, so that the exact
        // word test below reports it as a bad tag. Repeated tags add up.
        while (!atEnd() && (startsWith(m_lines[m_pos], "onlyif") || startsWith(m_lines[m_pos], "skipif"))) {
            const std::vector<std::string> words = splitWords(m_lines[m_pos]);
            if (words.size() != 2 || (words[0] != "onlyif" && words[0] != "skipif"))
                throw ParseError{lineNo(), "expected: onlyif <backend> or skipif <backend>"};
            (words[0] == "onlyif" ? r.onlyIf : r.skipIf).push_back(words[1]);
            ++m_pos;
        }
        if (atEnd() || isBlank(m_lines[m_pos]) || isComment(m_lines[m_pos]))
            throw ParseError{lineNo(), "a backend tag must stand right before its record"};
    }

    Record record() {
        Record r;
        readTags(r);
        // Saved before the cursor moves on, so later errors about the whole record point at its
        // header.
        r.line = lineNo();
        const std::string header = m_lines[m_pos++];
        const std::vector<std::string> words = splitWords(header);
        const std::string_view rest = trim(std::string_view(header).substr(words[0].size()));
        // A clock record is its header alone; returning here keeps the next line from being read
        // as its SQL.
        if (words[0] == "clock") {
            r.kind = Record::Kind::Clock;
            r.clock = rest;
            return r;
        }
        if (words[0] == "statement" && words.size() == 2 && words[1] == "ok") {
            r.kind = Record::Kind::StatementOk;
        } else if (words[0] == "statement" && words.size() > 2 && (words[1] == "error" || words[1] == "unsupported")) {
            r.kind = words[1] == "error" ? Record::Kind::StatementError : Record::Kind::StatementUnsupported;
            // Cut from the line and not joined from the words, so the spacing inside the message
            // part survives.
            r.errorPart = trim(rest.substr(words[1].size()));
        } else if (words[0] == "query" && (words.size() == 2 || (words.size() == 3 && words[2] == "rowsort"))) {
            r.kind = Record::Kind::Query;
            r.types = words[1];
            r.rowsort = words.size() == 3;
            if (r.types.find_first_not_of("IRTD") != std::string::npos)
                throw ParseError{r.line, "column types are letters I, R, T and D"};
        } else if (words[0] == "translate" && words.size() == 1) {
            r.kind = Record::Kind::Translate;
        } else {
            throw ParseError{r.line, "unknown record: " + header};
        }
        readBody(r);
        return r;
    }

    void readBody(Record& r) {
        // Binds count only right after the header; further down, such a line is SQL.
        while (!atEnd() && startsWith(m_lines[m_pos], "bind ")) {
            parseBind(m_lines[m_pos], lineNo(), r.binds);
            ++m_pos;
        }
        // Comment lines are dropped without ending the SQL; a blank line, "----" or the end of the
        // file ends it.
        for (; !atEnd() && !isBlank(m_lines[m_pos]) && m_lines[m_pos] != "----"; ++m_pos) {
            if (isComment(m_lines[m_pos]))
                continue;
            if (!r.sql.empty())
                r.sql += '\n';
            r.sql += m_lines[m_pos];
        }
        if (r.sql.empty())
            throw ParseError{r.line, "record without SQL"};
        // The separator is required for these two kinds and refused for the others, so a query
        // that returns no rows still needs its "----".
        const bool hasResult = r.kind == Record::Kind::Query || r.kind == Record::Kind::Translate;
        const bool atSeparator = !atEnd() && m_lines[m_pos] == "----";
        if (hasResult != atSeparator)
            throw ParseError{lineNo(), hasResult ? "expected ----" : "a statement has no ---- section"};
        if (!hasResult)
            return;
        // Result lines are taken as written: leading and trailing blanks are part of a value.
        for (++m_pos; !atEnd() && !m_lines[m_pos].empty(); ++m_pos)
            r.expected.push_back(m_lines[m_pos]);
    }

    std::vector<std::string> m_lines;
    // Index of the next unread line; it only moves forward.
    size_t m_pos = 0;
};

} // namespace

std::vector<Record> parseLogicFile(const std::string& text) {
    return Reader(text).records();
}

// Several onlyif tags are alternatives, no onlyif tag admits every backend, and a matching skipif
// wins over a matching onlyif.
bool runsOn(const Record& r, std::string_view backend) {
    const auto named = [&](const std::vector<std::string>& backends) {
        return std::find(backends.begin(), backends.end(), backend) != backends.end();
    };
    return (r.onlyIf.empty() || named(r.onlyIf)) && !named(r.skipIf);
}

} // namespace mavu::sql::logic
