/*
 * Registers the scalar families and then the aggregates on one connection; a registration that
 * raises ends the run and leaves the earlier functions in place.
 */
#include "platform/sql/sqlite/functions/OracleFunctions.h"

#include "platform/sql/sqlite/functions/Function.h"

namespace mavu::sql {

void registerOracleFunctions(sqlite3* db, const std::function<QDateTime()>* clock) {
    functions::registerTextFunctions(db);
    functions::registerComparisonFunctions(db);
    functions::registerArithmeticFunctions(db);
    functions::registerNumericFunctions(db);
    functions::registerCalendarFunctions(db);
    functions::registerNumberOrderFunctions(db);
    // The clock goes to this family alone, as the pointer itself.
    functions::registerConversionFunctions(db, clock);
    registerConcatAggregate(db, "ora_wm_concat");
    registerSingleRowAggregate(db);
    registerNumberExtremes(db);
    registerDecimalSum(db);
}

} // namespace mavu::sql
