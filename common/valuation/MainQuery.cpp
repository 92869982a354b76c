/*
 * Builds queries on the main database and checks numbers that are bound for SQL text.
 */
#include "common/valuation/MainQuery.h"

#include "common/comm/qmComm.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/QMQuery.h"

std::unique_ptr<TQMQuery> NewMainQuery(const QString& sql) {
    auto query = std::make_unique<TQMQuery>();
    query->setDatabaseName(GetMainDatabaseName());
    query->SQL().Add(sql);
    return query;
}

QString CheckedInteger(const QString& text, const QString& what) {
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    if (!ok)
        throw MavuError(what + QStringLiteral("不是整数：") + text);
    // Printing the parsed value drops spaces and leading zeros, so " 007" becomes "7".
    return QString::number(value);
}
