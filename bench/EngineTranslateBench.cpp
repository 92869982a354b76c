// Translation through Database::translate: a 2 KB select and a short one seen before (the cache),
// and 2 KB texts never seen (each run differs in one literal).

#include <benchmark/benchmark.h>

#include <string>

#include "platform/sql/Database.h"

using namespace mavu::sql;

namespace {

// About 2 KB of the module's kind of select: joins, outer joins, decode, nvl, to_char.
std::string selectText(int variant) {
    std::string sql = "select a.l_fund_id, a.vc_fund_code, a.vc_fund_name, b.vc_asset_name, c.vc_combi_name";
    // The status number cycles through 0 to 3 because createTables gives tfundinfo just those four
    // columns: i = 5 yields decode(a.c_status1, ...) v5. The alias keeps i itself, so the thirty
    // columns have distinct names.
    for (int i = 0; i < 30; ++i)
        sql += ", decode(a.c_status" + std::to_string(i % 4) + ", '1', nvl(b.en_value, 0), to_char(c.l_date)) v" +
               std::to_string(i);
    // The (+) marks make tasset and tcombi the optional sides of outer joins. The number compared
    // with l_fund_id is the sole part of the text that depends on variant.
    sql += " from tfundinfo a, tasset b, tcombi c where a.l_fund_id = b.l_fund_id(+) and b.l_asset_id = "
           "c.l_asset_id(+) and a.l_fund_id > " +
           std::to_string(variant) + " order by a.l_fund_id";
    return sql;
}

void createTables(Database& d) {
    std::string fund = "create table tfundinfo (l_fund_id number(10), vc_fund_code varchar2(16), "
                       "vc_fund_name varchar2(64)";
    for (int i = 0; i < 4; ++i)
        fund += ", c_status" + std::to_string(i) + " char(1)";
    // The parenthesis that opens this literal closes the tfundinfo statement left open above.
    d.executeScript(fund + "); create table tasset (l_fund_id number(10), l_asset_id number(10), "
                           "vc_asset_name varchar2(64), en_value number(15,2)); create table tcombi "
                           "(l_asset_id number(10), vc_combi_name varchar2(64), l_date number(8));");
}

Database& database() {
    static Database db(QStringLiteral(":memory:"));
    // The comma expression runs createTables inside a static's initialization, so the tables are
    // made once, before the first caller gets the database, however often the benchmarks ask for
    // it.
    static const bool created = (createTables(db), true);
    (void)created;
    return db;
}

void translateCached(benchmark::State& state, const std::string& sql) {
    Database& db = database();
    // Translated once ahead of the loop, so that the first timed pass also meets a text already
    // seen.
    db.translate(sql);
    for (auto _ : state)
        benchmark::DoNotOptimize(db.translate(sql));
    state.counters["bytes"] = static_cast<double>(sql.size());
}

void BM_TranslateCachedLong(benchmark::State& state) {
    translateCached(state, selectText(0));
}

void BM_TranslateCachedShort(benchmark::State& state) {
    translateCached(state, "select vc_fund_code, vc_fund_name from tfundinfo where l_fund_id = 7");
}

void BM_TranslateUncached(benchmark::State& state) {
    Database& db = database();
    int variant = 1;
    for (auto _ : state) {
        // Building the text takes dozens of string appends, which are kept out of the measured
        // time.
        state.PauseTiming();
        const std::string sql = selectText(variant++);
        state.ResumeTiming();
        benchmark::DoNotOptimize(db.translate(sql));
    }
}

BENCHMARK(BM_TranslateCachedLong)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TranslateCachedShort)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TranslateUncached)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
