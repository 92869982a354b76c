// Text splitting of the data-file parser.
#include "import/StringUtils.h"

QStringList SplitString(const QString& s, const QString& delimiters, int maxParts, bool keepEmpty) {
    const QString separators = delimiters.isEmpty() ? QStringLiteral(" ") : delimiters;
    // One separator is searched for as a character, several one by one.
    const auto nextSeparator = [&s, &separators](qsizetype from) {
        if (separators.size() == 1) {
            return s.indexOf(separators.front(), from);
        }
        for (qsizetype i = from; i < s.size(); ++i) {
            if (separators.contains(s.at(i))) {
                return i;
            }
        }
        return qsizetype(-1);
    };
    QStringList parts;
    qsizetype start = 0; // of the current part
    for (qsizetype i = nextSeparator(0); i >= 0; i = nextSeparator(i + 1)) {
        if (!keepEmpty && i == start) {
            start = i + 1;
            continue;
        }
        if (maxParts > 0 && parts.size() + 1 == maxParts) {
            parts.append(s.mid(start));
            return parts;
        }
        parts.append(s.mid(start, i - start));
        start = i + 1;
    }
    if (start < s.size() || (keepEmpty && !s.isEmpty() && separators.contains(s.back()))) {
        parts.append(s.mid(start));
    }
    return parts;
}

QString StrCopyRange(const QString& s, int from, int to) {
    return from < to ? s.mid(from + 1, to - from) : QString();
}

int StrIndexOf(const QString& sub, const QString& s) {
    return sub.isEmpty() || s.isEmpty() ? -1 : int(s.indexOf(sub));
}
