/*
 * Compiles a date format model into a list of elements once, then walks that list either to print
 * a date or to read one from text. The DateFormat constructor runs parseFormat, and format()
 * appends the text of one element after another. parse() hands the same list to a DateReader,
 * which moves a single position through the text and stores what it finds in optional fields.
 * Range checks and defaults mostly wait for its result(), because fields can come in any order and
 * depend on each other. datePartsOf and julianDayOf convert between the calendar fields and a
 * Julian day number at millisecond resolution.
 */
#include "platform/sql/functions/DateFormat.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <vector>

#include <QDate>

#include "platform/sql/SqlError.h"
#include "platform/sql/functions/JulianDay.h"
#include "platform/sql/functions/Raise.h"

namespace mavu::sql {

// One piece of a parsed format. It sits outside the unnamed namespace because the header
// forward-declares it for DateFormat's vector.
struct DateElement {
    enum class Field {
        Literal,
        Year4,
        Year3,
        Year2,
        Year1,
        Month,
        MonthAbbr,
        MonthName,
        Day,
        DayOfYear,
        DayOfWeek,
        Hour24,
        Hour12,
        Minute,
        Second,
        SecondOfDay,
        Fraction,
        Meridian
    };
    enum class LetterCase { Upper, Capital, Lower };

    Field field = Field::Literal;
    std::string literal; ///< Literal: the text
    bool quoted = false; ///< Literal: written as "quoted text" (read exactly; separators are read leniently)
    bool fill = false;   ///< FM in effect: no leading zeros, no padded names
    LetterCase letterCase = LetterCase::Upper;
    int digits = 6; ///< Fraction: digits shown
};

namespace {

using Field = DateElement::Field;
using LetterCase = DateElement::LetterCase;

// Several spellings may share a field: hh and hh12 are the same, and am and pm both mean "the
// meridian here", whichever half of the day the value falls in.
struct Keyword {
    std::string_view name;
    Field field;
};
// Longer names first where one is a prefix of another.
constexpr std::array keywords{
    Keyword{"month", Field::MonthName}, Keyword{"mon", Field::MonthAbbr},
    Keyword{"mm", Field::Month},        Keyword{"mi", Field::Minute},
    Keyword{"hh24", Field::Hour24},     Keyword{"hh12", Field::Hour12},
    Keyword{"hh", Field::Hour12},       Keyword{"sssss", Field::SecondOfDay},
    Keyword{"ss", Field::Second},       Keyword{"ddd", Field::DayOfYear},
    Keyword{"dd", Field::Day},          Keyword{"d", Field::DayOfWeek},
    Keyword{"yyyy", Field::Year4},      Keyword{"yyy", Field::Year3},
    Keyword{"yy", Field::Year2},        Keyword{"y", Field::Year1},
    Keyword{"am", Field::Meridian},     Keyword{"pm", Field::Meridian},
    Keyword{"ff", Field::Fraction},
};

// Indexed by month - 1. The names are stored in upper case because cased() can only lower letters,
// and their first three letters serve as the abbreviations.
constexpr std::array<std::string_view, 12> monthNames{"JANUARY",   "FEBRUARY", "MARCH",    "APRIL",
                                                      "MAY",       "JUNE",     "JULY",     "AUGUST",
                                                      "SEPTEMBER", "OCTOBER",  "NOVEMBER", "DECEMBER"};

// Needs at <= text.size(); the subtraction is unsigned and would wrap for a larger position.
bool startsWithNoCase(std::string_view text, size_t at, std::string_view prefix) {
    if (text.size() - at < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[at + i])) !=
            std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    return true;
}

bool isUpper(char c) {
    return std::isupper(static_cast<unsigned char>(c));
}

std::vector<DateElement> parseFormat(std::string_view format) {
    std::vector<DateElement> elements;
    bool fill = false;
    size_t i = 0;
    while (i < format.size()) {
        DateElement e;
        const char c = format[i];
        // FM is a switch, not an element: each occurrence flips the mode for the elements after
        // it, so a second FM restores the padding. An "fm" inside quoted text is not seen here,
        // since the quote branch jumps past the closing quote.
        if (startsWithNoCase(format, i, "fm")) {
            fill = !fill;
            i += 2;
            continue;
        }
        if (c == '"') {
            const size_t close = format.find('"', i + 1);
            if (close == std::string_view::npos)
                functions::raise("ORA-01821: date format not recognized");
            e.literal = format.substr(i + 1, close - i - 1);
            e.quoted = true;
            i = close + 1;
        } else if (std::string_view("-/,.;: ").find(c) != std::string_view::npos) {
            e.literal = std::string(1, c);
            ++i;
        } else {
            // The first match in table order wins, which is why "ddd" must stand before "dd" and
            // "d": otherwise "ddd" would be split into shorter elements.
            const auto k = std::find_if(keywords.begin(), keywords.end(),
                                        [&](const Keyword& k) { return startsWithNoCase(format, i, k.name); });
            if (k == keywords.end())
                functions::raise("ORA-01821: date format not recognized");
            e.field = k->field;
            const char next = i + 1 < format.size() ? format[i + 1] : c;
            // The first two letters decide the case of names: "month" gives lower, "MONTH" upper
            // and "Month" capital. A keyword that is the last single character of the format is
            // compared with itself.
            e.letterCase = !isUpper(c) ? LetterCase::Lower : isUpper(next) ? LetterCase::Upper : LetterCase::Capital;
            i += k->name.size();
            // A digit right after ff sets how many decimals are printed, so ff3 shows
            // milliseconds. Reading ignores this count and takes up to nine digits.
            if (e.field == Field::Fraction && i < format.size() && format[i] >= '1' && format[i] <= '9')
                e.digits = format[i++] - '0';
        }
        e.fill = fill;
        elements.push_back(std::move(e));
    }
    return elements;
}

std::string cased(std::string_view upper, LetterCase letterCase) {
    std::string out(upper);
    for (size_t i = 0; i < out.size(); ++i)
        if (letterCase == LetterCase::Lower || (letterCase == LetterCase::Capital && i > 0))
            out[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(out[i])));
    return out;
}

