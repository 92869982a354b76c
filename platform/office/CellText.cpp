/*
 * Turns spreadsheet cell values into text. A format id or format code is classified as a
 * NumberShown, which serialText uses to render a double as a date, a time or both. Plain numbers,
 * and serials outside the date range, go through numberText, which has to_chars produce the
 * digits, splits them with parseDecimal and lays them out again with decimalText. No state is kept
 * between calls.
 */
#include "platform/office/CellText.h"

#include <charconv>
#include <cmath>
#include <string>

#include <QDate>

namespace mavu::office {
namespace {

/// A decimal as its significant digits (no leading or trailing zero) and the power of ten of the first.
struct Decimal {
    bool negative = false;
    std::string digits; ///< empty for zero
    // 1234.5 is digits 12345 with exponent 3, and 0.05 is digits 5 with exponent -2.
    long long exponent = 0;
};

QString decimalText(const Decimal& d) {
    // Zero returns before the sign is looked at, so minus zero also reads 0.
    if (d.digits.empty()) {
        return QStringLiteral("0");
    }
    std::string out = d.negative ? "-" : "";
    // Exponents from -4 to 20 are written out in full, others in scientific form with at least two
    // power digits: 0.00001 becomes 1e-05.
    if (d.exponent < -4 || d.exponent >= 21) {
        out += d.digits[0];
        if (d.digits.size() > 1) {
            out += '.';
            out.append(d.digits, 1);
        }
        const long long power = d.exponent < 0 ? -d.exponent : d.exponent;
        out += d.exponent < 0 ? "e-" : "e+";
        if (power < 10)
            out += '0';
        out += std::to_string(power);
    } else if (d.exponent >= 0) {
        // Digits 15 with exponent 3 need four whole places and are padded to 1500; 12345 with
        // exponent 3 splits into 1234.5.
        const auto whole = size_t(d.exponent) + 1;
        out.append(d.digits, 0, whole);
        if (d.digits.size() < whole) {
            out.append(whole - d.digits.size(), '0');
        } else if (d.digits.size() > whole) {
            out += '.';
            out.append(d.digits, whole);
        }
    } else {
        out += "0.";
        out.append(size_t(-d.exponent - 1), '0');
        out += d.digits;
    }
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

/// Reads a decimal written with an optional sign, point and exponent; false for any other text.
bool parseDecimal(std::string_view text, Decimal& d) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    size_t i = 0;
    d.negative = i < text.size() && text[i] == '-';
    i += i < text.size() && (text[i] == '-' || text[i] == '+') ? 1 : 0;
    std::string mantissa;
    long long pointAt = -1;
    size_t digitCount = 0;
    for (; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9') {
            mantissa += text[i];
            ++digitCount;
        } else if (text[i] == '.' && pointAt < 0) {
            // Holds how many digits precede the point. A second point ends the loop and then fails
            // the check that the whole text was used.
            pointAt = (long long)(mantissa.size());
        } else {
            break;
        }
    }
    if (digitCount == 0) {
        return false;
    }
    long long power = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        const bool negativePower = i < text.size() && text[i] == '-';
        i += i < text.size() && (text[i] == '-' || text[i] == '+') ? 1 : 0;
        const size_t powerStart = i;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            // Capped at each step, so a very long exponent cannot overflow.
            power = std::min(power * 10 + (text[i] - '0'), 1000000LL);
        }
        if (i == powerStart) {
            return false;
        }
        power = negativePower ? -power : power;
    }
    if (i != text.size()) {
        return false;
    }
    const long long whole = pointAt < 0 ? (long long)(mantissa.size()) : pointAt;
    const size_t first = mantissa.find_first_not_of('0');
    if (first == std::string::npos) {
        d.digits.clear();
        d.exponent = 0;
        return true;
    }
    const size_t last = mantissa.find_last_not_of('0');
    d.digits = mantissa.substr(first, last - first + 1);
    // 0.05 has mantissa 005, whole 1 and first 2, which gives 1 - 2 - 1 = -2.
    d.exponent = whole - (long long)(first)-1 + power;
    return true;
}

QString twoDigits(long long n) {
    return QString::number(n).rightJustified(2, u'0');
}

} // namespace

NumberShown builtInFormatShown(int id) {
    if (id >= 14 && id <= 17) {
        return NumberShown::Date;
    }
    if ((id >= 18 && id <= 21) || (id >= 45 && id <= 47)) {
        return NumberShown::Time;
    }
    return id == 22 ? NumberShown::DateTime : NumberShown::Number;
}

