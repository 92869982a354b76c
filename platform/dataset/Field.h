#pragma once

#include <optional>

#include <QDateTime>
#include <QPointer>
#include <QString>
#include <QVariant>

#include "platform/dataset/FieldType.h"

class TQmDataSet;

/// What a lookup field shows: the `result` field of the first visible record of `source` whose `sourceKey` field
/// reads as this dataset's `keyField` does. A filter on the source (" 1 = 2 ") suspends the lookup.
struct TFieldLookup {
    QString keyField;
    QPointer<TQmDataSet> source;
    QString sourceKey;
    QString result;
};

/// One field of a dataset: a result column, or a client-only field added with AddField. It reads
/// and writes the dataset's current record; writing needs the dataset in edit or insert state.
/// Values are null QVariants for NULL, else of the field's type: qlonglong for the integer types
/// (a stored fraction stays a double), double for ftFloat/ftCurrency, QString for ftString,
/// QDateTime for ftDateTime, bool for ftBoolean.
class TField {
public:
    TField(TQmDataSet* dataSet, int index, const QString& name, mavu::dataset::FieldShape shape);
    TField(const TField&) = delete;
    TField& operator=(const TField&) = delete;

    QString FieldName() const { return m_name; }
    TFieldType DataType() const { return m_shape.type; }
    int Size() const { return m_shape.size; }
    int Index() const { return m_index; }
    QString DisplayLabel() const { return m_displayLabel.isEmpty() ? m_name : m_displayLabel; }
    void setDisplayLabel(const QString& label) { m_displayLabel = label; }

    bool IsNull() const;
    QVariant Value() const;
    QString AsString() const;
    qlonglong AsInteger() const;
    double AsFloat() const;
    QDateTime AsDateTime() const;
    bool AsBoolean() const;

    void setValue(const QVariant& v);
    void setAsString(const QString& v) { setValue(v); }
    void setAsInteger(qlonglong v) { setValue(v); }
    void setAsFloat(double v) { setValue(v); }
    void setAsDateTime(const QDateTime& v) { setValue(v); }
    void setAsBoolean(bool v) { setValue(v); }

    /// The lookup of a lookup field; nullptr for any other field.
    const TFieldLookup* Lookup() const { return m_lookup ? &*m_lookup : nullptr; }

    /// `v` in this field's type (an empty text is NULL); raises MavuError when it does not convert.
    QVariant coerce(const QVariant& v) const;

private:
    friend class TQmDataSet;
    TQmDataSet* m_dataSet;
    int m_index;
    QString m_name;
    mavu::dataset::FieldShape m_shape;
    QString m_displayLabel;
    std::optional<TFieldLookup> m_lookup;
};
