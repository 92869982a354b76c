#pragma once

#include <QString>

// How grids show the integer dates (yyyymmdd) and times (hhmmss) of the l_*date and l_*time columns
// when no display-text handler of the window says otherwise.

/// The field holds a yyyymmdd date: its name, in any case, starts with "l_" and ends with "date".
bool IsIntDateField(const QString& field);
/// The field holds a hhmmss time: its name, in any case, starts with "l_" and ends with "time".
bool IsIntTimeField(const QString& field);

/// A yyyymmdd integer as "yyyy-mm-dd"; 0 and blank as empty (no date); any other text, a number that is no
/// calendar date included, unchanged.
QString IntDateText(const QString& stored);
/// A hhmmss integer as "hh:mm:ss", zeros in front ("653" is "00:06:53"); blank as empty; any other text, a
/// number that is no time of day included, unchanged.
QString IntTimeText(const QString& stored);
/// The text a cell of the field shows for its stored text: a date or time of an l_*date or l_*time field
/// formatted, anything else unchanged.
QString IntDateTimeText(const QString& field, const QString& stored);
