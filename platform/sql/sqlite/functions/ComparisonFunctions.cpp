#include "platform/sql/sqlite/functions/Function.h"

namespace mavu::sql::functions {

namespace {

/// -1, 0, 1 as a is less than, equal to or greater than b.
template <typename T> int order(const T& a, const T& b) {
    return (a > b) - (a < b);
}

/// greatest and least: NULL when any argument is NULL; compared and returned in the type of
/// the first argument (numbers when it is a number, else texts compared byte by byte).
void extreme(sqlite3_context* ctx, int argc, sqlite3_value** argv, int wanted) {
    requireArguments(argc, 1);
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    const int type = sqlite3_value_type(argv[0]);
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT || isExactNumber(argv[0])) {
        int best = 0;
        for (int i = 1; i < argc; ++i)
            if (compareNumbers(argv[i], argv[best]) == wanted)
                best = i;
        if (sqlite3_value_type(argv[best]) == SQLITE_TEXT) // converted to the first argument's type
            return resultNumber(ctx, numberOf(argv[best]));
        return sqlite3_result_value(ctx, argv[best]);
    }
    std::string best = textOf(argv[0]);
    for (int i = 1; i < argc; ++i)
        if (std::string s = textOf(argv[i]); order(s, best) == wanted)
            best = std::move(s);
    resultText(ctx, best);
}

void greatest(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    extreme(ctx, argc, argv, 1);
}

void least(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    extreme(ctx, argc, argv, -1);
}

void nvl2(sqlite3_context* ctx, int, sqlite3_value** argv) {
    resultValue(ctx, isNull(argv[0]) ? argv[2] : argv[1]);
}

} // namespace

void registerComparisonFunctions(sqlite3* db) {
    addScalar<greatest>(db, "ora_greatest", -1, true);
    addScalar<least>(db, "ora_least", -1, true);
    addScalar<nvl2>(db, "ora_nvl2", 3, true);
}

} // namespace mavu::sql::functions
