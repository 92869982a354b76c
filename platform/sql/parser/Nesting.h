#pragma once

#include <cstddef>
#include <string_view>

namespace mavu::sql {

/// How deep a text may nest. Each parenthesis (of an expression, a function's arguments, a
/// sub-select, an IN list), CASE, prefix operator (NOT, -, +, PRIOR), comparison applied to a
/// comparison and PL/SQL block is one level. The parsers and every walk over what they build
/// recurse a bounded number of times per level, so this bounds the stack a text can take.
inline constexpr int kMaxNesting = 500;

/// The levels a parser is inside, counted for the lifetime of one construct. Entering a level
/// past kMaxNesting raises UnsupportedSql "nesting deeper than 500 levels", quoting the text there.
class Nesting {
public:
    /// Enters one level, at `at` of `source`.
    Nesting(int& depth, std::string_view source, size_t at) : Nesting(depth, source) { deeper(at); }
    /// Enters none yet: a chain that nests deeper as it goes on calls `deeper`.
    Nesting(int& depth, std::string_view source) : m_depth(depth), m_outer(depth), m_source(source) {}
    ~Nesting() { m_depth = m_outer; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

    /// One level more until this ends.
    void deeper(size_t at);

private:
    int& m_depth;
    int m_outer;
    std::string_view m_source;
};

} // namespace mavu::sql
