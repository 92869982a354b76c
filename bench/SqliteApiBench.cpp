// The SQLite C API itself on the engine's own connection, the raw side of the engine's pairs: the 100 000-row
// select stepped by hand (BM_DatabaseQuery), the point selects on one bound statement
// (BM_PointSelectsWithLiterals), the inserts on one hand-prepared statement (BM_BlockThroughDatabase), and
// SQLite opening an installation's file and running one select (BM_DatabaseOpenSelect).

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <string>
#include <vector>

#include "bench/BenchTable.h"
#include "platform/sql/Database.h"
#include "platform/sql/sqlite/SqliteBackend.h"

using namespace mavu::sql;
using namespace mavu::bench;

namespace {

// The handle stays the engine's own: the benchmarks finalize the statements they prepare on it but
// do not close it.
sqlite3* connectionOf(Database& db) {
    return sqliteConnection(backendOf(db));
}

// The columns of kSelect are read by position into these fields, so their order must match. The
// text members are std::string because SQLite's text pointers last only until the next step or
// reset.
struct RawRow {
    int64_t id;
    int64_t fundId;
    std::string code;
    std::string name;
    double price;
    double amount;
};

// The statement is prepared once before the loop, so the timing covers stepping, copying the rows
// and growing the vector, but not parsing.
void BM_RawSqliteStep(benchmark::State& state) {
    sqlite3* db = connectionOf(filledDatabase());
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, kSelect, -1, &stmt, nullptr);
    for (auto _ : state) {
        std::vector<RawRow> rows;
        while (sqlite3_step(stmt) == SQLITE_ROW)
            rows.push_back(RawRow{sqlite3_column_int64(stmt, 0), sqlite3_column_int64(stmt, 1),
                                  reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2)),
                                  reinterpret_cast<const char*>(sqlite3_column_text(stmt, 3)),
                                  sqlite3_column_double(stmt, 4), sqlite3_column_double(stmt, 5)});
        // Rewinds the statement so that the next iteration starts again at the first row.
        sqlite3_reset(stmt);
        benchmark::DoNotOptimize(rows.size());
    }
    sqlite3_finalize(stmt);
    state.SetItemsProcessed(state.iterations() * kRows);
}

struct PointRow {
    int64_t id;
    std::string name;
    double amount;
};

void BM_RawBoundPointSelects(benchmark::State& state) {
    sqlite3* db = connectionOf(filledDatabase());
    const std::vector<std::string> codes = pointCodes();
    sqlite3_stmt* stmt = nullptr;
    // kPointSelect has to end where its literal would stand, as the appended "?" becomes parameter
    // 1.
    sqlite3_prepare_v2(db, (std::string(kPointSelect) + "?").c_str(), -1, &stmt, nullptr);
    for (auto _ : state) {
        for (const std::string& code : codes) {
            // SQLITE_STATIC makes SQLite keep the pointer without copying; the text belongs to
            // codes, which outlives every step.
            sqlite3_bind_text(stmt, 1, code.data(), static_cast<int>(code.size()), SQLITE_STATIC);
            std::vector<PointRow> rows;
            while (sqlite3_step(stmt) == SQLITE_ROW)
                rows.push_back(PointRow{sqlite3_column_int64(stmt, 0),
                                        reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)),
                                        sqlite3_column_double(stmt, 2)});
            // A statement must be reset before it is bound again, otherwise the next code's bind
            // fails with SQLITE_MISUSE.
            sqlite3_reset(stmt);
            benchmark::DoNotOptimize(rows.size());
        }
    }
    sqlite3_finalize(stmt);
    state.SetItemsProcessed(state.iterations() * kPointSelects);
}

void BM_HandPreparedInserts(benchmark::State& state) {
    for (auto _ : state) {
        // Every iteration fills an empty table in a new in-memory database, whose creation is left
        // out of the time.
        state.PauseTiming();
        Database engine(QStringLiteral(":memory:"));
        engine.execute(kCreateTable);
        sqlite3* h = connectionOf(engine);
        state.ResumeTiming();
        sqlite3_stmt* stmt = nullptr;
        // Prepared inside the timed part, since the statement belongs to this iteration's
        // connection.
        sqlite3_prepare_v2(h, kPreparedInsert, -1, &stmt, nullptr);
        // One transaction holds all the rows; without it each insert would commit on its own.
        sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        // Row 100, for example, binds 100, 100 % 97 = 3, "C100", "fund name 100", 100.25 and
        // 300.5.
        for (int i = 0; i < kRows; ++i) {
            const std::string code = "C" + std::to_string(i);
            const std::string name = "fund name " + std::to_string(i);
            sqlite3_bind_int64(stmt, 1, i);
            sqlite3_bind_int64(stmt, 2, i % 97);
            // code and name live until the end of this pass, after the step and reset that use
            // them.
            sqlite3_bind_text(stmt, 3, code.data(), static_cast<int>(code.size()), SQLITE_STATIC);
            sqlite3_bind_text(stmt, 4, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
            sqlite3_bind_double(stmt, 5, i + 0.25);
            sqlite3_bind_double(stmt, 6, i * 3 + 0.5);
            sqlite3_step(stmt);
            sqlite3_reset(stmt);
        }
        sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_finalize(stmt);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_RawOpenSelect(benchmark::State& state) {
    const QByteArray path = installationFile().toUtf8();
    for (auto _ : state) {
        sqlite3* db = nullptr;
        // Without SQLITE_OPEN_CREATE a missing file is an error, not a new empty database.
        sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "select 1", -1, &stmt, nullptr);
        while (sqlite3_step(stmt) == SQLITE_ROW)
            benchmark::DoNotOptimize(sqlite3_column_int64(stmt, 0));
        // Finalized first, because sqlite3_close_v2 keeps a connection alive while a statement on
        // it remains.
        sqlite3_finalize(stmt);
        sqlite3_close_v2(db);
    }
}

} // namespace

BENCHMARK(BM_RawSqliteStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawBoundPointSelects)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HandPreparedInserts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawOpenSelect)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
