#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mavu::sql {

/// A date and time of day down to the microsecond (timestamps keep microseconds).
struct DateParts {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int microsecond = 0;
};

DateParts datePartsOf(double julianDay);
double julianDayOf(const DateParts& parts);

struct DateElement;

/// A date format model (yyyy mm dd hh24 mi ss ff am … with separators and "quoted text").
class DateFormat {
public:
    /// Raises SqlError ORA-01821 for an element Oracle does not know.
    explicit DateFormat(std::string_view format);
    ~DateFormat();

    /// to_char(date, format).
    std::string format(const DateParts& date) const;
    /// to_date(text, format): fields the text leaves out take Oracle's defaults (year and month
    /// of `now`, day 1, midnight). Raises SqlError with Oracle's error for a text that does not
    /// match. Fractional seconds (ff) are accepted only when `fractions` is set.
    DateParts parse(std::string_view text, const DateParts& now, bool fractions) const;

private:
    std::vector<DateElement> m_elements;
};

} // namespace mavu::sql
