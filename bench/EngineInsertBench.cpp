// 100 000 single-row inserts of distinct literals in one PL/SQL block through Database::execute,
// against the same inserts on one hand-prepared statement with binds in one transaction.

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <string>
#include <vector>

#include "bench/BenchTable.h"
#include "platform/sql/Database.h"

using namespace mavu::sql;
using namespace mavu::bench;

namespace {

void BM_BlockThroughDatabase(benchmark::State& state) {
    const std::string block = insertBlock();
    for (auto _ : state) {
        state.PauseTiming();
        Database db(QStringLiteral(":memory:"));
        db.execute(kCreateTable);
        state.ResumeTiming();
        db.execute(block);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_HandPreparedInserts(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Database db(QStringLiteral(":memory:"));
        db.execute(kCreateTable);
        sqlite3* h = db.handle();
        state.ResumeTiming();
        insertRowsPrepared(h);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

// The same inserts as SQLite texts, each prepared by hand: what running the block's
// statements one by one without the shape cache would cost.
void BM_HandPreparedEachText(benchmark::State& state) {
    std::vector<std::string> texts;
    texts.reserve(kRows);
    for (int i = 0; i < kRows; ++i)
        texts.push_back("INSERT INTO tbench VALUES (" + rowValues(i) + ")");
    for (auto _ : state) {
        state.PauseTiming();
        Database db(QStringLiteral(":memory:"));
        db.execute(kCreateTable);
        sqlite3* h = db.handle();
        state.ResumeTiming();
        sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (const std::string& text : texts) {
            sqlite3_stmt* stmt = nullptr;
            sqlite3_prepare_v2(h, text.c_str(), static_cast<int>(text.size()), &stmt, nullptr);
            sqlite3_step(stmt);
            sqlite3_finalize(stmt);
        }
        sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

BENCHMARK(BM_BlockThroughDatabase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HandPreparedEachText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HandPreparedInserts)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
