// A 100 000-row select through Database::query against the same select stepped by hand; 10 000
// point selects on an indexed column, each text with its own literal, against one bound statement;
// sums and arithmetic over the amounts in exact decimal against SQLite's doubles.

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

constexpr int kPointSelects = 10000;
constexpr const char* kPointSelect = "select l_id, vc_name, en_amount from tbench where vc_code = ";

void fill(Database& d) {
    d.execute(kCreateTable);
    d.execute(insertBlock());
    d.execute("create index idx_tbench_code on tbench (vc_code)");
}

Database& database() {
    static Database db(QStringLiteral(":memory:"));
    static const bool filled = (fill(db), true);
    (void)filled;
    return db;
}

/// Runs a select over the table through Database::query on every iteration.
void queryTable(benchmark::State& state, const char* text) {
    Database& db = database();
    for (auto _ : state) {
        const ResultSet rows = db.query(text);
        benchmark::DoNotOptimize(rows.rowCount());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_DatabaseQuery(benchmark::State& state) {
    queryTable(state, kSelect);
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

/// The codes the point selects look up: spread over the table, each one once.
std::vector<std::string> pointCodes() {
    std::vector<std::string> codes;
    for (int i = 0; i < kPointSelects; ++i)
        codes.push_back("C" + std::to_string(i * (kRows / kPointSelects)));
    return codes;
}

struct PointRow {
    int64_t id;
    std::string name;
    double amount;
};

void BM_RawBoundPointSelects(benchmark::State& state) {
    sqlite3* db = database().handle();
    const std::vector<std::string> codes = pointCodes();
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, (std::string(kPointSelect) + "?").c_str(), -1, &stmt, nullptr);
    for (auto _ : state) {
        for (const std::string& code : codes) {
            sqlite3_bind_text(stmt, 1, code.data(), static_cast<int>(code.size()), SQLITE_STATIC);
            std::vector<PointRow> rows;
            while (sqlite3_step(stmt) == SQLITE_ROW)
                rows.push_back(PointRow{sqlite3_column_int64(stmt, 0),
                                        reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)),
                                        sqlite3_column_double(stmt, 2)});
            sqlite3_reset(stmt);
            benchmark::DoNotOptimize(rows.size());
        }
    }
    sqlite3_finalize(stmt);
    state.SetItemsProcessed(state.iterations() * kPointSelects);
}

/// Every text differs from the others in its literal alone, as the module builds them.
void BM_PointSelectsWithLiterals(benchmark::State& state) {
    Database& db = database();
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

/// The same sums in SQLite's doubles.
void BM_RawSumAmounts(benchmark::State& state) {
    sqlite3* db = database().handle();
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT sum(en_amount), sum(en_price * 2 - en_amount) FROM tbench", -1, &stmt, nullptr);
    for (auto _ : state) {
        while (sqlite3_step(stmt) == SQLITE_ROW)
            benchmark::DoNotOptimize(sqlite3_column_double(stmt, 0));
        sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
    state.SetItemsProcessed(state.iterations() * kRows);
}

BENCHMARK(BM_DatabaseQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSqliteStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawBoundPointSelects)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PointSelectsWithLiterals)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DatabaseSumAmounts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSumAmounts)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
