/*
 * Builds the demo database in a temporary folder and grows it first, and only then points the
 * environment, the dataset component and the session at it.
 */
#include "bench/FundHouseDatabase.h"

#include "bench/FundHouse.h"
#include "platform/base/Session.h"

namespace mavu::bench {

FundHouseDatabase::FundHouseDatabase() : store(dir.filePath(QStringLiteral("fundhouse.db")), fundHouseScripts()) {
    growFundHouse(store.location(), FundHouseSize::chosen());
    qputenv("MAVU_DB", store.location().toUtf8());
    database.SetDataBaseName(kMainDatabaseName);
    database.SetFileName(store.location());
    mavu::Session::setOperator(1, QStringLiteral("bench"));
}

} // namespace mavu::bench
