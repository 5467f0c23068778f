// main() of the benchmarks that have none of their own: Google Benchmark's, after the assets check.
#include <benchmark/benchmark.h>

#include "bench/support/bench_assets.h"

int main(int argc, char** argv) {
    if (!helixor_bench::AssetsServe(argc > 0 ? argv[0] : nullptr)) return 2;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