NumberShown formatCodeShown(QStringView code) {
    bool date = false;  ///< y or d
    bool month = false; ///< m, a month unless beside a time
    bool time = false;  ///< h or s
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i].toLower();
        // Quoted text is skipped so its letters are not taken for date parts; an unclosed quote
        // skips the rest of the code.
        if (c == u'"') {
            const qsizetype close = code.indexOf(u'"', i + 1);
            i = close < 0 ? code.size() : close;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            // These characters take the next one as their argument, so a d after a backslash is no
            // day.
            ++i;
        } else if (c == u'[') {
            const qsizetype close = code.indexOf(u']', i + 1);
            const QStringView inside = code.sliced(i + 1, (close < 0 ? code.size() : close) - i - 1);
            // [h], [mm] and [ss] are elapsed times; colours, locales and conditions say nothing of dates.
            const QChar first = inside.isEmpty() ? QChar() : inside[0].toLower();
            bool elapsed = first == u'h' || first == u'm' || first == u's';
            // Every character must repeat the first: [hh] is a time, while [Magenta] starts with m
            // but is not.
            for (const QChar k : inside) {
                elapsed = elapsed && k.toLower() == first;
            }
            time = time || elapsed;
            i = close < 0 ? code.size() : close;
        } else if (code.sliced(i).startsWith(QStringLiteral("AM/PM"), Qt::CaseInsensitive)) {
            i += 4;
        } else if (code.sliced(i).startsWith(QStringLiteral("A/P"), Qt::CaseInsensitive)) {
            i += 2;
        } else if (c == u'y' || c == u'd') {
            date = true;
        } else if (c == u'm') {
            month = true;
        } else if (c == u'h' || c == u's') {
            time = true;
        }
    }
    // An m matters only when nothing else decides: mm:ss is a Time, mmm alone a Date, and d beside
    // h a DateTime.
    if (date && time) {
        return NumberShown::DateTime;
    }
    if (time) {
        return NumberShown::Time;
    }
    return date || month ? NumberShown::Date : NumberShown::Number;
}

QString numberText(double value) {
    if (!std::isfinite(value)) {
        return QString();
    }
    char buffer[64];
    // Without a precision, to_chars writes the shortest digits that read back as the same double,
    // so 0.1 arrives as 1e-01 with no long tail.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    Decimal d;
    if (error != std::errc() || !parseDecimal(std::string_view(buffer, size_t(end - buffer)), d)) {
        return QString();
    }
    return decimalText(d);
}

QString serialText(double serial, NumberShown shown, bool from1904) {
    // Day 2958466 would be the first of the year 10000.
    if (shown == NumberShown::Number || !(serial >= 0 && serial < 2958466)) {
        // The negated range test also catches NaN, for which numberText returns an empty string; a
        // negative serial is shown as a plain number.
        return numberText(serial);
    }
    auto day = (long long)(std::floor(serial));
    long long seconds = std::llround((serial - double(day)) * 86400);
    // Rounding can reach a full day: 1.999999 rounds to 86400 seconds and becomes day 2 at
    // 00:00:00 instead of showing hour 24.
    if (seconds == 86400) {
        seconds = 0;
        ++day;
    }
    const QString clock =
        twoDigits(seconds / 3600) + u':' + twoDigits(seconds / 60 % 60) + u':' + twoDigits(seconds % 60);
    if (shown == NumberShown::Time) {
        return clock;
    }
    QString date;
    if (from1904) {
        date = QDate(1904, 1, 1).addDays(day).toString(QStringLiteral("yyyy-MM-dd"));
    } else if (day == 60) {
        date = QStringLiteral("1900-02-29"); // the day Excel counts in 1900, which was no leap year
    } else if (day == 0) {
        date = QStringLiteral("1900-01-00"); // as Excel shows the day before its first
    } else {
        // Day 1 counted from 31 December is 1900-01-01. After the extra day 60 the base moves back
        // by one, so day 61 gives 1900-03-01.
        date = QDate(1899, 12, day < 60 ? 31 : 30).addDays(day).toString(QStringLiteral("yyyy-MM-dd"));
    }
    return shown == NumberShown::Date ? date : date + u' ' + clock;
}

QString cellReference(int row, int column) {
    QString letters;
    // Columns count from 1 and the letters have no zero, hence the - 1 before both remainder and
    // division: 28 gives B, then 1 gives A, so AB, while 26 stays Z.
    for (; column > 0; column = (column - 1) / 26) {
        letters.prepend(QChar(u'A' + (column - 1) % 26));
    }
    return letters + QString::number(row);
}

} // namespace mavu::office
