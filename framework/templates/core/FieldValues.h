#pragma once

#include <QHash>
#include <QString>

#include "framework/templates/core/TemplateRecords.h"

/// Texts by field name, the name compared without regard to case: the values of a dialog's bound
/// controls, of a dataset row, or the display labels of fields.
class TFieldValues {
public:
    void set(const QString& field, const QString& value) { m_values.insert(field.trimmed().toUpper(), value); }
    bool contains(const QString& field) const { return m_values.contains(field.trimmed().toUpper()); }
    /// Empty when the field has no value.
    QString value(const QString& field) const { return m_values.value(field.trimmed().toUpper()); }

    /// The key values saved for `table` (table and field compared without regard to case).
    static TFieldValues ofKeywords(const TKeywords& keywords, const QString& table) {
        TFieldValues values;
        for (const TKeyword& keyword : keywords) {
            if (keyword.Table.compare(table, Qt::CaseInsensitive) == 0) {
                values.set(keyword.Field, keyword.Value);
            }
        }
        return values;
    }

private:
    QHash<QString, QString> m_values;
};
