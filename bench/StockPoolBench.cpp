// The stock-pool tab of the operator dialog on the fund-house database: the pool tree's rows of an operator with
// rights on every fund read and ticked as the tab reads them (its fund condition calls sf_gethavefundrights per
// fund); against the same text with the semi-join the function stands for in place of the call, through the
// engine's own query.

#include <benchmark/benchmark.h>

#include "admin/operators/dialog/StockPoolSQL.h"
#include "bench/FundHouseDatabase.h"
#include "platform/sql/Database.h"

namespace {

constexpr int kOperator = 5001;

mavu::bench::FundHouseDatabase& setup() {
    static mavu::bench::FundHouseDatabase s;
    return s;
}

TStockPoolQuery poolQuery() {
    TStockPoolQuery query;
    query.Code = kOperator;
    return query;
}

void BM_StockPoolRights(benchmark::State& state) {
    setup();
    const QString sql = StockPoolTreeSelect(poolQuery());
    size_t rows = 0;
    for (auto _ : state) {
        std::vector<TStockPoolRow> pool = ReadStockPoolRows(sql);
        TickStockPoolRights(pool, kOperator);
        rows = pool.size();
    }
    state.counters["rows"] = double(rows);
}

void BM_RawStockPoolRights(benchmark::State& state) {
    mavu::sql::Database& database = setup().database.database();
    const QString call = QStringLiteral("sf_gethavefundrights(1, %1, l_fund_id, 1) > 0").arg(kOperator);
    const QString semiJoin =
        QStringLiteral("l_fund_id in (select r.l_fund_id from topfundright r where r.c_layer = '1' and "
                       "instr(r.vc_rights, '1') > 0 and ((r.l_role_id = -1 and r.l_operator_no = %1) or "
                       "(r.l_operator_no = -1 and r.l_role_id in (select l_role_id from toprolerights where "
                       "l_operator_no = %1))))")
            .arg(kOperator);
    const std::string sql = StockPoolTreeSelect(poolQuery()).replace(call, semiJoin).toStdString();
    size_t rows = 0;
    for (auto _ : state) {
        rows = database.query(sql).rowCount();
    }
    state.counters["rows"] = double(rows);
}

} // namespace

BENCHMARK(BM_RawStockPoolRights)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StockPoolRights)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
