/*
 * Builds table descriptions from column names alone: the text version splits its lists at ',' and
 * calls the list version, where fieldsOf derives quoting from the name.
 */
#include "framework/templates/core/TableDescription.h"

namespace {

QList<TSQLField> fieldsOf(const QStringList& columns) {
    QList<TSQLField> fields;
    for (const QString& column : columns) {
        const QString lower = column.toLower();
        // The prefix is tested in lower case but the name is kept as written: L_NO is bare, C_NAME
        // quoted.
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

TSQLParam DescribeTable(const char* table, const char* keys, const char* others) {
    const auto names = [](const char* text) { return QString::fromLatin1(text).split(u',', Qt::SkipEmptyParts); };
    return DescribeTable(QString::fromLatin1(table), names(keys), names(others));
}
