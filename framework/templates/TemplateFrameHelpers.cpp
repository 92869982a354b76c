#include "framework/templates/TemplateFrameHelpers.h"

#include "common/qmComm.h"

namespace {

TSQLField fieldOf(const QString& column) {
    const QString lower = column.toLower();
    return {column, column, !(lower.startsWith(u"l_") || lower.startsWith(u"en_"))};
}

QList<TSQLField> fieldsOf(const QStringList& columns) {
    QList<TSQLField> fields;
    for (const QString& column : columns) {
        fields.append(fieldOf(column));
    }
    return fields;
}

} // namespace

TSQLParam DescribeTable(const QString& table, const QStringList& keys, const QStringList& others) {
    const QList<TSQLField> keyFields = fieldsOf(keys);
    const QList<TSQLField> rowFields = fieldsOf(others);
    return {table, keyFields, rowFields, keyFields + rowFields, QString(), QString()};
}

QString KeyTextValue(const QString& keyText, const QString& field) {
    for (const QString& pair : keyText.split(QLatin1Char('^'))) {
        if (SplitField(pair + u'|', 0, u'|').compare(field, Qt::CaseInsensitive) == 0) {
            return pair.section(QLatin1Char('|'), 1);
        }
    }
    return QString();
}

QString MenuCodeOf(const QString& params) {
    return SplitField(params, 0, u';');
}
