// Flies the two levels headless on a fixed 1/60 s step with the real logics, steppers and track
// generator, level objects answered by a counting stand-in, and reports sections and track events per
// CPU second of frame work, microseconds per frame and allocations per frame. The flight starts from the
// main menu as a player's run does. HELIXOR_COURSE_FLIGHT_SECONDS sets the flight length (default 60 s
// of game time per level).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "core/jobs/task_queue.h"
#include "game/level/level_creator.h"
#include "game/level/level_setups.h"
#include "game/logic/flow_neighbours.h"
#include "game/logic/logic.h"
#include "game/tunnel_manager.h"
#include "game/world/bit_setup.h"
#include "game/world/lerper.h"
#include "game/world/tunnel_logic_system.h"
#include "game/world/turn_setup.h"
#include "game/world/world_bit.h"
#include "maths/spline/game_spline.h"
#include "maths/spline/spline.h"
#include "tests/support/allocation_counter.h"

namespace {

using namespace Helixor;

class CountingFlow : public FlowNeighbours {
public:
    bool CreateRootItem(const LevelObjectRequest&) override {
        ++objects;
        return true;
    }
    void TrackEventLaid(const TrackEventRecord&) override { ++trackEvents; }
    long objects = 0;
    long trackEvents = 0;
};

double ThreadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

double FlightSeconds() {
    const char* text = std::getenv("HELIXOR_COURSE_FLIGHT_SECONDS");
    double s = text != nullptr ? std::atof(text) : 60.0;
    return s > 0.0 ? s : 60.0;
}

void BM_CourseFlight(benchmark::State& state, const char* levelName) {
    const double tick = 1.0 / 60.0;
    const long frames = static_cast<long>(FlightSeconds() / tick);
    QORCore::QORThreading2::TaskQueue::PreWarmup();
    QORMaths::QORSpline::Spline::Warmup(20, 20);
    QORMaths::QORSpline::GameSpline::Warmup(20);
    BitSetup::Warmup(80);
    TurnSetup::Warmup(80);
    WorldBit::Warmup(80);
    Lerper::Warmup(45);

    for (auto _ : state) {
        CountingFlow flow;
        FlowNeighbours::Install(&flow);
        Logic::Shutdown();
        Logic::InstallIntoTunnel();
        auto manager = std::make_unique<TunnelManager>();
        TunnelManager::set_instance(manager.get());
        manager->Init();
        auto frame = [&] {
            manager->StepFrame(tick);
            Logic::UpdateTickCurrentLogic(static_cast<float>(tick));
        };
        for (int f = 0; f < 1200 && Logic::CurrentName() != Logic::LogicName_Mainmenu; ++f) frame();
        const LevelSetup* level = LevelSetups::GetLevelStaticData(levelName);
        Logic::SetNextStartingLevelSettings(levelName, level, 0, static_cast<float>(level->logicPar1));
        Logic::SwitchLogic(levelName);
        Logic_Base* logic = Logic::CurrentLogic->logic;
        for (int f = 0; f < 300; ++f) frame();  // lead-in: the level's first sections and pools

        const int requestsBefore = logic->bitsRequestedCounter;
        const long eventsBefore = flow.trackEvents;
        double sumUs = 0.0, sumCpu = 0.0;
        helixor::testing::AllocationScope allocations;
        for (long f = 0; f < frames; ++f) {
            auto t0 = std::chrono::steady_clock::now();
            double c0 = ThreadCpuSeconds();
            frame();
            sumUs += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
            sumCpu += ThreadCpuSeconds() - c0;
        }
        const double allocs = static_cast<double>(allocations.Count());
        const double sections = static_cast<double>(logic->bitsRequestedCounter - requestsBefore);
        const double events = static_cast<double>(flow.trackEvents - eventsBefore);
        state.counters["sections_per_cpu_s"] = sections / sumCpu;
        state.counters["track_events_per_cpu_s"] = events / sumCpu;
        state.counters["mean_us_per_frame"] = sumUs / static_cast<double>(frames);
        state.counters["allocs_per_frame"] = allocs / static_cast<double>(frames);
        std::printf(
            "course_flight %s, %.0f s: %.0f sections (%.0f per CPU second), %.0f track events (%.0f per CPU "
            "second), %ld objects; frame mean %.2f us; %.0f allocations in %ld frames (%.6f per frame)\n",
            levelName, FlightSeconds(), sections, sections / sumCpu, events, events / sumCpu, flow.objects,
            sumUs / static_cast<double>(frames), allocs, frames, allocs / static_cast<double>(frames));

        manager.reset();
        TunnelManager::StopTheTunnelSystem();
        Logic::Shutdown();
        TunnelLogicSystem::Install(nullptr);
        FlowNeighbours::Install(nullptr);
    }
}

BENCHMARK_CAPTURE(BM_CourseFlight, level_rush, "level_rush")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CourseFlight, level_stage, "level_stage")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
