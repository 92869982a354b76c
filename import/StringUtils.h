#pragma once

#include <QString>
#include <QStringList>

/// Splits s at its separators: the blank for empty delimiters, else any of their characters. Part number
/// maxParts (when above 0) runs to the end of s. keepEmpty false drops empty parts; true keeps them, and a
/// separator at the end gives an empty last part. An empty s gives no part.
QStringList SplitString(const QString& s, const QString& delimiters, int maxParts = -1, bool keepEmpty = true);
/// The characters after position from (from 0) up to and including position to.
QString StrCopyRange(const QString& s, int from, int to);
/// The position (from 0) of sub in s; -1 when either is empty or sub is absent.
int StrIndexOf(const QString& sub, const QString& s);
