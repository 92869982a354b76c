/*
 * Implements ora_div, which returns an integer when two integers divide without remainder and a
 * double quotient otherwise, with null if either argument is null.
 */
#include <cstdint>

#include "platform/sql/functions/Function.h"

namespace mavu::sql::functions {

namespace {

/// Oracle's division: exact (7/2 is 3.5, not SQLite's integer 3), an error for a zero divisor.
void divide(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNull(argv[0]) || isNull(argv[1]))
        return sqlite3_result_null(ctx);
    const Number a = numberOf(argv[0]);
    const Number b = numberOf(argv[1]);
    if (b.toDouble() == 0)
        raise("ORA-01476: divisor is equal to zero");
    // INT64_MIN / -1 would be 2^63, one past the largest int64_t, and both / and % are undefined
    // for it, so this pair goes to the double division.
    const bool overflows = b.integer == -1 && a.integer == INT64_MIN;
    if (a.isInteger && b.isInteger && !overflows && a.integer % b.integer == 0)
        return resultNumber(ctx, Number::of(a.integer / b.integer));
    resultNumber(ctx, Number::of(a.toDouble() / b.toDouble()));
}

} // namespace

void registerArithmeticFunctions(sqlite3* db) {
    addScalar<divide>(db, "ora_div", 2, true);
}

} // namespace mavu::sql::functions
