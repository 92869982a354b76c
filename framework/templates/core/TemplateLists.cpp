/*
 * Converts separated texts into ','-lists for SQL and finds rows by one of their fields; the
 * quoted lists go through quotedJoin, row lookups through columnOf.
 */
#include "framework/templates/core/TemplateLists.h"

#include "framework/templates/core/SqlLiteral.h"

namespace {

QString columnOf(const QString& row, int column, QChar separator) {
    // A row with too few fields gives an empty text, so it also matches an empty value sought.
    return row.split(separator).value(column);
}

QString quotedJoin(const QStringList& items) {
    QStringList literals;
    for (const QString& item : items) {
        literals.append(QuotedStr(item));
    }
    return literals.join(QLatin1Char(','));
}

} // namespace

QString SplitToQuotedList(int kind, const QString& separator, const QString& text) {
    if (text.isEmpty() || separator.isEmpty()) {
        return QString();
    }
    switch (kind) {
    case 1:
        return QString(text).replace(separator, QStringLiteral(","));
    case 2:
        return quotedJoin(text.split(separator));
    default:
        return QString();
    }
}

QString ListToQuotedList(const QString& text, QChar separator) {
    QStringList items;
    for (const QString& item : text.split(separator)) {
        if (item.isEmpty()) {
            // Ends the list rather than skipping the gap: "a,b,,c" gives 'a','b'.
            break;
        }
        items.append(item);
    }
    return quotedJoin(items);
}

int FindRowByColumn(const QString& value, const QStringList& rows, int column, QChar separator) {
    for (int i = 0; i < rows.size(); ++i) {
        if (columnOf(rows[i], column, separator) == value) {
            return i;
        }
    }
    // Reached only when no row holds a real "0", which therefore takes precedence.
    if (column == 0 && value == QLatin1String("0") && !rows.isEmpty() && columnOf(rows[0], 0, separator).isEmpty()) {
        return 0;
    }
    return -1;
}
