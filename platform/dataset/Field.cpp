#include "platform/dataset/Field.h"

#include <cmath>

#include "platform/dataset/FieldConvert.h"
#include "platform/dataset/QmDataSet.h"

using namespace mavu::dataset;

TField::TField(TQmDataSet* dataSet, int index, const QString& name, FieldShape shape)
    : m_dataSet(dataSet), m_index(index), m_name(name), m_shape(shape) {}

bool TField::IsNull() const {
    return Value().isNull();
}

QVariant TField::Value() const {
    return m_dataSet->fieldValue(m_index);
}

QString TField::AsString() const {
    return m_dataSet->fieldText(m_index);
}

qlonglong TField::AsInteger() const {
    return integerOf(Value());
}

double TField::AsFloat() const {
    return floatOf(Value());
}

QDateTime TField::AsDateTime() const {
    return dateTimeOf(Value());
}

bool TField::AsBoolean() const {
    return booleanOf(Value());
}

void TField::setValue(const QVariant& v) {
    m_dataSet->setFieldValue(m_index, coerce(v));
}

QVariant TField::coerce(const QVariant& v) const {
    if (v.isNull()) {
        return {};
    }
    // A blank text clears a non-text field, as Delphi's SetAsString('') does.
    const bool textual = m_shape.type == ftString || m_shape.type == ftUnknown;
    if (!textual && v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty()) {
        return {};
    }
    switch (m_shape.type) {
    case ftString: {
        const QString text = textOf(v);
        return text.isEmpty() ? QVariant() : QVariant(text);
    }
    case ftSmallint:
    case ftInteger:
    case ftAutoInc:
        if (v.typeId() == QMetaType::Double && std::trunc(v.toDouble()) != v.toDouble()) {
            return v;
        }
        return integerOf(v);
    case ftFloat:
    case ftCurrency:
        return floatOf(v);
    case ftDateTime: {
        const QDateTime dt = dateTimeOf(v);
        return dt.isValid() ? QVariant(dt) : QVariant();
    }
    case ftBoolean:
        return booleanOf(v);
    case ftUnknown:
        break;
    }
    return v;
}
