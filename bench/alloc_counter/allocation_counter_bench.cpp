/*
 * Times a counted allocation probe and a bare read of the counter.
 */
#include <benchmark/benchmark.h>

#include "tests/support/allocation_counter.h"

// What the counter costs an allocating loop, and what reading it costs.
static void BM_CountedNewDelete(benchmark::State& state) {
    // Opened just before the loop, so earlier allocations are not counted.
    helixor::testing::AllocationScope scope;
    for (auto _ : state) helixor::testing::AllocateForCounterProbe();
    state.counters["allocs_per_iter"] =
        benchmark::Counter(double(scope.Count()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CountedNewDelete);

static void BM_ReadCounter(benchmark::State& state) {
    helixor::testing::AllocationScope scope;
    // DoNotOptimize keeps the otherwise unused read from being removed.
    for (auto _ : state) benchmark::DoNotOptimize(scope.Count());
}
BENCHMARK(BM_ReadCounter);
