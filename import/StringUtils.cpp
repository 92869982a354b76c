// Text splitting of the data-file parser.
#include "import/StringUtils.h"

QStringList SplitString(const QString& s, const QString& delimiters, int maxParts, bool keepEmpty) {
    const QString separators = delimiters.isEmpty() ? QStringLiteral(" ") : delimiters;
    QStringList parts;
    qsizetype start = 0; // of the current part
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (!separators.contains(s.at(i))) {
            continue;
        }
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
