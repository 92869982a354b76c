#pragma once

// Raw runs of the engine's translations on its backend, untranslated, for the benchmarks' raw pairs.

#include <deque>
#include <string>
#include <vector>

#include "platform/sql/NativeStatement.h"

namespace benchmark {
class State;
}

namespace mavu::sql {
class Database;
}

namespace mavu::bench {

/// Binds the literals the translation lifted out of `source` (its parameters @1, @2, ...) as the engine does.
/// Returns the texts bound, which must be kept while the statement runs.
[[nodiscard]] std::deque<std::string> bindLiterals(mavu::sql::NativeStatement& stmt, const std::string& source);

/// Reads a cell by its storage type, as the least a reader of the rows must do.
void readCell(const mavu::sql::NativeStatement& stmt, size_t column);

/// False, and the benchmark skipped, on the server: its translations name their parameters themselves, so a raw run
/// cannot bind the literals they lifted.
bool runsTranslatedRaw(benchmark::State& state, const mavu::sql::Database& database);

/// The engine's translation of `source` prepared on its connection, its literals bound, stepped raw and every
/// cell read; the number of rows. With `textBytes`, adds there the bytes of the cells read as texts.
int stepTranslated(mavu::sql::Database& database, const std::string& source, double* textBytes = nullptr);

/// Runs the plain SQLite statement `sql` once per row of `rows`, the row's texts bound to ?1, ?2, ... in order, on
/// one prepared statement in one transaction.
void insertRows(mavu::sql::Database& database, const std::string& sql,
                const std::vector<std::vector<std::string>>& rows);

/// The process's resident memory in megabytes.
double residentMegabytes();

} // namespace mavu::bench
