// The fund structure window (menu 1502) opened by the host on the fund-house database, every node its tree shows
// read (the funds: the nodes below a fund are made when it expands), with the resident memory it added
// ("rss_mb": the first opening also loads the memory tables, and the heap's high-water mark stays resident) and
// the heap the open window holds ("heap_mb", of the last opening); then, untimed, every node expanded and read
// ("all_nodes", in "expand_all_ms"). Against the three
// hand-written selects in the backend's own dialect of every node of the tree, with the bytes of their texts
// ("text_mb").

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "bench/BackOfficeHost.h"

namespace {

using mavu::bench::BackOfficeHost;

/// The heap in use, in megabytes.
double heapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
}

constexpr const char* kRawTreeNodes[] = {
    "select f.l_fund_id || ' ' || f.vc_fund_name from tfundinfo f where f.l_fund_id in (select l_fund_id from "
    "topfundright where l_operator_no = 1 and c_layer = '1' and instr(vc_rights, '1') > 0) order by f.l_fund_id",
    "select a.vc_asset_name, a.l_fund_id, a.l_asset_id from tasset a where a.l_asset_id in (select l_asset_id from "
    "topfundright where l_operator_no = 1 and c_layer = '2' and instr(vc_rights, '1') > 0) and a.c_asset_status in "
    "('1', '2', '3') order by a.l_fund_id, a.l_asset_id",
    "select case a.c_combi_class when '1' then '(个股)' else '(基本)' end || a.vc_combi_name, a.l_asset_id from tcombi "
    "a join tfundinfo b on b.l_fund_id = a.l_fund_id join tasset c on c.l_asset_id = a.l_asset_id where a.l_combi_id "
    "in (select l_basecombi_id from topfundright where l_operator_no = 1 and c_layer = '3' and instr(vc_rights, "
    "'1') > 0) and a.c_combi_status in ('1', '2', '3') order by a.l_fund_id, a.l_asset_id, a.l_combi_id"};

void BM_CombiTreeOpen(benchmark::State& state) {
    BackOfficeHost& host = BackOfficeHost::instance();
    int nodes = 0;
    int allNodes = 0;
    double added = 0;
    double held = 0;
    double expandMs = 0;
    bool first = true;
    for (auto _ : state) {
        const double before = mavu::bench::residentMegabytes();
        const double heapBefore = heapMegabytes();
        QWidget* form = host.openMenu(QStringLiteral("1502"));
        auto* tree = form->findChild<QTreeWidget*>(QStringLiteral("trvCombi"));
        nodes = 0;
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            benchmark::DoNotOptimize((*it)->text(0));
            ++nodes;
        }
        state.PauseTiming();
        if (first) {
            added = mavu::bench::residentMegabytes() - before;
            first = false;
        }
        held = heapMegabytes() - heapBefore;
        const auto start = std::chrono::steady_clock::now();
        allNodes = 0;
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            (*it)->setExpanded(true);
            benchmark::DoNotOptimize((*it)->text(0));
            ++allNodes;
        }
        expandMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        host.close(form);
        state.ResumeTiming();
    }
    state.counters["nodes"] = nodes;
    state.counters["rss_mb"] = added;
    state.counters["heap_mb"] = held;
    state.counters["all_nodes"] = allNodes;
    state.counters["expand_all_ms"] = expandMs;
}

void BM_RawCombiTreeOpen(benchmark::State& state) {
    BackOfficeHost& host = BackOfficeHost::instance();
    int nodes = 0;
    double bytes = 0;
    for (auto _ : state) {
        nodes = 0;
        bytes = 0;
        for (const char* sql : kRawTreeNodes) {
            nodes += mavu::bench::readRawRows(host.database(), sql, &bytes);
        }
    }
    state.counters["nodes"] = nodes;
    state.counters["text_mb"] = bytes / (1024.0 * 1024.0);
}

} // namespace

BENCHMARK(BM_RawCombiTreeOpen)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CombiTreeOpen)->Unit(benchmark::kMillisecond)->Iterations(3);
