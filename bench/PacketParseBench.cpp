// Reading a packet text of unclosed tags ("<f0>0<f1>1..."), each name looked for as a closing tag, with one closed
// field at the end.

#include <benchmark/benchmark.h>

#include "platform/middleware/QmPackage.h"

namespace {

QString unclosedTags(int count) {
    QString text;
    for (int i = 0; i < count; ++i) {
        text += QStringLiteral("<f%1>%1").arg(i);
    }
    return text + QStringLiteral("<last>1</last>");
}

void BM_PacketParse(benchmark::State& state) {
    const QString text = unclosedTags(int(state.range(0)));
    for (auto _ : state) {
        const TqmPackage packet(text);
        benchmark::DoNotOptimize(packet.Count());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_PacketParse)->Arg(4000)->Arg(40000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