// Width is a minimum: 7 at width 2 gives "07", or "7" under FM, and a value with more digits is
// written whole rather than cut.
std::string padded(int value, int width, bool fill) {
    std::string digits = std::to_string(value);
    if (!fill && static_cast<int>(digits.size()) < width)
        digits.insert(0, width - digits.size(), '0');
    return digits;
}

/// Reads the text against the elements of a format, as to_date does.
class DateReader {
public:
    DateReader(std::string_view text, const DateParts& now) : m_text(text), m_now(now) {}

    DateParts read(const std::vector<DateElement>& elements, bool fractions) {
        // Text that runs out early is accepted, and the remaining elements are left unset for
        // result() to default: "2024" read as yyyy-mm-dd gives the first day of the current month
        // of `now` in 2024. The check also guarantees that readElement starts on an existing
        // character, which readLiteral relies on.
        for (const DateElement& e : elements) {
            if (m_pos >= m_text.size())
                break;
            readElement(e, fractions);
        }
        // Trailing blanks are tolerated; any other leftover character is an error.
        if (m_text.find_first_not_of(' ', m_pos) != std::string_view::npos)
            functions::raise("ORA-01830: date format picture ends before converting entire input string");
        return result();
    }

private:
    void readElement(const DateElement& e, bool fractions) {
        switch (e.field) {
        case Field::Literal:
            return readLiteral(e);
        case Field::Year4:
            m_year = readNumber(4);
            return;
        // Shortened years borrow their leading digits from `now`, with no choice of the nearest
        // century: when `now` is in 2024, "99" read as yy becomes 2099, and "5" read as y becomes
        // 2025.
        case Field::Year3:
            m_year = m_now.year / 1000 * 1000 + readNumber(3);
            return;
        case Field::Year2:
            m_year = m_now.year / 100 * 100 + readNumber(2);
            return;
        case Field::Year1:
            m_year = m_now.year / 10 * 10 + readNumber(1);
            return;
        case Field::Month:
            m_month = readNumber(2);
            return;
        case Field::MonthAbbr:
        case Field::MonthName:
            m_month = readMonthName();
            return;
        case Field::Day:
            m_day = readNumber(2);
            return;
        case Field::DayOfYear:
            m_dayOfYear = readNumber(3);
            return;
        // The digit is consumed and range-checked but does not influence the resulting date.
        case Field::DayOfWeek:
            if (const int d = readNumber(1); d < 1 || d > 7)
                functions::raise("ORA-01846: not a valid day of the week");
            return;
        case Field::Hour24:
            m_hour = readNumber(2);
            return;
        case Field::Hour12:
            m_hour12 = readNumber(2);
            return;
        case Field::Minute:
            m_minute = readNumber(2);
            return;
        case Field::Second:
            m_second = readNumber(2);
            return;
        case Field::SecondOfDay:
            m_secondOfDay = readNumber(5);
            return;
        case Field::Fraction:
            return readFraction(fractions);
        case Field::Meridian:
            return readMeridian();
        }
    }

