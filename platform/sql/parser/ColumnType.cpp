/*
 * Splits a declared type into a name and up to two numbers. Everything before the first '('
 * becomes the lower-case name, and what stands between the parentheses is handed to a reader that
 * eats one number at a time from the front.
 */
#include "platform/sql/parser/ColumnType.h"

#include <charconv>

#include "platform/sql/lexer/Lexer.h"

namespace mavu::sql {

namespace {

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

/// Reads a number of the list in parentheses and the ',' after it; false when there is none.
bool readNumber(std::string_view& list, int64_t& out) {
    list = trimmed(list);
    const bool negative = !list.empty() && list.front() == '-';
    // from_chars takes a minus sign itself, but here the sign is skipped first and put back below.
    // On failure it leaves `out` alone, so a missing number keeps the field's default.
    const auto [end, ec] = std::from_chars(list.data() + (negative ? 1 : 0), list.data() + list.size(), out);
    if (ec != std::errc())
        return false;
    out = negative ? -out : out;
    list = trimmed(list.substr(size_t(end - list.data())));
    if (!list.empty() && list.front() == ',')
        list.remove_prefix(1);
    return true;
}

} // namespace

ColumnType columnType(std::string_view declared) {
    ColumnType type;
    const size_t open = declared.find('(');
    type.name = lowerAscii(trimmed(declared.substr(0, open)));
    if (open == std::string_view::npos)
        return type;
    std::string_view list = declared.substr(open + 1);
    if (const size_t close = list.find(')'); close != std::string_view::npos)
        list = list.substr(0, close);
    // For "number(18,2)" the first call reads 18 and drops the comma, and the second reads 2. For
    // "varchar2(32 char)" the second finds no digits and scale stays 0.
    type.hasSize = readNumber(list, type.size);
    if (type.hasSize)
        readNumber(list, type.scale);
    return type;
}

} // namespace mavu::sql
