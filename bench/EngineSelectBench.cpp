// A 100 000-row select through Database::query (its raw pair, BM_RawSqliteStep, in SqliteApiBench.cpp);
// 10 000 point selects on an indexed column, each text with its own literal (BM_RawBoundPointSelects there);
// sums and arithmetic over the amounts in exact decimal against the backend's own doubles.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchTable.h"
#include "platform/sql/Database.h"

using namespace mavu::sql;
using namespace mavu::bench;

namespace {

/// Runs a select over the table through Database::query on every iteration.
void queryTable(benchmark::State& state, const char* text) {
    Database& db = filledDatabase();
    for (auto _ : state) {
        const ResultSet rows = db.query(text);
        benchmark::DoNotOptimize(rows.rowCount());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_DatabaseQuery(benchmark::State& state) {
    queryTable(state, kSelect);
}

/// Every text differs from the others in its literal alone, as the module builds them.
void BM_PointSelectsWithLiterals(benchmark::State& state) {
    Database& db = filledDatabase();
    std::vector<std::string> texts;
    for (const std::string& code : pointCodes())
        texts.push_back(kPointSelect + ("'" + code + "'"));
    for (auto _ : state)
        for (const std::string& text : texts) {
            const ResultSet rows = db.query(text);
            benchmark::DoNotOptimize(rows.rowCount());
        }
    state.SetItemsProcessed(state.iterations() * kPointSelects);
}

constexpr const char* kAmounts = "select sum(en_amount), sum(en_price * 2 - en_amount) from tbench";

/// What the sums cost in exact decimal (ora_sum, ora_add, ora_mul): the translation of kAmounts.
void BM_DatabaseSumAmounts(benchmark::State& state) {
    queryTable(state, kAmounts);
}

/// The same sums in the backend's own doubles.
void BM_RawSumAmounts(benchmark::State& state) {
    NativeStatement stmt =
        filledDatabase().prepareNative("SELECT sum(en_amount), sum(en_price * 2 - en_amount) FROM tbench");
    for (auto _ : state) {
        while (stmt.step())
            benchmark::DoNotOptimize(stmt.real(0));
        stmt.reset();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

BENCHMARK(BM_DatabaseQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PointSelectsWithLiterals)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DatabaseSumAmounts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSumAmounts)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
