#pragma once

#include <optional>

#include <QString>
#include <QStringList>

#include "platform/base/QuotedStr.h"

// SQL literals of the statements the templates build. Every value written into a statement passes
// here: texts quoted with their quotes doubled, numbers checked and written as numbers.

/// True when `text` (trimmed) is a plain decimal number: sign, digits, point, exponent.
bool IsSqlNumber(const QString& text);
/// The literal of a column value: quoted for a quoted column; for a bare column the number itself,
/// "null" when blank, else quoted like a text.
QString ColumnLiteral(bool quoted, const QString& value);

/// The text of a quoted literal ('it''s' gives it's); nothing when `literal` is not exactly one.
std::optional<QString> UnquoteLiteral(const QString& literal);
/// The literals of a ','-list of quoted texts and numbers, each written again through QuotedStr
/// or as the number; nothing when any piece is neither. Commas inside quotes belong to the text.
std::optional<QStringList> ParseLiteralList(const QString& list);
