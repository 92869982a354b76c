#include "framework/templates/core/TableDescription.h"

namespace {

QList<TSQLField> fieldsOf(const QStringList& columns) {
    QList<TSQLField> fields;
    for (const QString& column : columns) {
        const QString lower = column.toLower();
        fields.append({column, column, !(lower.startsWith(u"l_") || lower.startsWith(u"en_"))});
    }
    return fields;
}

} // namespace

TSQLParam DescribeTable(const QString& table, const QStringList& keys, const QStringList& others) {
    const QList<TSQLField> keyFields = fieldsOf(keys);
    const QList<TSQLField> rowFields = fieldsOf(others);
    return {table, keyFields, rowFields, keyFields + rowFields, QString(), QString()};
}
