// Flies the two levels headless on a fixed 1/60 s step with the real logics, steppers and track
// generator, and the real level objects the default flow hooks create (coins, stars, walls, triggers with
// their behaviours; the meshes come from the objects' box fakes, the player is a probe that rides the
// player cursor and takes no damage). The flight starts from the main menu as a player's run does.
// Reports sections and track events per CPU second of frame work, microseconds per frame, the sections
// made, the longest chain, the most sections requested in one frame, the most live objects and the
// allocations per frame. HELIXOR_COURSE_FLIGHT_SECONDS sets the flight length of the two level cases
// (default 60 s of game time); rush_24h always flies 24 hours of rush and fails when the chain, the
// requests per frame or the live objects lose their shape or a frame allocates.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "game/level/level_creator.h"
#include "game/level/level_setups.h"
#include "game/logic/flow_neighbours.h"
#include "game/logic/logic.h"
#include "game/tunnel_manager.h"
#include "game/world/tunnel_logic_neighbours.h"
#include "game/world/world.h"
#include "game/world/world_creator.h"
#include "objects/level_object.h"
#include "objects/level_object_requests.h"
#include "scenes/play_flow.h"
#include "scenes/play_tunnel.h"
#include "tests/game/course_flight_support.h"
#include "tests/objects/objects_fakes.h"
#include "tests/support/allocation_counter.h"

namespace {

using namespace Helixor;

// Counts the track; every other hook, object creation included, keeps its default.
// The program's flow (its course objects are real), counting the track.
class CountingFlow : public helixor_scenes::PlayFlow {
public:
    void TrackEventLaid(const TrackEventRecord&) override { ++trackEvents; }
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

void Fly(benchmark::State& state, const char* caseName, const char* levelName, double seconds,
         bool mustHoldShape) {
    const double tick = 1.0 / 60.0;
    const long frames = static_cast<long>(seconds / tick);
    course_flight::WarmupPools();
    objects_test::TestMeshPool meshes;
    MeshPoolNeighbours::Install(&meshes);

    for (auto _ : state) {
        CountingFlow flow;
        helixor_scenes::PlayTunnel tunnel;
        course_flight::CursorPlayer player;
        FlowNeighbours::Install(&flow);
        TunnelNeighbours::Install(&tunnel);
        LevelObjectNeighbours::Install(&player);
        Logic::Shutdown();
        Logic::InstallIntoTunnel();
        Logic::WarmupSpares();
        auto manager = std::make_unique<TunnelManager>();
        TunnelManager::set_instance(manager.get());
        manager->Init();
        int requestsThisFrame = 0;
        auto frame = [&] {
            Logic_Base* current = Logic::CurrentLogic->logic;
            const int before = current->bitsRequestedCounter;
            course_flight::FlyFrame(*manager, player, tick);
            requestsThisFrame =
                Logic::CurrentLogic->logic == current ? current->bitsRequestedCounter - before : 0;
        };
        for (int f = 0; f < 1200 && Logic::CurrentName() != Logic::LogicName_Mainmenu; ++f) frame();
        const LevelSetup* level = LevelSetups::GetLevelStaticData(levelName);
        Logic::SetNextStartingLevelSettings(levelName, level, 0, static_cast<float>(level->logicPar1));
        Logic::SwitchLogic(levelName);
        Logic_Base* logic = Logic::CurrentLogic->logic;
        for (int f = 0; f < 300; ++f) frame();  // lead-in: the level's first sections, objects and pools

        const int requestsBefore = logic->bitsRequestedCounter;
        const long eventsBefore = flow.trackEvents;
        std::size_t longestChain = 0, mostLive = 0;
        int mostRequests = 0;
        double sumUs = 0.0, sumCpu = 0.0;
        helixor::testing::AllocationScope allocations;
        for (long f = 0; f < frames; ++f) {
            auto t0 = std::chrono::steady_clock::now();
            double c0 = ThreadCpuSeconds();
            frame();
            sumUs += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
            sumCpu += ThreadCpuSeconds() - c0;
            longestChain = std::max(longestChain, WorldCreator::world->worldBits_Recyclable.size());
            mostLive = std::max(mostLive, LevelObjectBase::activeMoverItems().size());
            mostRequests = std::max(mostRequests, requestsThisFrame);
        }
        const double allocs = static_cast<double>(allocations.Count());
        const double sections = static_cast<double>(logic->bitsRequestedCounter - requestsBefore);
        const double events = static_cast<double>(flow.trackEvents - eventsBefore);
        const double perFrame = allocs / static_cast<double>(frames);
        state.counters["sections"] = sections;
        state.counters["sections_per_cpu_s"] = sections / sumCpu;
        state.counters["track_events_per_cpu_s"] = events / sumCpu;
        state.counters["mean_us_per_frame"] = sumUs / static_cast<double>(frames);
        state.counters["longest_chain"] = static_cast<double>(longestChain);
        state.counters["most_requests_per_frame"] = mostRequests;
        state.counters["most_live_objects"] = static_cast<double>(mostLive);
        state.counters["allocs_per_frame"] = perFrame;
        std::printf(
            "course_flight %s (%s), %.0f s: %.0f sections (%.0f per CPU second), %.0f track events "
            "(%.0f per CPU second); chain at most %zu sections, at most %d requested in a frame; "
            "live objects at most %zu (%ld walls met the probe); frame mean %.2f us; "
            "%.0f allocations in %ld frames (%.6f per frame)\n",
            caseName, levelName, seconds, sections, sections / sumCpu, events, events / sumCpu, longestChain,
            mostRequests, mostLive, player.hits, sumUs / static_cast<double>(frames), allocs, frames,
            perFrame);
        // A healthy flight keeps a handful of sections and objects; a broken one runs to the chain's cap.
        if (mustHoldShape && (longestChain > 8 || mostRequests > 2 || mostLive > 60 || allocs > 0.0))
            state.SkipWithError("the flight lost its shape or allocated");

        LevelObjectBase::ForceTerminateAllObjects();
        LevelObjectRequests::Reset();
        manager.reset();
        TunnelManager::StopTheTunnelSystem();
        Logic::Shutdown();
        TunnelLogicNeighbours::Install(nullptr);
        LevelObjectNeighbours::Install(nullptr);
        FlowNeighbours::Install(nullptr);
        TunnelNeighbours::Install(nullptr);
    }
    MeshPoolNeighbours::Install(nullptr);
}

void BM_CourseFlight(benchmark::State& state, const char* levelName) {
    Fly(state, levelName, levelName, FlightSeconds(), false);
}

void BM_Rush24Hours(benchmark::State& state) { Fly(state, "rush_24h", "level_rush", 24.0 * 3600.0, true); }

BENCHMARK_CAPTURE(BM_CourseFlight, level_rush, "level_rush")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CourseFlight, level_stage, "level_stage")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rush24Hours)->Name("rush_24h")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
