#pragma once

// The main of the benchmarks that need a widget application.

#include <functional>

namespace mavu::bench {

/// Runs `cleanup` after the benchmarks, while the application still exists (objects with widgets go there).
void atBenchmarksEnd(std::function<void()> cleanup);

} // namespace mavu::bench
