/*
 * GoogleTest finds these PrintTo overloads by argument-dependent lookup, so they sit in the global
 * namespace beside QString.
 */
#pragma once

#include <optional>
#include <ostream>

#include <QString>
#include <QStringList>

// GoogleTest prints Qt texts as their UTF-8 text.

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << '[';
    for (qsizetype i = 0; i < list.size(); ++i) {
        *os << (i == 0 ? "" : ", ");
        PrintTo(list[i], os);
    }
    *os << ']';
}

inline void PrintTo(const std::optional<QString>& text, std::ostream* os) {
    // A missing text prints as nullopt and an empty one as a pair of quotes, so a failure message
    // tells them apart.
    if (text) {
        PrintTo(*text, os);
    } else {
        *os << "nullopt";
    }
}
