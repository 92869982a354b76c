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
/// The exact sum and product; empty when the digits would not fit.
std::optional<Decimal> sum(const Decimal& a, const Decimal& b);
std::optional<Decimal> product(const Decimal& a, const Decimal& b);
/// The quotient to at least 20 significant digits (Oracle keeps 38), rounded half away from zero; the divisor
/// is not zero.
Decimal quotient(const Decimal& a, const Decimal& b);
/// Rounded half away from zero to `scale` digits after the point (before it for a negative scale).
Decimal roundedTo(const Decimal& d, int scale);
/// True when the decimal is below 10^power in magnitude.
bool below(const Decimal& d, int power);
/// The number SQLite holds for the decimal: an integer when it is whole and fits, else the nearest double.
Number numberOf(const Decimal& d);
/// True for the digits of a wide integer (Value::wideInteger), which travel in SQLite as a BLOB of
/// them: an optional '-' and digits without a leading zero.
bool isWideIntegerText(std::string_view text);
/// The digits of a whole decimal that an integer does not hold and NUMBER does (at most 38 digits),
/// as Value::wideInteger keeps them; empty for any other decimal.
std::string wideDigitsOf(const Decimal& d);
/// The decimal of a wide integer's digits (isWideIntegerText, at most 38 digits).
Decimal decimalOfWide(std::string_view digits);

} // namespace mavu::sql
