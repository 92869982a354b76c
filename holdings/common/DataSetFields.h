#pragma once

#include <QString>

#include "platform/dataset/Field.h"
#include "platform/dataset/QmDataSet.h"

// A named field of a dataset's current record, as the holdings lists and grids read them.

/// The field's text without surrounding blanks.
inline QString FieldText(const TQmDataSet& dataSet, const char* field) {
    return dataSet.FieldByName(QString::fromLatin1(field))->AsString().trimmed();
}

/// The field's value as a float.
inline double FieldFloat(const TQmDataSet& dataSet, const char* field) {
    return dataSet.FieldByName(QString::fromLatin1(field))->AsFloat();
}
