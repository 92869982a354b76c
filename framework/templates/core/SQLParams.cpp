#include "framework/templates/core/SQLParams.h"

namespace {

const TSQLField* findIn(const QList<TSQLField>& fields, const QString& field) {
    for (const TSQLField& entry : fields) {
        if (entry.Field.compare(field.trimmed(), Qt::CaseInsensitive) == 0) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace

QString CheckTableNameOf(const QString& tableName) {
    return QStringLiteral("TCHECK") + tableName.mid(1);
}

const TSQLField* FindSQLField(const TSQLParams& tables, const QString& field) {
    for (const TSQLParam& table : tables) {
        if (const TSQLField* entry = findIn(table.AllFields, field)) {
            return entry;
        }
    }
    return nullptr;
}

bool IsKeyFieldName(const TSQLParams& tables, const QString& field) {
    for (const TSQLParam& table : tables) {
        if (findIn(table.KeyFields, field)) {
            return true;
        }
    }
    return false;
}

bool IsQuotedFieldName(const TSQLParams& tables, const QString& field) {
    const TSQLField* entry = FindSQLField(tables, field);
    return entry && entry->Quoted;
}
