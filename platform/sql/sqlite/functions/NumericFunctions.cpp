// Oracle's mod, sign and power.
#include <cmath>
#include <cstdint>
#include <optional>

#include "platform/sql/functions/Decimal.h"
#include "platform/sql/sqlite/functions/Function.h"

namespace mavu::sql::functions {

namespace {

/// NUMBER holds magnitudes below 10^126.
constexpr int kNumberMagnitude = 126;
/// Integer exponents up to this size are raised exactly, by squaring.
constexpr int64_t kExactExponent = 1000;

[[noreturn]] void overflow() {
    raise("ORA-01426: numeric overflow");
}

/// The decimal cut to its whole part, toward zero.
Decimal truncated(Decimal d) {
    for (; d.exponent < 0; ++d.exponent)
        d.digits /= 10;
    return d;
}

bool isWhole(const Decimal& d) {
    return compare(truncated(d), d) == 0;
}

/// mod(m, n): m - n * trunc(m / n), so the remainder has m's sign; m itself when n is 0.
void remainder(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNull(argv[0]) || isNull(argv[1]))
        return sqlite3_result_null(ctx);
    const Number m = numberOf(argv[0]);
    const Number n = numberOf(argv[1]);
    if (n.isInteger && n.integer == 0)
        return resultValue(ctx, argv[0]);
    if (m.isInteger && n.isInteger)
        return sqlite3_result_int64(ctx, n.integer == -1 ? 0 : m.integer % n.integer);
    const std::optional<Decimal> x = decimalOf(argv[0]);
    const std::optional<Decimal> y = decimalOf(argv[1]);
    if (!x || !y)
        return resultNumber(ctx, Number::of(std::fmod(m.toDouble(), n.toDouble())));
    if (y->digits == 0)
        return resultValue(ctx, argv[0]);
    const Decimal whole = truncated(quotient(*x, *y));
    const Decimal taken = product(*y, whole);
    const std::optional<Decimal> rest = sum(*x, Decimal{-taken.digits, taken.exponent});
    if (!rest)
        return resultNumber(ctx, Number::of(std::fmod(m.toDouble(), n.toDouble())));
    resultDecimal(ctx, *rest);
}

/// sign(n): -1, 0 or 1.
void signOf(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNull(argv[0]))
        return sqlite3_result_null(ctx);
    if (const std::optional<Decimal> d = decimalOf(argv[0]))
        return sqlite3_result_int64(ctx, d->digits > 0 ? 1 : d->digits < 0 ? -1 : 0);
    const double x = numberOf(argv[0]).toDouble();
    sqlite3_result_int64(ctx, x > 0 ? 1 : x < 0 ? -1 : 0);
}

/// m^n for a whole n of at most kExactExponent, exact to NUMBER's 38 digits; ORA-01426 beyond NUMBER.
Decimal exactPower(const Decimal& base, int64_t exponent) {
    Decimal result{1, 0};
    Decimal square = base;
    for (int64_t e = exponent; e > 0; e /= 2) {
        if (e % 2 == 1) {
            result = product(result, square);
            if (!below(result, kNumberMagnitude))
                overflow();
        }
        if (e > 1) {
            square = product(square, square);
            if (!below(square, kNumberMagnitude))
                overflow();
        }
    }
    return result;
}

/// power(m, n): m raised to n; n must be whole when m is negative (ORA-01428), and the result within NUMBER
/// (ORA-01426).
void power(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNull(argv[0]) || isNull(argv[1]))
        return sqlite3_result_null(ctx);
    const Number m = numberOf(argv[0]);
    const Number n = numberOf(argv[1]);
    const std::optional<Decimal> base = decimalOf(argv[0]);
    const std::optional<Decimal> exponent = decimalOf(argv[1]);
    const bool whole = exponent && isWhole(*exponent);
    if (m.toDouble() < 0 && !whole)
        outOfRange(m);
    if (m.toDouble() == 0 && n.toDouble() < 0)
        outOfRange(m);
    const double magnitude = std::fabs(n.toDouble());
    if (base && whole && magnitude <= double(kExactExponent)) {
        const Decimal raised = exactPower(*base, static_cast<int64_t>(magnitude));
        return resultDecimal(ctx, n.toDouble() < 0 ? quotient(Decimal{1, 0}, raised) : raised);
    }
    const double result = std::pow(m.toDouble(), n.toDouble());
    if (!std::isfinite(result) || std::fabs(result) >= std::pow(10.0, kNumberMagnitude))
        overflow();
    resultNumber(ctx, Number::of(result));
}

} // namespace

void registerNumericFunctions(sqlite3* db) {
    addScalar<remainder>(db, "ora_mod", 2, true);
    addScalar<signOf>(db, "ora_sign", 1, true);
    addScalar<power>(db, "ora_power", 2, true);
}

} // namespace mavu::sql::functions
