// The texts both workbook readers give a cell's number: its shortest decimal, or a date or time by its format.
#pragma once

#include <string_view>

#include <QString>

namespace mavu::office {

/// How a number format shows its value: as a number, or as a date, a date and time or a time of day.
enum class NumberShown { Number, Date, DateTime, Time };

/// The kind of a built-in number format: 14-17 dates, 18-21 and 45-47 times, 22 a date and time.
NumberShown builtInFormatShown(int id);
/// The kind of a format code: a date or time when it holds such codes (y m d h s, and [h] [m] [s]) outside
/// quoted texts, escaped characters and other brackets; m is minutes beside h or s, else a month.
NumberShown formatCodeShown(QStringView code);

/// The shortest decimal text that reads back as `value`: plain from 0.0001 up to 1e21, "1e-05" and "1.5e+21"
/// beyond; "" for an infinity or NaN, which no cell holds.
QString numberText(double value);

/// A serial day number (with the time as its fraction) as "YYYY-MM-DD", "YYYY-MM-DD HH:MM:SS" or
/// "HH:MM:SS", counted from 1900 (day 60 being the 29th of February 1900, as Excel counts) or from 1904;
/// the number's text for a Number kind or a value no date reads as.
QString serialText(double serial, NumberShown shown, bool from1904);

/// The reference of a cell, both from 1: "A1", "XFD1048576".
QString cellReference(int row, int column);

} // namespace mavu::office
