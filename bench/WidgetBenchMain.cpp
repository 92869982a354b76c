// The main of the benchmarks that need a widget application: offscreen, without a display.

#include "bench/WidgetBenchMain.h"

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include <QApplication>

namespace {

std::vector<std::function<void()>>& cleanups() {
    static std::vector<std::function<void()>> registered;
    return registered;
}

} // namespace

namespace mavu::bench {

void atBenchmarksEnd(std::function<void()> cleanup) {
    cleanups().push_back(std::move(cleanup));
}

} // namespace mavu::bench

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const auto& cleanup : cleanups()) {
        cleanup();
    }
    return 0;
}
