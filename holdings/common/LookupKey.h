#pragma once

#include <charconv>

#include <QString>

namespace holdings_detail {

inline void appendKeyPart(QString& key, const QString& part) {
    key += part;
}

inline void appendKeyPart(QString& key, int part) {
    char digits[12];
    const auto written = std::to_chars(digits, digits + sizeof digits, part);
    key += QLatin1StringView(digits, qsizetype(written.ptr - digits));
}

} // namespace holdings_detail

/// The texts and numbers joined by "|" as the key of a lookup: one string, built once for every row of a run.
template <typename First, typename... Rest> QString LookupKey(const First& first, const Rest&... rest) {
    QString key;
    key.reserve(32);
    holdings_detail::appendKeyPart(key, first);
    ((key += u'|', holdings_detail::appendKeyPart(key, rest)), ...);
    return key;
}
