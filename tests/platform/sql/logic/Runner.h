#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QDateTime>
#include <QString>

#include "tests/platform/sql/logic/LogicFile.h"

namespace mavu::sql {
class Database;
}

namespace mavu::sql::logic {

/// Why a record failed.
struct Failure {
    std::string reason;
    std::vector<std::string> expected = {};
    std::vector<std::string> actual = {};
};

/// Runs the records of one file on one backend's fresh database.
class Runner {
public:
    virtual ~Runner() = default;
    virtual std::optional<Failure> run(const Record& r) = 0;
};

/// The rows of a query (one line per row, values separated by tabs) against the record's expected rows.
std::optional<Failure> compareRows(const Record& r, std::vector<std::string> actual);

/// The time of a clock record ("YYYY-MM-DD HH:MM:SS[.ffffff]", milliseconds kept); invalid when malformed.
QDateTime parseClock(const std::string& text);

/// Runs a record on the database and checks its outcome.
std::optional<Failure> runRecord(Database& db, const Record& r);

/// The runner of the PostgreSQL server of MAVU_TEST_PG, on a clone of its own; `localDatabase` is the path of
/// the local database that follows the file's writes, for the translate records.
std::unique_ptr<Runner> postgresRunner(const QString& localDatabase);

} // namespace mavu::sql::logic
