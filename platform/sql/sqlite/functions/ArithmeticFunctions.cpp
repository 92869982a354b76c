#include <cmath>
#include <cstdint>
#include <optional>

#include "platform/sql/functions/Decimal.h"
#include "platform/sql/sqlite/functions/Function.h"

namespace mavu::sql::functions {

namespace {

/// Oracle's division: in decimal (7/2 is 3.5, not SQLite's integer 3; 0.3/0.1 is 3), an error for a zero divisor;
/// to 38 digits when an operand is an exact number, else as the nearest double.
void divide(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNull(argv[0]) || isNull(argv[1]))
        return sqlite3_result_null(ctx);
    const bool exact = isExactNumber(argv[0]) || isExactNumber(argv[1]); // before reading them makes them texts
    const Number a = numberOf(argv[0]);
    const Number b = numberOf(argv[1]);
    if (b.toDouble() == 0)
        raise("ORA-01476: divisor is equal to zero");
    const bool overflows = b.integer == -1 && a.integer == INT64_MIN;
    if (a.isInteger && b.isInteger && !overflows && a.integer % b.integer == 0)
        return resultNumber(ctx, Number::of(a.integer / b.integer));
    const std::optional<Decimal> x = decimalOf(argv[0]);
    const std::optional<Decimal> y = decimalOf(argv[1]);
    if (!x || !y)
        return resultNumber(ctx, Number::of(a.toDouble() / b.toDouble()));
    if (exact)
        return resultDecimal(ctx, quotient(*x, *y));
    resultNumber(ctx, numberOf(quotient(*x, *y)));
}

int64_t powerOfTen(int64_t n) {
    int64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

/// ora_add(a, b, ...) and ora_mul(a, b, ...): Oracle's NUMBER sum and product, NULL when any value
/// is; a product is exact to 38 digits (rounded beyond), a sum exact while its digits fit and a double's once they
/// no longer do (as is either over a value that is no decimal).
template <bool Product> void arithmetic(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    requireArguments(argc, 1);
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    std::optional<Decimal> exact = decimalOf(argv[0]);
    for (int i = 1; exact && i < argc; ++i) {
        const std::optional<Decimal> d = decimalOf(argv[i]);
        if (d)
            exact = Product ? product(*exact, *d) : sum(*exact, *d);
        else
            exact.reset();
    }
    if (exact)
        return resultDecimal(ctx, *exact);
    // The double's path only once the exact one has failed.
    double inexact = numberOf(argv[0]).toDouble();
    for (int i = 1; i < argc; ++i) {
        const double n = numberOf(argv[i]).toDouble();
        inexact = Product ? inexact * n : inexact + n;
    }
    resultNumber(ctx, Number::of(inexact));
}

/// ora_abs(a): the magnitude, exact for an exact number (a text is converted as Oracle converts it).
void absolute(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNull(argv[0]))
        return sqlite3_result_null(ctx);
    if (isExactNumber(argv[0]))
        if (const std::optional<Decimal> d = decimalOf(argv[0]))
            return resultDecimal(ctx, Decimal{d->digits < 0 ? -d->digits : d->digits, d->exponent});
    const Number n = numberOf(argv[0]);
    if (n.isInteger && n.integer != INT64_MIN)
        return resultNumber(ctx, Number::of(n.integer < 0 ? -n.integer : n.integer));
    resultNumber(ctx, Number::of(std::fabs(n.toDouble())));
}

/// ora_neg(a): the negated number, for a subtracted term of ora_add (a text is converted as Oracle converts it).
void negate(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNull(argv[0]))
        return sqlite3_result_null(ctx);
    if (sqlite3_value_type(argv[0]) == SQLITE_BLOB)
        if (const std::optional<Decimal> d = decimalOf(argv[0]))
            return resultDecimal(ctx, Decimal{-d->digits, d->exponent});
    const Number n = numberOf(argv[0]);
    resultNumber(ctx, n.isInteger && n.integer != INT64_MIN ? Number::of(-n.integer) : Number::of(-n.toDouble()));
}

/// ora_number(value, precision, scale): the value as a NUMBER(precision, scale) column stores it,
/// rounded half away from zero to the scale; ORA-01438 when its integer part has more digits than
/// the precision leaves.
void storeNumber(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNull(argv[0]))
        return sqlite3_result_null(ctx);
    const bool exact = sqlite3_value_type(argv[0]) == SQLITE_BLOB; // before reading it makes it a text
    const Number n = numberOf(argv[0]);
    const int64_t precision = sqlite3_value_int64(argv[1]);
    const int64_t scale = sqlite3_value_int64(argv[2]);
    const int64_t whole = precision - scale; // the digits before the point
    if (n.isInteger && scale >= 0 && whole >= 0 && whole <= 18 && n.integer > -powerOfTen(whole) &&
        n.integer < powerOfTen(whole))
        return sqlite3_result_int64(ctx, n.integer); // the common case: a whole number that fits
    const std::optional<Decimal> d = decimalOf(argv[0]);
    if (!d)
        raise("ORA-01426: numeric overflow");
    const Decimal stored = roundedTo(*d, static_cast<int>(scale));
    if (!below(stored, static_cast<int>(whole)))
        raise("ORA-01438: value larger than specified precision allowed for this column");
    // A value already within the scale is stored as it came.
    if (d->exponent >= -scale && !exact)
        return resultNumber(ctx, n);
    resultDecimal(ctx, stored);
}

/// ora_round(x [, places]): x rounded half away from zero to `places` decimals (0 when omitted; a negative count
/// rounds to tens, hundreds, ...), in decimal while x is one.
void roundNumber(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    requireArguments(argc, 1);
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    const int places = argc > 1 ? static_cast<int>(numberOf(argv[1]).toDouble()) : 0;
    if (const std::optional<Decimal> d = decimalOf(argv[0]))
        return resultDecimal(ctx, roundedTo(*d, places));
    const double scale = std::pow(10.0, places);
    resultNumber(ctx, Number::of(std::round(numberOf(argv[0]).toDouble() * scale) / scale));
}

/// exp(x), sqrt(x), ln(x): ORA-01426 for a result beyond NUMBER, ORA-01428 for an argument outside the domain.
template <double (*Fn)(double), bool PositiveOnly, bool ZeroAllowed>
void mathFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNull(argv[0]))
        return sqlite3_result_null(ctx);
    const Number n = numberOf(argv[0]);
    const double x = n.toDouble();
    if (PositiveOnly && (x < 0 || (x == 0 && !ZeroAllowed)))
        outOfRange(n);
    resultNumber(ctx, Number::of(Fn(x)));
}

double squareRoot(double x) {
    return std::sqrt(x);
}

double exponential(double x) {
    return std::exp(x);
}

double logarithm(double x) {
    return std::log(x);
}

} // namespace

void registerArithmeticFunctions(sqlite3* db) {
    addScalar<mathFunction<exponential, false, true>>(db, "ora_exp", 1, true);
    addScalar<mathFunction<squareRoot, true, true>>(db, "ora_sqrt", 1, true);
    addScalar<mathFunction<logarithm, true, false>>(db, "ora_ln", 1, true);
    addScalar<divide>(db, "ora_div", 2, true);
    addScalar<arithmetic<false>>(db, "ora_add", -1, true);
    addScalar<arithmetic<true>>(db, "ora_mul", -1, true);
    addScalar<negate>(db, "ora_neg", 1, true);
    addScalar<absolute>(db, "ora_abs", 1, true);
    addScalar<storeNumber>(db, "ora_number", 3, true);
    addScalar<roundNumber>(db, "ora_round", -1, true);
}

} // namespace mavu::sql::functions
