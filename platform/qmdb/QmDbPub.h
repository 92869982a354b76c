#pragma once

#include <QByteArray>
#include <QString>

namespace mavu::qmdb {

/// Size of the bookmarks that GetBookStr formats.
inline constexpr int BookStrSize = 20;

/// A 20-byte bookmark: the record number as a 32-bit integer at bytes 0-3, the row id at bytes 10-13,
/// every other byte zero.
QByteArray GetBookStr(int recNo, int rowId);
int BookStrRecNo(const QByteArray& book);
int BookStrRowId(const QByteArray& book);

/// 1 for "True" (any case) or a non-zero number, else 0.
int TranBooleanToInt(const QString& text);
/// "True" for a non-zero value, else "False".
QString TranIntToBoolean(int value);
/// The number a text stands for; an empty or unreadable text gives 0.
double TranStrToFloat(const QString& text);
/// The default text form of a floating value: up to 15 significant digits, no trailing zeros.
QString FloatText(double value);

} // namespace mavu::qmdb
