#pragma once

#include <algorithm>
#include <charconv>
#include <optional>
#include <system_error>
#include <type_traits>

#include <QStringView>

/// The number a text of plain digits and '-' (and '.' for a floating-point Number) holds, read whole by from_chars
/// without Qt's locale machinery; none for any other text (an empty one, a sign out of place, an exponent,
/// blanks, a number beyond Number), which the caller then reads its own way.
template <typename Number> std::optional<Number> PlainNumber(QStringView text) {
    const auto plain = [](QChar c) {
        return (c >= u'0' && c <= u'9') || c == u'-' || (std::is_floating_point_v<Number> && c == u'.');
    };
    char digits[64];
    if (text.isEmpty() || text.size() > qsizetype(sizeof digits) || !std::all_of(text.cbegin(), text.cend(), plain)) {
        return std::nullopt;
    }
    std::transform(text.cbegin(), text.cend(), digits, [](QChar c) { return char(c.unicode()); });
    const char* const end = digits + text.size();
    Number value{};
    const auto [stop, error] = std::from_chars(digits, end, value);
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}
