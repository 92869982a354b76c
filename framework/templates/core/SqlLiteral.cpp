/*
 * Writes values as SQL literals and reads such literals back. ColumnLiteral covers the writing;
 * UnquoteLiteral and ParseLiteralList share readQuoted, which undoes the doubling of quotes, and
 * give nothing when the text is not entirely made of literals.
 */
#include "framework/templates/core/SqlLiteral.h"

#include <QRegularExpression>

bool IsSqlNumber(const QString& text) {
    // Accepts "-1.5e3", ".5" and "5."; refuses a lone "." and "1,000".
    static const QRegularExpression number(QStringLiteral("^[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    return number.match(text.trimmed()).hasMatch();
}

QString ColumnLiteral(bool quoted, const QString& value) {
    if (quoted) {
        return QuotedStr(value);
    }
    if (value.trimmed().isEmpty()) {
        // Only a bare column turns blank into null; a quoted one has already returned above.
        return QStringLiteral("null");
    }
    return IsSqlNumber(value) ? value.trimmed() : QuotedStr(value);
}

namespace {

/// Reads the quoted literal that starts at `pos`; on success `pos` is just behind its closing quote.
std::optional<QString> readQuoted(const QString& text, qsizetype& pos) {
    // `pos` must be on the opening quote and stays unchanged when no closing quote is found.
    QString value;
    for (qsizetype i = pos + 1; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('\'')) {
            value += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\'')) {
            value += QLatin1Char('\'');
            ++i;
        } else {
            pos = i + 1;
            return value;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> UnquoteLiteral(const QString& literal) {
    const QString text = literal.trimmed();
    qsizetype pos = 0;
    if (!text.startsWith(QLatin1Char('\''))) {
        return std::nullopt;
    }
    std::optional<QString> value = readQuoted(text, pos);
    // Text behind the closing quote, as in "'a' b", leaves `pos` short of the end and gives
    // nothing.
    return value && pos == text.size() ? value : std::nullopt;
}

std::optional<QStringList> ParseLiteralList(const QString& list) {
    QStringList literals;
    qsizetype pos = 0;
    const QString text = list.trimmed();
    while (true) {
        while (pos < text.size() && text[pos].isSpace()) {
            ++pos;
        }
        if (pos < text.size() && text[pos] == QLatin1Char('\'')) {
            const std::optional<QString> value = readQuoted(text, pos);
            if (!value) {
                return std::nullopt;
            }
            literals.append(QuotedStr(*value));
        } else {
            const qsizetype comma = text.indexOf(QLatin1Char(','), pos);
            const QString piece = text.mid(pos, comma < 0 ? -1 : comma - pos).trimmed();
            if (!IsSqlNumber(piece)) {
                return std::nullopt;
            }
            literals.append(piece);
            // Stops on the comma, not behind it, so the check below serves both kinds of piece.
            // After a final comma, as in "1,", the next piece is empty and the whole list is
            // refused.
            pos = comma < 0 ? text.size() : comma;
        }
        while (pos < text.size() && text[pos].isSpace()) {
            ++pos;
        }
        if (pos >= text.size()) {
            return literals;
        }
        if (text[pos] != QLatin1Char(',')) {
            return std::nullopt;
        }
        ++pos;
    }
}
