// File filters of the import dialogs.
#include "import/FileFilter.h"

#include <QStringList>

// Text is taken in pairs, so "xls(*.xls)|*.xls" gives "xls (*.xls)"; "*.*" has no second part and
// falls through to the "(*)" default.
QString QtFileFilter(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        filters.append(parts.at(i).section(u'(', 0, 0) + QStringLiteral(" (") +
                       QString(parts.at(i + 1)).replace(u';', u' ') + u')');
    }
    return filters.isEmpty() ? QStringLiteral("(*)") : filters.join(QStringLiteral(";;"));
}
