#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>

namespace testsupport {

/// Base of the parameter tables' rows: a row prints as its label, and names its test after it.
struct LabelledCase {
    const char* label;
};

template <typename Case>
requires std::is_base_of_v<LabelledCase, Case>
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.label;
}

/// A row of one text, for tables of inputs that all meet the same fate.
struct LabelledText : LabelledCase {
    const char* text;
};

inline constexpr auto byLabel = [](const auto& info) { return std::string(info.param.label); };

/// A test name made of a text: its ASCII letters and digits, each run of other characters one underscore.
inline std::string nameOf(std::string_view text) {
    std::string name;
    bool gap = false;
    for (const char c : text) {
        if ((c < 'a' || c > 'z') && (c < 'A' || c > 'Z') && (c < '0' || c > '9')) {
            gap = true;
            continue;
        }
        if (gap && !name.empty())
            name += '_';
        name += c;
        gap = false;
    }
    return name;
}

/// Names each test after its row's number and a text member of the row, for tables whose rows are their
/// own description (an SQL text, an expression); the number keeps texts that differ only in signs, quotes
/// or Chinese characters apart.
template <auto Member>
inline constexpr auto byText = [](const auto& info) {
    const std::string text = nameOf(info.param.*Member);
    return std::to_string(info.index) + (text.empty() ? "" : "_" + text);
};

} // namespace testsupport
