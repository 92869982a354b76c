#include "platform/sql/engine/HoldingRoutines.h"

#include <span>

#include "platform/sql/Database.h"

namespace mavu::sql {

void registerHoldingRoutines(Database& db) {
    db.registerFunction("sf_get_inttime", 0, [](Database& database, std::span<const Value>) {
        const QTime time = database.now().time();
        return Value::integer(time.hour() * 10000 + time.minute() * 100 + time.second());
    });
}

} // namespace mavu::sql
