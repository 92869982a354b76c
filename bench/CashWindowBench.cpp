// The cash window (menu 3801) opened by the host on the fund-house database, its position list read with the
// available cash the trading side answers for every row; against one hand-written native statement giving the
// same rows: the list joined with the grouped changes of the stored moves.

#include <benchmark/benchmark.h>

#include <QWidget>

#include "bench/BackOfficeHost.h"
#include "platform/dataset/QmDataSet.h"

namespace {

using mavu::bench::BackOfficeHost;

/// What the stored moves change of each unit's available cash, per currency, in T+0 and T+1: forward transfers
/// (107, 112) passed and not yet in effect from the source and into the target, and the moves of available cash
/// (181) less what was given back.
constexpr const char* kMoves =
    "with moves(unit, currency, t0, t1) as ("
    "select a.l_asset_id, a.vc_currency_no, sum(case when coalesce(a.c_influence_t0, '1') in ('1', '2') then "
    "-a.en_occur_balance else 0 end), sum(-a.en_occur_balance) from tcashbusiness a join tfundinfo f on "
    "f.l_fund_id = a.l_fund_id where a.vc_busin_opflag in ('107', '112') and a.c_check_flag in ('2', '3') and "
    "coalesce(a.c_del_status, '0') = '0' and a.l_operate_enable_date > f.l_business_date group by 1, 2 "
    "union all select a.l_target_asset, a.vc_currency_no, sum(case when coalesce(a.c_influence_t0, '1') in "
    "('1', '3') then a.en_occur_balance else 0 end), sum(a.en_occur_balance) from tcashbusiness a join tfundinfo "
    "f on f.l_fund_id = a.l_fund_id where a.vc_busin_opflag in ('107', '112') and a.c_check_flag in ('2', '3') "
    "and coalesce(a.c_del_status, '0') = '0' and a.l_operate_enable_date > f.l_business_date group by 1, 2 "
    "union all select l_asset_id, vc_currency_no, sum(coalesce(en_back_balance, 0) - en_occur_balance), "
    "sum(coalesce(en_back_balance, 0) - en_occur_balance) from tcashbusiness where vc_busin_opflag = '181' and "
    "c_check_flag = '2' group by 1, 2 "
    "union all select l_target_asset, vc_currency_no, sum(en_occur_balance - coalesce(en_back_balance, 0)), "
    "sum(en_occur_balance - coalesce(en_back_balance, 0)) from tcashbusiness where vc_busin_opflag = '181' and "
    "c_check_flag = '2' group by 1, 2), "
    "m as (select unit, currency, sum(t0) t0, sum(t1) t1 from moves group by 1, 2) ";

constexpr const char* kRawCashList =
    "select a.l_date, a.l_fund_id, b.vc_fund_code, b.vc_fund_name, a.l_asset_id, c.vc_asset_name, "
    "a.vc_currency_no, a.en_begin_cash, a.en_basic_frozen_balance, a.en_current_cash, "
    "a.en_current_cash + a.en_unfrozen_balance - a.en_frozen_balance + coalesce(m.t0, 0) en_usable_cash, "
    "a.en_current_cash + a.en_unfrozen_balance - a.en_frozen_balance + coalesce(m.t1, 0) en_t1_cash, "
    "a.en_frozen_balance, a.en_unfrozen_balance, a.en_buy_balance, a.en_sale_balance, a.en_futures_balance, "
    "coalesce(a.en_begin_future_rights, 0), coalesce(a.en_payin_total, 0), coalesce(a.en_payout_total, 0), "
    "coalesce(a.en_payin_balance, 0), coalesce(a.en_payout_balance, 0), coalesce(a.en_begin_t0_enable, 0), "
    "coalesce(a.en_begin_t1_enable, 0), a.en_secacc_bonus, a.en_current_cash - sf_account_deposit(a.l_fund_id, "
    "a.l_asset_id, 2, a.l_date, a.vc_currency_no) - a.en_basic_frozen_balance, coalesce(a.en_preipo_deposit, 0), "
    "bk.vc_bank_name, c.vc_remarks, c.c_credit_asset, b.c_fund_status, d.vc_currency_name "
    "from tassetday a join tfundinfo b on b.l_fund_id = a.l_fund_id join tasset c on c.l_asset_id = a.l_asset_id "
    "join tcurrencyinfo d on d.vc_currency_no = a.vc_currency_no left join tbankinfo bk on bk.l_bank_no = "
    "c.l_local_custodian left join m on m.unit = a.l_asset_id and m.currency = a.vc_currency_no "
    "where b.c_market_type <> '1' and c.c_credit_asset = 'A' "
    "order by a.l_date, b.vc_fund_code, a.l_asset_id, a.vc_currency_no";

void BM_CashWindowOpen(benchmark::State& state) {
    BackOfficeHost& host = BackOfficeHost::instance();
    int rows = 0;
    for (auto _ : state) {
        QWidget* form = host.openMenu(QStringLiteral("3801"));
        rows = mavu::bench::readRows(*form->findChild<TQmDataSet*>(QStringLiteral("qryCash")));
        state.PauseTiming();
        host.close(form);
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
}

void BM_RawCashWindowOpen(benchmark::State& state) {
    BackOfficeHost& host = BackOfficeHost::instance();
    int rows = 0;
    for (auto _ : state) {
        rows = mavu::bench::readRawRows(host.database(), std::string(kMoves) + kRawCashList);
    }
    state.counters["rows"] = rows;
}

} // namespace

BENCHMARK(BM_RawCashWindowOpen)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CashWindowOpen)->Unit(benchmark::kMillisecond)->Iterations(1);