    void readLiteral(const DateElement& e) {
        if (e.quoted) {
            if (!startsWithNoCase(m_text, m_pos, e.literal))
                functions::raise("ORA-01861: literal does not match format string");
            m_pos += e.literal.size();
        } else if (!std::isalnum(static_cast<unsigned char>(m_text[m_pos]))) {
            // Oracle lets any punctuation stand for a separator, and a separator be left out.
            ++m_pos;
        }
    }

    // Takes at most maxDigits digits and stops early at anything else, so "20240115" splits into
    // 2024, 01 and 15 under yyyymmdd, while "5" is enough for mm. No sign is read, so results are
    // never negative and later checks can test just the upper bound where zero is allowed. Nine
    // digits, the largest width used, still fit an int.
    int readNumber(int maxDigits) {
        int value = 0;
        int n = 0;
        while (n < maxDigits && m_pos < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[m_pos]))) {
            value = value * 10 + (m_text[m_pos++] - '0');
            ++n;
        }
        if (n == 0)
            functions::raise("ORA-01858: a non-numeric character was found where a numeric was expected");
        return value;
    }

    int readMonthName() {
        // All full names are tried before any abbreviation. With the abbreviations first, "MARCH"
        // would match "MAR" and leave "CH" in the text. Both month elements accept either form.
        for (size_t abbreviated = 0; abbreviated < 2; ++abbreviated)
            for (size_t m = 0; m < monthNames.size(); ++m) {
                const std::string_view name = abbreviated ? monthNames[m].substr(0, 3) : monthNames[m];
                if (startsWithNoCase(m_text, m_pos, name)) {
                    m_pos += name.size();
                    return static_cast<int>(m) + 1;
                }
            }
        functions::raise("ORA-01843: not a valid month");
    }

    void readFraction(bool fractions) {
        if (!fractions)
            functions::raise("ORA-01821: date format not recognized");
        const size_t begin = m_pos;
        const int value = readNumber(9);
        const int digits = static_cast<int>(m_pos - begin);
        int microsecond = value;
        // Scales the digits read to microseconds by their count, so leading zeros matter: "5"
        // becomes 500000, "05" becomes 50000, and "123456789" is cut to 123456 without rounding.
        for (int d = digits; d < 6; ++d)
            microsecond *= 10;
        for (int d = digits; d > 6; --d)
            microsecond /= 10;
        m_microsecond = microsecond;
    }

    void readMeridian() {
        for (const std::string_view word : {"A.M.", "P.M.", "AM", "PM"})
            if (startsWithNoCase(m_text, m_pos, word)) {
                m_pm = word[0] == 'P';
                m_pos += word.size();
                return;
            }
        functions::raise("ORA-01855: AM/A.M. or PM/P.M. required");
    }

    // Combines the fields once everything is read. The order matters: the month is checked before
    // the QDate calls that use it, and day of year and second of day come after the plain fields
    // because they replace them.
    DateParts result() const {
        DateParts p;
        p.year = m_year.value_or(m_now.year);
        if (p.year < 1 || p.year > 9999)
            functions::raise("ORA-01841: (full) year must be between -4713 and +9999, and not be 0");
        // With a day of year, January is just a placeholder until the real month is computed
        // below.
        p.month = m_month.value_or(m_dayOfYear ? 1 : m_now.month);
        if (p.month < 1 || p.month > 12)
            functions::raise("ORA-01843: not a valid month");
        p.day = m_day.value_or(1);
        if (p.day < 1 || p.day > 31)
            functions::raise("ORA-01847: day of month must be between 1 and last day of month");
        // Catches days that pass the general 1 to 31 test but not this month's length, such as 31
        // April or 29 February 2023.
        if (p.day > QDate(p.year, p.month, 1).daysInMonth())
            functions::raise("ORA-01839: date not valid for month specified");
        // Day of year overrides any month and day from the text. It counts from 1, hence the - 1:
        // day 60 is 29 February in 2024 but 1 March in 2023.
        if (m_dayOfYear) {
            const QDate first(p.year, 1, 1);
            if (*m_dayOfYear < 1 || *m_dayOfYear > first.daysInYear())
                functions::raise("ORA-01848: day of year must be between 1 and 365 (366 for leap year)");
            const QDate date = first.addDays(*m_dayOfYear - 1);
            p.month = date.month();
            p.day = date.day();
        }
        if (m_hour12) {
            if (*m_hour12 < 1 || *m_hour12 > 12)
                functions::raise("ORA-01849: hour must be between 1 and 12");
            // The remainder turns 12 into 0 before the afternoon offset is added: 12 AM is hour 0,
            // 12 PM is 12 and 3 PM is 15. Without a meridian in the text the hour counts as
            // morning. A 12-hour field takes precedence over a 24-hour one.
            p.hour = *m_hour12 % 12 + (m_pm ? 12 : 0);
        } else {
            p.hour = m_hour.value_or(0);
            if (p.hour > 23)
                functions::raise("ORA-01850: hour must be between 0 and 23");
        }
        p.minute = m_minute.value_or(0);
        if (p.minute > 59)
            functions::raise("ORA-01851: minutes must be between 0 and 59");
        p.second = m_second.value_or(0);
        if (p.second > 59)
            functions::raise("ORA-01852: seconds must be between 0 and 59");
        // Replaces hour, minute and second together: 3661 becomes 01:01:01, and the limit 86399 is
        // 23:59:59.
        if (m_secondOfDay) {
            if (*m_secondOfDay > 86399)
                functions::raise("ORA-01853: seconds in day must be between 0 and 86399");
            p.hour = *m_secondOfDay / 3600;
            p.minute = *m_secondOfDay / 60 % 60;
            p.second = *m_secondOfDay % 60;
        }
        p.microsecond = m_microsecond;
        return p;
    }

    std::string_view m_text;
    size_t m_pos = 0;
    // Held by reference, like the text view, so a reader must not outlive the arguments it was
    // built from; DateFormat::parse uses it within one expression.
    const DateParts& m_now;
    // Empty means the text did not supply the field, which differs from zero: a missing year takes
    // the one of `now`, while a year of 0 is an error.
    std::optional<int> m_year, m_month, m_day, m_dayOfYear, m_hour, m_hour12, m_minute, m_second, m_secondOfDay;
    bool m_pm = false;
    int m_microsecond = 0;
};

} // namespace

