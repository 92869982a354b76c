// A 100 000-row select through Database::query against the same select stepped by hand.

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <string>
#include <vector>

#include "bench/BenchTable.h"
#include "platform/sql/Database.h"

using namespace mavu::sql;
using namespace mavu::bench;

namespace {

constexpr const char* kSelect = "select l_id, l_fund_id, vc_code, vc_name, en_price, en_amount from tbench";

void fill(Database& d) {
    d.execute(kCreateTable);
    d.execute(insertBlock());
}

Database& database() {
    static Database db(QStringLiteral(":memory:"));
    static const bool filled = (fill(db), true);
    (void)filled;
    return db;
}

void BM_DatabaseQuery(benchmark::State& state) {
    Database& db = database();
    for (auto _ : state) {
        const ResultSet rows = db.query(kSelect);
        benchmark::DoNotOptimize(rows.rowCount());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

struct RawRow {
    int64_t id;
    int64_t fundId;
    std::string code;
    std::string name;
    double price;
    double amount;
};

void BM_RawSqliteStep(benchmark::State& state) {
    sqlite3* db = database().handle();
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, kSelect, -1, &stmt, nullptr);
    for (auto _ : state) {
        std::vector<RawRow> rows;
        while (sqlite3_step(stmt) == SQLITE_ROW)
            rows.push_back(RawRow{sqlite3_column_int64(stmt, 0), sqlite3_column_int64(stmt, 1),
                                  reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2)),
                                  reinterpret_cast<const char*>(sqlite3_column_text(stmt, 3)),
                                  sqlite3_column_double(stmt, 4), sqlite3_column_double(stmt, 5)});
        sqlite3_reset(stmt);
        benchmark::DoNotOptimize(rows.size());
    }
    sqlite3_finalize(stmt);
    state.SetItemsProcessed(state.iterations() * kRows);
}

BENCHMARK(BM_DatabaseQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSqliteStep)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
