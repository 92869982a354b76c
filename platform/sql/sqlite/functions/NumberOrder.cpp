// NUMBER values compared and sorted by their value. An exact number travels as a BLOB, which SQLite
// orders after every number: comparisons and sorts that may meet one run through these functions, min
// and max through ora_min and ora_max (Aggregates.cpp); translate/NumberOrder.cpp decides where.
#include <string>

#include "platform/sql/sqlite/functions/Function.h"

namespace mavu::sql::functions {

namespace {

/// ora_cmp(a, b): -1, 0 or 1 as a is less than, equal to or greater than b; NULL when either is NULL.
void compareValues(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNull(argv[0]) || isNull(argv[1]))
        return sqlite3_result_null(ctx);
    sqlite3_result_int(ctx, compareNumbers(argv[0], argv[1]));
}

/// The truth of `value op bound` for an order found by compareNumbers; -1 for unknown (a NULL).
int holds(sqlite3_value* value, sqlite3_value* bound, bool atLeast) {
    if (isNull(value) || isNull(bound))
        return -1;
    const int order = compareNumbers(value, bound);
    return atLeast ? order >= 0 : order <= 0;
}

/// ora_between(x, low, high): x >= low AND x <= high, in SQL's three-valued logic.
void between(sqlite3_context* ctx, int, sqlite3_value** argv) {
    const int low = holds(argv[0], argv[1], true);
    const int high = holds(argv[0], argv[2], false);
    if (low == 0 || high == 0)
        return sqlite3_result_int(ctx, 0);
    if (low < 0 || high < 0)
        return sqlite3_result_null(ctx);
    sqlite3_result_int(ctx, 1);
}

/// ora_order_key(x): a BLOB whose bytes order as the numbers do (orderKeyOf); NULL for NULL.
void orderKey(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNull(argv[0]))
        return sqlite3_result_null(ctx);
    std::string key;
    if (const std::optional<Decimal> d = decimalOf(argv[0]))
        key = orderKeyOf(*d);
    else // a double that is not finite: below or above every decimal
        key.assign(1, numberOf(argv[0]).toDouble() < 0 ? '\x00' : '\xFF');
    sqlite3_result_blob64(ctx, key.data(), key.size(), SQLITE_TRANSIENT);
}

} // namespace

void registerNumberOrderFunctions(sqlite3* db) {
    addScalar<compareValues>(db, "ora_cmp", 2, true);
    addScalar<between>(db, "ora_between", 3, true);
    addScalar<orderKey>(db, "ora_order_key", 1, true);
}

} // namespace mavu::sql::functions
