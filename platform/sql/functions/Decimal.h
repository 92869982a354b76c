#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/sql/functions/NumberFormat.h"

namespace mavu::sql {

/// An exact decimal, digits × 10^exponent, for Oracle's NUMBER arithmetic. A NUMBER is held by
/// SQLite as an integer or as the double nearest to its decimal value; the decimal it stands for is
/// the shortest one that reads back as that double, so that 0.1 + 0.2 is 0.3 as in Oracle.
struct Decimal {
    __int128 digits = 0;
    int exponent = 0;
};

/// The decimal a number stands for; empty for a double that is not finite.
std::optional<Decimal> decimalOf(const Number& n);
/// The exact sum; empty when the digits would not fit.
std::optional<Decimal> sum(const Decimal& a, const Decimal& b);
/// The product, exact while it has at most 38 significant digits and rounded half away from zero to 38 when
/// it has more, as NUMBER keeps it.
Decimal product(const Decimal& a, const Decimal& b);
/// The quotient to 38 significant digits (of the operands rounded to 37), rounded half away from zero; the
/// divisor is not zero.
Decimal quotient(const Decimal& a, const Decimal& b);
/// Rounded half away from zero to `scale` digits after the point (before it for a negative scale).
Decimal roundedTo(const Decimal& d, int scale);
/// Rounded half away from zero to `count` significant digits.
Decimal roundedToDigits(const Decimal& d, int count);
/// True when the decimal is below 10^power in magnitude.
bool below(const Decimal& d, int power);
/// The number SQLite holds for the decimal: an integer when it is whole and fits, else the nearest double.
Number numberOf(const Decimal& d);
/// True for the text of an exact number (Value::exactNumber), which travels in SQLite as a BLOB of
/// it, in Oracle's display form: an optional '-', digits without a leading zero, and an optional point
/// followed by digits without a trailing zero (".5", not "0.5" or "0.50").
bool isExactNumberText(std::string_view text);
/// The text of a decimal that NUMBER holds (at most 38 digits, at most 38 after the point) and neither
/// an integer nor a double shows with every digit: a whole one beyond int64, or one of more than 15
/// significant digits with a fraction. Empty for any other decimal, which numberOf holds.
std::string exactTextOf(const Decimal& d);
/// The decimal of a number's text: an optional sign, digits with an optional point and an optional
/// exponent (as isExactNumberText's texts and number literals are written); empty for any other text
/// and for more than 38 significant digits.
std::optional<Decimal> parseDecimal(std::string_view text);
/// -1, 0 or 1 as a is less than, equal to or greater than b.
int compare(const Decimal& a, const Decimal& b);
/// A key whose bytes order as the decimals do (memcmp, a shorter key before its extensions).
std::string orderKeyOf(const Decimal& d);

} // namespace mavu::sql
