#pragma once

#include <functional>

#include <QDateTime>

struct sqlite3;

namespace mavu::sql {

/// Registers the ora_* functions on a connection. `clock` gives local time for sysdate/systimestamp;
/// it must outlive the connection.
void registerOracleFunctions(sqlite3* db, const std::function<QDateTime()>* clock);

/// Registers `name(x)` as Oracle's wm_concat: the group's non-NULL values joined by ',' in
/// input order (numbers in Oracle's text form); NULL for a group without values.
void registerConcatAggregate(sqlite3* db, const char* name);

/// Registers ora_sum(x), Oracle's sum of NUMBER values: exact in decimal (see Decimal.h).
void registerDecimalSum(sqlite3* db);

/// Registers ora_single_row(x), the value of a single-row sub-select: its one row's value, NULL
/// for no row, ORA-01427 for more than one.
void registerSingleRowAggregate(sqlite3* db);

/// Registers ora_min(x) and ora_max(x), min and max of NUMBER values by their value (an exact number's
/// too, which SQLite would order after every number).
void registerNumberExtremes(sqlite3* db);

} // namespace mavu::sql
