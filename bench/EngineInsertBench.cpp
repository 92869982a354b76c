// 100 000 single-row inserts of distinct literals in one PL/SQL block through Database::execute, against the
// same inserts each prepared by hand (the inserts on one hand-prepared statement with binds in one transaction,
// BM_HandPreparedInserts, are in SqliteApiBench.cpp).

#include <benchmark/benchmark.h>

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

// The same inserts as the backend's own texts, each prepared by hand: what running the block's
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
        state.ResumeTiming();
        db.begin();
        for (const std::string& text : texts)
            db.prepareNative(text).step();
        db.commit();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

BENCHMARK(BM_BlockThroughDatabase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HandPreparedEachText)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
