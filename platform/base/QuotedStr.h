#pragma once

#include <QString>

/// Appends `text` as an SQL literal: in single quotes, inner quotes doubled.
inline void AppendQuotedStr(QString& sql, QStringView text) {
    sql += QLatin1Char('\'');
    for (qsizetype from = 0;;) {
        const qsizetype quote = text.indexOf(QLatin1Char('\''), from);
        sql += text.sliced(from, (quote < 0 ? text.size() : quote + 1) - from);
        if (quote < 0) {
            break;
        }
        sql += QLatin1Char('\'');
        from = quote + 1;
    }
    sql += QLatin1Char('\'');
}

/// A text as an SQL literal: in single quotes, inner quotes doubled. Every text value written into a
/// statement passes here.
inline QString QuotedStr(const QString& text) {
    QString quoted;
    quoted.reserve(text.size() + 2);
    AppendQuotedStr(quoted, text);
    return quoted;
}
