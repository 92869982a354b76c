#include "bench/FundHouseDatabase.h"

#include "bench/FundHouse.h"
#include "platform/base/Session.h"

namespace mavu::bench {

FundHouseDatabase::FundHouseDatabase() {
    const QString file = dir.filePath(QStringLiteral("fundhouse.db"));
    makeFundHouse(file, FundHouseSize::chosen());
    qputenv("MAVU_DB", file.toUtf8());
    database.SetDataBaseName(kMainDatabaseName);
    database.SetFileName(file);
    mavu::Session::setOperator(1, QStringLiteral("bench"));
}

} // namespace mavu::bench
