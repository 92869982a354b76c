#pragma once

// The demo database grown to a fund house's size with plain SQL, for the back-office benchmarks.

#include <QString>
#include <QStringList>

namespace mavu::bench {

/// The counts of a fund house; `tenth()` gives a tenth of each, to show how a window grows.
struct FundHouseSize {
    int funds = 10000;
    int unitsPerFund = 4;           ///< asset units of a fund, one combi each
    int currencies = 5;             ///< cash rows of a unit
    int positionsPerUnit = 25;      ///< security positions of a unit's combi
    int pendingCash = 10000;        ///< cash operations awaiting review
    int futuresDetails = 100000;    ///< futures holding details
    int pendingSecurities = 100000; ///< security operations awaiting review
    int rivals = 50000;             ///< trade rivals
    int operators = 500;            ///< operators with rights on every fund

    static FundHouseSize full() { return {}; }
    static FundHouseSize tenth() { return {1000, 4, 5, 25, 1000, 10000, 10000, 5000, 50}; }
    /// A tenth when the environment's MAVU_BENCH_TENTH is 1, else the full size.
    static FundHouseSize chosen();
    int units() const { return funds * unitsPerFund; }
};

/// The scripts of the demo database after the schema: the base and demo seeds.
QStringList fundHouseScripts();

/// Adds to the demo database at `location` (a testsupport::TestDatabase of fundHouseScripts: a file, or a clone on
/// the server under MAVU_TEST_BACKEND=postgres) `size` more funds, their asset units, combis, stock pools, cash
/// rows, security positions, futures details, pending cash and security operations, trade rivals and operators,
/// in one transaction of set-based inserts. The administrator (operator 1) holds every right on every new fund,
/// unit and combi; each new operator on every new fund.
void growFundHouse(const QString& location, const FundHouseSize& size);

} // namespace mavu::bench
