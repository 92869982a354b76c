#pragma once

// The fund-house database of the benchmarks that run the module's units in the process, without the host.

#include <QTemporaryDir>

#include "platform/dataset/QMDataBase.h"
#include "tests/support/SchemaDatabase.h"

namespace mavu::bench {

/// The fund house (FundHouseSize::chosen) made in a temporary folder, or on the server with MAVU_TEST_BACKEND=postgres,
/// and opened as the module's main database (MAVU_DB names it too), with the administrator as the session's operator.
struct FundHouseDatabase {
    FundHouseDatabase();
    QTemporaryDir dir;
    testsupport::TestDatabase store;
    TQMDataBase database;
};

} // namespace mavu::bench
