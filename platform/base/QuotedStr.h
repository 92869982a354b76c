#pragma once

#include <QString>

/// A text as an SQL literal: in single quotes, inner quotes doubled. Every text value written into a
/// statement passes here.
inline QString QuotedStr(const QString& text) {
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}
