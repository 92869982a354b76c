#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mavu::sql {

/// A number as SQLite holds it: an integer or a double.
struct Number {
    bool isInteger = true;
    int64_t integer = 0;
    double real = 0;

    static Number of(int64_t v) { return {true, v, 0}; }
    static Number of(double v) { return {false, 0, v}; }
    double toDouble() const { return isInteger ? static_cast<double>(integer) : real; }
};

/// Oracle's to_number of a text: blanks around, an optional sign, digits with an optional point
/// ("5.", ".5") and an optional exponent. Integral values come back as integers. Empty when the
/// text is not a number.
std::optional<Number> parseOracleNumber(std::string_view text);

/// The text Oracle gives a number without a format model (formatOracleNumber for a double).
std::string formatNumber(const Number& n);

/// True when `format` is a number format model (9 0 . , D G $ S B, FM first) rather than a date one.
bool isNumberFormat(std::string_view format);

/// to_char(n, format) for a number format model; raises SqlError ORA-01481 for any other model.
std::string formatNumberWith(const Number& n, std::string_view format);

} // namespace mavu::sql
