// The three per-frame passes of the level objects over 100 live objects in a straight tunnel: walls
// (half of them right at the player, so the box test passes and the outline test runs), coins, stars
// and triggers with their behaviours, each with its pose, cull, lifetime and player tests. The time column is
// microseconds per frame; the counters give allocations per frame and the live count.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/jobs/task_queue.h"
#include "core/tick.h"
#include "game/tunnel_manager.h"
#include "game/world/bit_setup.h"
#include "game/world/lerper.h"
#include "game/world/section_owner.h"
#include "game/world/tunnel_logic_neighbours.h"
#include "game/world/turn_setup.h"
#include "game/world/world.h"
#include "game/world/world_creator.h"
#include "objects/behaviours/ai_setups.h"
#include "objects/level_object.h"
#include "scenes/play_tunnel.h"
#include "tests/objects/objects_fakes.h"
#include "tests/support/allocation_counter.h"

namespace {

using namespace Helixor;
using objects_test::RecordingGame;
using objects_test::TestMeshPool;

class BenchOwner : public SectionOwner {
public:
    int MyUniqueID() const override { return 3; }
};

class StraightLogic : public TunnelLogicNeighbours {
public:
    ~StraightLogic() override { QORCore::SetSharedRecyclable(turn, static_cast<TurnSetup*>(nullptr)); }
    void InitLogicSystem() override { WorldCreator::GenerateNextBit(Next()); }
    BitSetup* GetNextBit_Shared() override { return Next(); }
    BitSetup* Next() {
        if (turn == nullptr)
            QORCore::SetSharedRecyclable(turn, TurnSetup::NewTurnSetup(engine::Vector3::zero(), 25.0f));
        return BitSetup::NewBitSetup(&owner, BitType::Straight, turn, nullptr);
    }
    BenchOwner owner;
    TurnSetup* turn = nullptr;
};

void BM_ThreePassesOver100Objects(benchmark::State& state) {
    QORCore::QORThreading2::TaskQueue::PreWarmup();
    TunnelManager::StopTheTunnelSystem();
    StraightLogic logic;
    TunnelLogicNeighbours::Install(&logic);
    // The program's tunnel neighbours, as the game flies with them.
    helixor_scenes::PlayTunnel tunnel;
    TunnelNeighbours::Install(&tunnel);
    TestMeshPool meshes;
    RecordingGame game;
    MeshPoolNeighbours::Install(&meshes);
    LevelObjectNeighbours::Install(&game);
    QORCore::Tick::Reset();
    LevelObjectBase::ResetStatics();
    WorldCreator::CreateWorld();
    logic.InitLogicSystem();
    Lerper* nearCursor = WorldCreator::world->addLerper(0.0f, nullptr, Lerper::LerperType::Near);
    WorldCreator::world->addLerper(5.0f, nearCursor, Lerper::LerperType::Player);
    WorldCreator::world->addLerper(60.0f, nearCursor, Lerper::LerperType::Far);
    for (Lerper* l : WorldCreator::world->sortedLerpers) l->evaluateMe();
    LevelObject::Warmup(120);

    const char* kinds[] = {"wall_bars", "coin", "star", "event"};
    for (int i = 0; i < 100; ++i) {
        const char* kind = i < 50 ? "wall_bars" : kinds[i % 4];
        LevelObject* o = LevelObjectBase::CreateRootItem(kind, nullptr);
        // Walls stand around the player's path with it inside their box and in their gap; the rest
        // stand aside, ahead.
        // Walls roll (the gap stays on the axis); coins and stars spin and align up, as in the game.
        if (i < 50) {
            o->SetParentedBasePos({0.0f, 0.0f, -60.0f + static_cast<float>(i % 10) * 0.1f});
            AISetups::init_RotateWallZ(o, nullptr, AISetups::init_RotateWallZ_S(i % 2 == 0 ? 30.0f : -30.0f));
        } else {
            o->SetPosUV(4.0f, 4.0f);
            o->SetParentedBasePos({0.0f, 0.0f, -50.0f + static_cast<float>(i)});
            if (i % 4 == 1 || i % 4 == 2) {
                AISetups::init_Rotator_VorH(o, nullptr, AISetups::init_Rotator_VorH_S(0, true, 300.0f, 0.0f));
                AISetups::init_AngleAlign_Free(o, nullptr, AISetups::init_AngleAlign_S(0.0f));
            }
        }
    }
    // The player sweeps a short segment through the walls' box at their gap.
    game.prev = {0.0f, 0.0f, -60.4f};
    game.now = {0.0f, 0.0f, -59.6f};
    game.center = {0.0f, 0.0f, -200.0f};
    LevelObjectBase::FinishAllNewlyCreatedObjects();

    helixor::testing::AllocationScope allocations;
    std::int64_t frames = 0;
    for (auto _ : state) {
        QORCore::Tick::OnTimeUpdate();
        LevelObjectBase::FinishAllNewlyCreatedObjects();
        LevelObjectBase::UpdateAndDestroy_GameManager(1.0f / 60.0f);
        LevelObjectBase::UpdateHUDAndCalcLineOfSights();
        ++frames;
    }
    state.counters["live"] = static_cast<double>(LevelObjectBase::activeMoverItems().size());
    state.counters["allocs_per_frame"] =
        frames > 0 ? static_cast<double>(allocations.Count()) / static_cast<double>(frames) : 0.0;
    // The walls' outline tests miss (the player is in their gap): no contact ends any object.
    state.counters["contacts"] = static_cast<double>(game.damages.size() + game.coins.size());

    LevelObjectBase::ForceTerminateAllObjects();
    MeshPoolNeighbours::Install(nullptr);
    LevelObjectNeighbours::Install(nullptr);
    TunnelManager::StopTheTunnelSystem();
    TunnelLogicNeighbours::Install(nullptr);
    TunnelNeighbours::Install(nullptr);
}
BENCHMARK(BM_ThreePassesOver100Objects)->Unit(benchmark::kMicrosecond);

}  // namespace
