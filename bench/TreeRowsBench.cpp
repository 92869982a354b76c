// Reading the rows of a tree one after the other, as a grid does, and jumping between distant rows:
// both cost about the distance walked, whatever the size of the tree.
#include <benchmark/benchmark.h>

#include "framework/tree/snTreeObjEx.h"

namespace {

// A root with `groups` expanded groups of `leaves` leaves each.
void build(TsnTreeNode& root, int groups, int leaves) {
    root.SetDefaultExpand(efExpand);
    for (int g = 0; g < groups; ++g) {
        TsnTreeNode* group = root.AddChild(nullptr, QString());
        for (int l = 0; l < leaves; ++l) {
            root.AddChild(group, QString());
        }
    }
}

void SequentialRows(benchmark::State& state) {
    TsnTreeNode root;
    build(root, 100, static_cast<int>(state.range(0)) / 100);
    for (auto _ : state) {
        for (int row = 0; row < root.RowCount(); ++row) {
            benchmark::DoNotOptimize(root.GetVisibleNode(row));
        }
    }
    state.SetItemsProcessed(state.iterations() * root.RowCount());
}
BENCHMARK(SequentialRows)->Arg(10000)->Arg(100000);

void DistantRows(benchmark::State& state) {
    TsnTreeNode root;
    build(root, 100, static_cast<int>(state.range(0)) / 100);
    const int last = root.RowCount() - 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(root.GetVisibleNode(0));
        benchmark::DoNotOptimize(root.GetVisibleNode(last));
    }
}
BENCHMARK(DistantRows)->Arg(10000)->Arg(100000);

} // namespace

BENCHMARK_MAIN();
