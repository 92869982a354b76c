#pragma once

#include <QString>
#include <QVariant>

#include "platform/dataset/FieldConvert.h"

/// A `:name` parameter of a query. Its value is bound when the query runs; after ExecSQL a
/// parameter that a procedure call received as an out-argument holds the value it set.
class TParam {
public:
    explicit TParam(const QString& name) : m_name(name) {}

    QString Name() const { return m_name; }
    QVariant Value() const { return m_value; }
    QString AsString() const { return mavu::dataset::textOf(m_value); }

    void setValue(const QVariant& v) { m_value = v; }
    void setAsString(const QString& v) { m_value = v; }
    void setAsInteger(qlonglong v) { m_value = v; }
    void setAsFloat(double v) { m_value = v; }

private:
    QString m_name;
    QVariant m_value;
};
