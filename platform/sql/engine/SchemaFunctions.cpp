#include "platform/sql/engine/SchemaFunctions.h"

#include "platform/sql/Database.h"

namespace mavu::sql {

void registerSchemaFunctions(Database& db, Backend& backend) {
    // The business date (yyyymmdd) of the system record; NULL while there is none.
    db.registerFunction("sf_init_date", 0, [](Database& d, std::span<const Value>) {
        const ResultSet rows = d.query("select l_init_date from tsysteminfo");
        return rows.rowCount() > 0 ? rows.value(0, 0) : Value();
    });
    registerSchemaRoutines(db, backend);
}

} // namespace mavu::sql
