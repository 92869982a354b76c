/*
 * Fills a new list through FillStringsFromSQL, two columns joined by a bar.
 */
#include "basedata/funds/SelectItems.h"

#include "framework/templates/TemplatePublic.h"

QStringList SelectItems(const QString& sql) {
    QStringList rows;
    FillStringsFromSQL(sql, rows, QLatin1Char('|'), 2);
    return rows;
}
