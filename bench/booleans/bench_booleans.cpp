// Union, difference and intersection of 500 seeded star-shaped polygon pairs, here and with
// the reference clipper. Prints per-operation times, the time ratio (ours / reference), and
// how many cases were skipped because the reference result has holes or failed here.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "bench/booleans/reference_comparison.h"

namespace {

using namespace booleans_reference;

constexpr int kPairs = 500;
constexpr std::uint32_t kSeed = 20261227;

const std::vector<PolygonPair>& Pairs() {
    static const std::vector<PolygonPair> pairs = MakePairs(kPairs, kSeed);
    return pairs;
}

const char* Name(BooleanMode mode) {
    switch (mode) {
        case BooleanMode::Drill:
            return "difference";
        case BooleanMode::Common:
            return "intersection";
        default:
            return "union";
    }
}

// Nanoseconds per pair, by operation and side; printed with the ratio when the run ends.
struct Summary {
    std::map<std::string, double> ours;
    std::map<std::string, double> reference;
    void Print() {
        std::printf("\n%-13s %12s %12s %8s %9s %8s %8s %10s\n", "operation", "ours ns/pair", "ref ns/pair",
                    "ratio", "compared", "holes", "failed", "max gap");
        for (BooleanMode mode : {BooleanMode::Merge, BooleanMode::Drill, BooleanMode::Common}) {
            std::string name = Name(mode);
            Tally tally = Compare(mode, Pairs(), 1e-4);
            double o = ours.count(name) ? ours[name] : 0.0;
            double r = reference.count(name) ? reference[name] : 0.0;
            std::printf("%-13s %12.0f %12.0f %8.2f %9d %8d %8d %10.2e\n", name.c_str(), o, r,
                        r > 0 ? o / r : 0.0, tally.compared, tally.skippedForHoles, tally.failedHere,
                        tally.largestRelativeGap);
        }
    }
};
Summary summary;

void BM_Ours(benchmark::State& state) {
    auto mode = static_cast<BooleanMode>(state.range(0));
    LoopList output;
    output.reserve(16);
    double area = 0.0;
    int failed = 0;
    for (auto _ : state) {
        for (const PolygonPair& pair : Pairs()) {
            if (!RunOurs(mode, pair, output, area)) ++failed;
            benchmark::DoNotOptimize(area);
        }
    }
    state.SetLabel(Name(mode));
    state.SetItemsProcessed(state.iterations() * kPairs);
    state.counters["failed"] = failed / static_cast<double>(state.iterations());
}

void BM_Reference(benchmark::State& state) {
    auto mode = static_cast<BooleanMode>(state.range(0));
    std::vector<std::pair<ClipperLib::Path, ClipperLib::Path>> paths;
    for (const PolygonPair& pair : Pairs()) paths.emplace_back(ToReference(pair.a), ToReference(pair.b));
    bool holes = false;
    for (auto _ : state) {
        for (const auto& [a, b] : paths) benchmark::DoNotOptimize(RunReference(mode, a, b, holes));
    }
    state.SetLabel(Name(mode));
    state.SetItemsProcessed(state.iterations() * kPairs);
}

// Records ns per pair of the finished runs for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            double perPair = seconds * 1e9 / kPairs;
            std::string name = run.report_label;
            if (run.benchmark_name().rfind("BM_Ours", 0) == 0) summary.ours[name] = perPair;
            if (run.benchmark_name().rfind("BM_Reference", 0) == 0) summary.reference[name] = perPair;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

BENCHMARK(BM_Ours)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reference)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QORMaths::QORLoopTools::EdgePoints::Warmup(11000);
    QORMaths::QORLoopTools::EdgeStripInfo::Warmup(1200);
    QORMaths::QORLoopTools::LoopIntersection::Warmup(100);
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    summary.Print();
    benchmark::Shutdown();
    return 0;
}