DateParts datePartsOf(double julianDay) {
    const QDateTime dt = fromJulianDay(julianDay);
    if (!dt.isValid() || dt.date().year() < 1 || dt.date().year() > 9999)
        functions::raise("ORA-01841: (full) year must be between -4713 and +9999, and not be 0");
    const QTime t = dt.time();
    // QTime resolves milliseconds, so the last three digits of the microseconds are zero here.
    return {dt.date().year(), dt.date().month(), dt.date().day(), t.hour(), t.minute(), t.second(), t.msec() * 1000};
}

double julianDayOf(const DateParts& p) {
    // Rounds microseconds to the nearest millisecond: 1499 gives 1 and 1500 gives 2. From 999500
    // on the result is 1000, which simply adds a full second to the sum.
    const int64_t msecs = ((p.hour * 60LL + p.minute) * 60 + p.second) * 1000 + (p.microsecond + 500) / 1000;
    return julianDayOf(QDate(p.year, p.month, p.day), msecs);
}

DateFormat::DateFormat(std::string_view format) : m_elements(parseFormat(format)) {}

// Defined here because destroying the vector needs the complete DateElement, which the header only
// declares.
DateFormat::~DateFormat() = default;

// Expects a valid date, since the month indexes monthNames directly with no range check.
std::string DateFormat::format(const DateParts& date) const {
    std::string out;
    const QDate day(date.year, date.month, date.day);
    for (const DateElement& e : m_elements) {
        switch (e.field) {
        case Field::Literal:
            out += e.literal;
            break;
        case Field::Year4:
            out += padded(date.year, 4, e.fill);
            break;
        case Field::Year3:
            out += padded(date.year % 1000, 3, e.fill);
            break;
        case Field::Year2:
            out += padded(date.year % 100, 2, e.fill);
            break;
        case Field::Year1:
            out += padded(date.year % 10, 1, e.fill);
            break;
        case Field::Month:
            out += padded(date.month, 2, e.fill);
            break;
        case Field::MonthAbbr:
            out += cased(monthNames[date.month - 1].substr(0, 3), e.letterCase);
            break;
        case Field::MonthName: {
            std::string name = cased(monthNames[date.month - 1], e.letterCase);
            // Pads with blanks to nine characters, the length of SEPTEMBER, so that columns line
            // up; FM leaves the name at its own length.
            if (!e.fill)
                name.resize(9, ' ');
            out += name;
            break;
        }
        case Field::Day:
            out += padded(date.day, 2, e.fill);
            break;
        case Field::DayOfYear:
            out += padded(day.dayOfYear(), 3, e.fill);
            break;
        case Field::DayOfWeek:
            // Qt numbers Monday 1 to Sunday 7, while this output starts the week on Sunday: 7 % 7
            // + 1 is 1 for Sunday, and Saturday's 6 becomes 7.
            out += std::to_string(day.dayOfWeek() % 7 + 1);
            break;
        case Field::Hour24:
            out += padded(date.hour, 2, e.fill);
            break;
        case Field::Hour12:
            // Maps 0 to 12, 12 to 12 and 13 to 1, the reverse of the conversion in
            // DateReader::result().
            out += padded((date.hour + 11) % 12 + 1, 2, e.fill);
            break;
        case Field::Minute:
            out += padded(date.minute, 2, e.fill);
            break;
        case Field::Second:
            out += padded(date.second, 2, e.fill);
            break;
        case Field::SecondOfDay:
            out += padded((date.hour * 60 + date.minute) * 60 + date.second, 5, e.fill);
            break;
        case Field::Fraction:
            // Leading zeros stay even under FM, as they carry the value of a fraction: 5000
            // microseconds must read "005000". The three extra zeros allow for up to ff9, and
            // fewer digits cut the text without rounding, so 123456 with ff3 gives "123".
            out += (padded(date.microsecond, 6, false) + "000").substr(0, e.digits);
            break;
        case Field::Meridian:
            out += cased(date.hour < 12 ? "AM" : "PM", e.letterCase);
            break;
        }
    }
    return out;
}

DateParts DateFormat::parse(std::string_view text, const DateParts& now, bool fractions) const {
    return DateReader(text, now).read(m_elements, fractions);
}

} // namespace mavu::sql
