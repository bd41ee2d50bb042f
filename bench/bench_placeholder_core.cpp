/*
 * Times an Info log call made while the filter is at Error.
 */
#include <benchmark/benchmark.h>

#include "platform/core/Log.h"

static void BM_LogFiltered(benchmark::State& state) {
    platform::Log::SetFilter(platform::LogLevel::Error);
    for (auto _ : state) platform::Log::Info("dropped");
}
BENCHMARK(BM_LogFiltered);
