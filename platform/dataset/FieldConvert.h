#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

#include "platform/sql/ResultSet.h"

namespace mavu::dataset {

/// Delphi's FloatToStr: up to 15 significant digits, fixed notation for magnitudes from 1e-5
/// below 1e15 ("0.5", "100", "1234.5678"), scientific outside ("1E-6", "1.5E20").
QString floatToStr(double v);
/// "yyyy-MM-dd HH:mm:ss", or "yyyy-MM-dd" when the time of day is 0.
QString dateTimeToStr(const QDateTime& v);
/// The dateTimeToStr text of a result's date cell, made from its wall clock without a QDateTime ("" when
/// out of range).
QString dateCellText(const mavu::sql::ResultSet& rows, size_t row, size_t col);

// Conversions of a field or parameter value (null QVariant for NULL). A date read as a number, and a
// number read as a date-time, is the date's number in the engine (Value::date), its Julian day. Texts that do not
// convert raise MavuError with Delphi's wording ("'x' is not a valid integer value").
QString textOf(const QVariant& v);       ///< NULL gives ""; booleans "True"/"False"
qlonglong integerOf(const QVariant& v);  ///< NULL gives 0; fractions round half to even; dates raise
double floatOf(const QVariant& v);       ///< NULL gives 0
QDateTime dateTimeOf(const QVariant& v); ///< NULL gives an invalid QDateTime
bool booleanOf(const QVariant& v);       ///< NULL gives false; texts by their first letter (T/Y/1, F/N/0)

} // namespace mavu::dataset
