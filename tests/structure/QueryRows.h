/*
 * Runs a select through ExecuteSQLQuery() and walks its cursor to the end, turning the fields into
 * text so that tests can compare whole results; a select without rows gives an empty list.
 */
#pragma once

#include <memory>

#include <QString>
#include <QStringList>

#include "common/syspublic/SysPublic.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"

/// Each row of a select as its columns joined by '|'.
inline QStringList QueryRows(const QString& sql) {
    QStringList lines;
    for (const std::unique_ptr<TQMQuery> query = ExecuteSQLQuery(sql); !query->Eof(); query->Next()) {
        QStringList cells;
        for (int column = 0; column < query->FieldCount(); ++column) {
            cells.append(query->Fields(column)->AsString());
        }
        lines.append(cells.join(u'|'));
    }
    return lines;
}
