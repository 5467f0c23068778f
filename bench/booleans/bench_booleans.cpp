// Union, difference and intersection here and with the reference clipper, interleaved case by
// case in one run so that both sides see the same machine state: for each case our operation
// runs a few times, then the reference's, then the next case. Sets: seeded random star pairs,
// the rim-notched wall (a 64-corner disc, six 16-corner notches across its rim and a bar), the
// wall with inner holes (a disc around four holes, crossed by a bar), and two sets of touching
// shapes. Prints time per case for each side and the ratio (ours / reference) per set.
//
// Both sides get their inputs ready before timing (our groups placed, the reference's integer
// paths converted) and pay inside it for everything an operation does, our side including the
// recycling of its output.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/booleans/reference_comparison.h"
#include "bench/support/bench_assets.h"

namespace {

using namespace booleans_reference;
using Clock = std::chrono::steady_clock;

constexpr int kRepeats = 4;

struct PreparedSet {
    CaseSet set;
    std::vector<std::unique_ptr<CaseGroups>> groups;
    std::vector<std::unique_ptr<ReferenceCase>> reference;

    explicit PreparedSet(CaseSet s) : set(std::move(s)) {
        for (const BooleanCase& c : set.cases) {
            groups.push_back(std::make_unique<CaseGroups>(c));
            reference.push_back(std::make_unique<ReferenceCase>(c));
        }
    }
};

std::vector<std::unique_ptr<PreparedSet>>& Sets() {
    static std::vector<std::unique_ptr<PreparedSet>> sets;
    return sets;
}

struct Figures {
    std::string set;
    BooleanMode mode;
    double oursNs = 0.0;
    double referenceNs = 0.0;
    long long runs = 0;
    int failed = 0;
};
std::vector<Figures> figures;

void BM_Interleaved(benchmark::State& state) {
    PreparedSet& prepared = *Sets()[static_cast<std::size_t>(state.range(0))];
    auto mode = static_cast<BooleanMode>(state.range(1));
    OurScratch scratch;
    ClipperLib::Paths solution;
    double ours = 0.0, reference = 0.0, area = 0.0;
    int failed = 0;
    long long runs = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < prepared.set.cases.size(); ++i) {
            auto t0 = Clock::now();
            for (int r = 0; r < kRepeats; ++r) {
                if (!RunOurs(mode, *prepared.groups[i], scratch, area)) ++failed;
                benchmark::DoNotOptimize(area);
            }
            auto t1 = Clock::now();
            for (int r = 0; r < kRepeats; ++r) {
                solution.clear();
                RunReferencePaths(mode, *prepared.reference[i], solution);
                benchmark::DoNotOptimize(solution.data());
            }
            auto t2 = Clock::now();
            ours += std::chrono::duration<double, std::nano>(t1 - t0).count();
            reference += std::chrono::duration<double, std::nano>(t2 - t1).count();
            runs += kRepeats;
        }
    }
    state.counters["ours_us"] = ours / static_cast<double>(runs) / 1000.0;
    state.counters["reference_us"] = reference / static_cast<double>(runs) / 1000.0;
    state.counters["ratio"] = ours / reference;
    state.SetLabel(prepared.set.name + " " + ModeName(mode));
    figures.push_back({prepared.set.name, mode, ours, reference, runs, failed});
}

void PrintFigures() {
    std::printf("\n%-24s %-13s %10s %10s %7s %7s\n", "set", "operation", "ours us", "ref us", "ratio",
                "failed");
    // The last report of each set and operation (Google Benchmark runs a case several times).
    for (std::size_t i = 0; i < figures.size(); ++i) {
        const Figures& f = figures[i];
        bool later = false;
        for (std::size_t j = i + 1; j < figures.size(); ++j)
            later = later || (figures[j].set == f.set && figures[j].mode == f.mode);
        if (later) continue;
        std::printf("%-24s %-13s %10.2f %10.2f %7.2f %7.3f\n", f.set.c_str(), ModeName(f.mode),
                    f.oursNs / static_cast<double>(f.runs) / 1000.0,
                    f.referenceNs / static_cast<double>(f.runs) / 1000.0, f.oursNs / f.referenceNs,
                    static_cast<double>(f.failed) / static_cast<double>(f.runs));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (!helixor_bench::AssetsServe(argv[0])) return 2;
    // The pools as the game's warm-up fills them.
    EdgePoints::Warmup(11000);
    EdgeStripInfo::Warmup(1200);
    LoopIntersection::Warmup(100);
    Sets().push_back(std::make_unique<PreparedSet>(RandomStars(500, 20261227)));
    Sets().push_back(std::make_unique<PreparedSet>(RimNotchedWalls(50, 31)));
    Sets().push_back(std::make_unique<PreparedSet>(WallsWithInnerHoles(50, 37)));
    Sets().push_back(std::make_unique<PreparedSet>(TouchingOnAGrid(200, 17)));
    Sets().push_back(std::make_unique<PreparedSet>(Skylines(100, 11)));
    for (int set = 0; set < static_cast<int>(Sets().size()); ++set) {
        for (BooleanMode mode : {BooleanMode::Merge, BooleanMode::Drill, BooleanMode::Common}) {
            std::string name =
                "BM_Interleaved/" + Sets()[static_cast<std::size_t>(set)]->set.name + "/" + ModeName(mode);
            benchmark::RegisterBenchmark(name.c_str(), BM_Interleaved)
                ->Args({set, static_cast<int>(mode)})
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    PrintFigures();
    benchmark::Shutdown();
    Sets().clear();
    return 0;
}
