#pragma once

#include <QVariant>

#include "platform/sql/ResultSet.h"

/// Data type of a dataset field, as the module's callers test it.
enum TFieldType { ftUnknown, ftSmallint, ftInteger, ftFloat, ftCurrency, ftAutoInc, ftString, ftDateTime, ftBoolean };

namespace mavu::dataset {

struct FieldShape {
    TFieldType type = ftUnknown;
    int size = 0; ///< characters of a VARCHAR2(n) / CHAR(n) column, else 0
};

/// The field type of a result column. A date column (ColumnInfo::isDate: declared DATE, or an
/// expression the translator knows to be a date) is ftDateTime. Else the declared column type decides:
///   NUMBER(p) or NUMBER(p,0): p <= 4 ftSmallint, p <= 10 ftInteger, else ftFloat;
///   NUMBER(p,s>0), NUMBER, REAL, FLOAT, DOUBLE: ftFloat;  INTEGER, INT: ftInteger;
///   VARCHAR2, VARCHAR, NVARCHAR2, CHAR, TEXT: ftString;  DATE: ftDateTime.
/// Expressions (no declared type, or one not listed) go by their name, case-insensitively:
///   an alias beginning "l_" ftInteger, "en_" ftFloat, "vc_" or "c_" ftString, "d_" ftDateTime,
///   a name beginning "count(" ftInteger;
/// else by the storage type of the first non-NULL value (integer ftInteger, real ftFloat,
/// text ftString), and ftUnknown when the column holds no value at all.
FieldShape fieldShapeOf(const mavu::sql::ColumnInfo& column);

/// The value that stands for a field of `type` without a row or with NULL: 0 for numbers and date-times,
/// "" for texts, an invalid QVariant otherwise.
QVariant emptyValueOf(TFieldType type);

} // namespace mavu::dataset
