// Opening an installation's database and running one select: the start-up cost of a tool or host on a schema
// of a hundred tables (its raw pair, BM_RawOpenSelect, is in SqliteApiBench.cpp).

#include <benchmark/benchmark.h>

#include "bench/BenchTable.h"
#include "platform/sql/Database.h"

using namespace mavu::sql;
using namespace mavu::bench;

namespace {

void BM_DatabaseOpenSelect(benchmark::State& state) {
    const QString& path = installationFile();
    OpenOptions options;
    options.installation = true;
    for (auto _ : state) {
        Database db(path, options);
        benchmark::DoNotOptimize(db.query("select 1 from dual").rowCount());
    }
}

} // namespace

BENCHMARK(BM_DatabaseOpenSelect)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
