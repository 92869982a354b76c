/*
 * Joins the select's first field into a column list.
 */
#include "basedata/securities/CatalogueColumns.h"

#include <QRegularExpression>

#include "common/sysmgr/SysMgrPublic.h"
#include "platform/base/MavuError.h"

QString CatalogueColumns(const QString& sql, const QString& table) {
    const QString columns = QryFieldToString(sql, 0, QStringLiteral(","));
    static const QRegularExpression identifiers(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(,[A-Za-z_][A-Za-z0-9_]*)*$"));
    // An empty result fails too, since the pattern needs at least one name: "A,B" passes, "A,,B"
    // and "A, B" do not.
    if (!identifiers.match(columns).hasMatch()) {
        throw MavuError(QStringLiteral("表") + table + QStringLiteral("的字段名不合法"));
    }
    return columns;
}
