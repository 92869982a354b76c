#pragma once

#include <QList>
#include <QString>

/// One field of a table description: the column written in SQL, the field name controls bind to
/// and the grid shows, and whether values are written as quoted literals (text columns) or bare.
struct TSQLField {
    QString Column;
    QString Field;
    bool Quoted = true;
};

/// The description of one table a list frame edits (the parser component's `TSQLParam`).
struct TSQLParam {
    QString TableName;
    QList<TSQLField> KeyFields;
    /// The fields that are not key fields.
    QList<TSQLField> RowFields;
    /// Every field, in the order of inserts and log texts.
    QList<TSQLField> AllFields;
    /// The status field and the value that means cancelled.
    QString StatusField;
    QString CancelValue;
};

/// The tables of a list frame: entry 0 is the main table, further entries are edited with it.
using TSQLParams = QList<TSQLParam>;

/// The review table of a table: "TCHECK" + its name without the first character.
QString CheckTableNameOf(const QString& tableName);
/// The field of that field name (compared without regard to case) in the all-fields lists; nullptr
/// when none.
const TSQLField* FindSQLField(const TSQLParams& tables, const QString& field);
/// True when the field name (any case) is a key field of one of the tables.
bool IsKeyFieldName(const TSQLParams& tables, const QString& field);
/// True when the field name (trimmed, any case) is a quoted field of the all-fields lists.
bool IsQuotedFieldName(const TSQLParams& tables, const QString& field);
