#pragma once

#include <QString>
#include <QStringList>

// List routines of the templates and their dialog functions.

/// Kind 1: every `separator` byte of `text` becomes ','. Kind 2: the items between the separators
/// as quoted literals joined with ','. Empty for an empty text or another kind.
QString SplitToQuotedList(int kind, const QString& separator, const QString& text);
/// The items of `text` up to the first empty one (a final separator added when missing), each a
/// quoted literal, joined with ','.
QString ListToQuotedList(const QString& text, QChar separator);
/// The index of the first row whose field `column` (split at `separator`) equals `value`; -1 when
/// none. A "0" sought in column 0 finds row 0 when its field 0 is empty (the row of no choice).
int FindRowByColumn(const QString& value, const QStringList& rows, int column, QChar separator);
