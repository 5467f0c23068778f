// Flies the tunnel headless on a fixed 1/60 s step and reports what a frame of tunnel work costs:
// sections generated per CPU second of tunnel frames, mean and worst microseconds per OnFirstUpdate,
// allocations per frame. HELIXOR_TUNNEL_FLIGHT_SECONDS sets the flight length (default 600 s of game time per
// case).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <vector>

#include "core/jobs/task_queue.h"
#include "game/camera_controller.h"
#include "game/tunnel_manager.h"
#include "game/world/bit_setup.h"
#include "game/world/lerper.h"
#include "game/world/rim_group.h"
#include "game/world/section_owner.h"
#include "game/world/tunnel_logic_neighbours.h"
#include "game/world/tunnel_neighbours.h"
#include "game/world/turn_setup.h"
#include "game/world/world.h"
#include "game/world/world_bit.h"
#include "game/world/world_creator.h"
#include "maths/spline/game_spline.h"
#include "maths/spline/spline.h"
#include "scenes/play_tunnel.h"
#include "tests/support/allocation_counter.h"

namespace {

using namespace Helixor;

// One constant id, so all sections of the flight belong to the same owner.
class BenchOwner : public SectionOwner {
public:
    int MyUniqueID() const override { return 7; }
};

// Meandering turns of a fixed length (set unclamped, so 10 m sections are possible). Like the game's
// logics it keeps its turns and hands them out again, one reference each.
class BenchLogic : public TunnelLogicNeighbours {
public:
    static constexpr int kPattern = 6;
    // Copied into a turn when that turn is first made, so it must be set before the first section
    // is asked for; later changes do not reach turns already kept.
    float length = 25.0f;
    // Counts sections handed out and also picks the heading of the next one.
    long generated = 0;
    ~BenchLogic() override {
        // Setting each slot to null gives back the reference this class holds; slots that were
        // never filled are null already.
        for (TurnSetup*& t : turns) QORCore::SetSharedRecyclable(t, static_cast<TurnSetup*>(nullptr));
    }
    void InitLogicSystem() override { WorldCreator::GenerateNextBit(Next()); }
    BitSetup* GetNextBit_Shared() override { return Next(); }
    BitSetup* Next() {
        static constexpr float kHeadings[kPattern] = {0.0f, 20.0f, 40.0f, -10.0f, -40.0f, 10.0f};
        // The post-increment makes calls 0 to 5 take headings 0, 20, 40, -10, -40 and 10, and call
        // 6 starts again at 0.
        int i = static_cast<int>(generated++ % kPattern);
        // Only the first round of six calls makes turns; after that the same six are reused, so a
        // long flight does not keep requesting new ones.
        if (turns[i] == nullptr) {
            QORCore::SetSharedRecyclable(turns[i], TurnSetup::NewTurnSetup(0.0f, 0.0f, 0.0f, 25.0f));
            turns[i]->init(5.0f, kHeadings[i], 8.0f, length);
        }
        // The section is given a pointer to the owner inside this logic, so the logic must outlive
        // the tunnel that uses its sections.
        return BitSetup::NewBitSetup(&owner, BitType::Turn, turns[i], nullptr);
    }
    BenchOwner owner;
    TurnSetup* turns[kPattern] = {};
};

// Rim groups that do no drawing, so the preparation path runs as in the game.
class QuietRimGroup : public RimGroup {
public:
    void SetupNewGroup(BitSetup*, engine::Color) override {}
    // Reads the lerper instead of returning a constant, so the answer still depends on the
    // section's progress: a bitLerp of -0.1 gives false, 0 gives true.
    bool Setup4ThisFrame(const Lerper& l) override { return l.bitLerp >= 0.0f; }
    void RenderAllInGroup_T(WorldBit*, bool isAmbientBit) override { ambient += isAmbientBit ? 1 : 0; }
    bool CheckVisibilities() override { return true; }
    void HideMeshes() override {}
    void Clean() override {}
    void TranslateRenderers(engine::Vector3) override {}
    long ambient = 0;
};

// The program's tunnel neighbours, with rim groups that draw nothing.
class BenchNeighbours : public helixor_scenes::PlayTunnel {
public:
    BenchNeighbours() {
        // Room for 256 groups up front keeps both vectors from reallocating during the measured
        // frames, which would add to the allocation count.
        cache.reserve(256);
        groups.reserve(256);
    }
    RimGroup* GetRimGroup(engine::Transform*) override {
        // The group released last is handed out first, and a new one is made only when none is
        // waiting.
        if (!cache.empty()) {
            RimGroup* g = cache.back();
            cache.pop_back();
            return g;
        }
        groups.push_back(std::make_unique<QuietRimGroup>());
        return groups.back().get();
    }
    void ReleaseRimGroup(RimGroup* g) override {
        if (g != nullptr) cache.push_back(g);
    }
    // Owns every group ever made; cache below only borrows pointers to those free for reuse.
    // Groups therefore live until this object goes, whether released or not.
    std::vector<std::unique_ptr<QuietRimGroup>> groups;
    std::vector<RimGroup*> cache;
};

double ThreadCpuSeconds() {
    timespec ts{};
    // This clock advances only while the calling thread runs, so work on other threads is not in
    // the figure.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

double FlightSeconds() {
    const char* text = std::getenv("HELIXOR_TUNNEL_FLIGHT_SECONDS");
    // atof gives 0 for text that is not a number, so "abc", "0" and "-5" all fall back to 600.
    double s = text != nullptr ? std::atof(text) : 600.0;
    return s > 0.0 ? s : 600.0;
}

void BM_TunnelFlight(benchmark::State& state) {
    const float speed = static_cast<float>(state.range(0));
    const float sectionLength = static_cast<float>(state.range(1));
    const double tick = 1.0 / 60.0;
    // 600 s at 60 steps a second is about 36,000 frames.
    const long frames = static_cast<long>(FlightSeconds() / tick);

    QORCore::QORThreading2::TaskQueue::PreWarmup();
    QORMaths::QORSpline::Spline::Warmup(20, 20);
    QORMaths::QORSpline::GameSpline::Warmup(20);
    BitSetup::Warmup(80);
    TurnSetup::Warmup(80);
    WorldBit::Warmup(80);
    Lerper::Warmup(45);

    // Set-up and lead-in sit inside the loop, so the library's own time for a case includes them;
    // the counters cover the measured frames alone.
    for (auto _ : state) {
        BenchLogic logic;
        logic.length = sectionLength;
        BenchNeighbours neighbours;
        // Both are installed before the manager is initialised, so its first sections and rim
        // groups already come from the bench's versions.
        TunnelLogicNeighbours::Install(&logic);
        TunnelNeighbours::Install(&neighbours);
        auto manager = std::make_unique<TunnelManager>();
        TunnelManager::set_instance(manager.get());
        manager->Init();
        CameraController::setSpeedByChangeSpeed(speed, 500.0f);
        for (int i = 0; i < 600; ++i) manager->StepFrame(tick);  // lead-in: pools and lists reach their size

        // Sections made in the lead-in are subtracted later through this snapshot.
        long generatedBefore = logic.generated;
        double worstUs = 0.0, sumUs = 0.0, worstCpuUs = 0.0, sumCpu = 0.0;
        // Opened after the lead-in, so allocations made while the pools grow are not counted.
        helixor::testing::AllocationScope allocations;
        for (long f = 0; f < frames; ++f) {
            auto t0 = std::chrono::steady_clock::now();
            double c0 = ThreadCpuSeconds();
            manager->StepFrame(tick);
            double us =
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
            sumUs += us;
            worstUs = std::max(worstUs, us);
            // The machine may deschedule the thread mid-frame: the thread's own CPU time shows the work
            // alone.
            double cpuFrame = ThreadCpuSeconds() - c0;
            sumCpu += cpuFrame;
            worstCpuUs = std::max(worstCpuUs, cpuFrame * 1e6);
        }
        // Read before the counters and the printing, whose own allocations would otherwise be
        // included.
        double allocs = static_cast<double>(allocations.Count());
        double cpu = sumCpu;
        double generated = static_cast<double>(logic.generated - generatedBefore);

        // For example, 4,800 sections of 25 m cover 600 s at 200 m/s; if those frames took 0.5 s
        // of CPU, this reads 9,600.
        state.counters["sections_per_cpu_s"] = generated / cpu;
        state.counters["mean_us_per_frame"] = sumUs / static_cast<double>(frames);
        state.counters["worst_us_per_frame"] = worstUs;
        state.counters["worst_cpu_us_per_frame"] = worstCpuUs;
        state.counters["allocs_per_frame"] = allocs / static_cast<double>(frames);
        std::printf(
            "tunnel_flight %3.0f m/s, %2.0f m sections, %.0f s: %.0f sections generated, %.0f per CPU "
            "second; "
            "OnFirstUpdate mean %.2f us, worst %.1f us (thread CPU %.1f us); %.0f allocations in %ld frames "
            "(%.6f per frame)\n",
            speed, sectionLength, FlightSeconds(), generated, generated / cpu, sumUs / frames, worstUs,
            worstCpuUs, allocs, frames, allocs / frames);

        // The manager goes first, while the logic and neighbours it works with still exist. The
        // installed pointers are then cleared because both objects are locals that die at the end
        // of this iteration.
        manager.reset();
        TunnelManager::StopTheTunnelSystem();
        TunnelLogicNeighbours::Install(nullptr);
        TunnelNeighbours::Install(nullptr);
    }
}

// Arguments are speed in m/s, then section length in m. One iteration is a whole flight, so more
// would only repeat it.
BENCHMARK(BM_TunnelFlight)
    ->Args({40, 25})
    ->Args({200, 25})
    ->Args({40, 10})
    ->Args({200, 10})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
