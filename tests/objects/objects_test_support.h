#pragma once
// The level objects' test fixture: a straight test tunnel of 25 m sections with the near cursor 5 m
// behind the player's, with the fakes of objects_fakes.h installed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/tick.h"
#include "game/level/collision_groups.h"
#include "game/world/lerper.h"
#include "game/world/world.h"
#include "game/world/world_creator.h"
#include "objects/enemy_setups.h"
#include "objects/level_object.h"
#include "objects/level_object_neighbours.h"
#include "objects/render_services.h"
#include "tests/game/tunnel_test_support.h"
#include "tests/objects/objects_fakes.h"

namespace Helixor::objects_test {

// A straight tunnel of 25 m sections along +z; near at 0 m, player at 5 m, far at `farMeters`.
class ObjectsFixture : public tunnel_test::TunnelFixture {
protected:
    void SetUp() override {
        tunnel_test::TunnelFixture::SetUp();
        QORCore::Tick::Reset();
        LevelObjectBase::ResetStatics();
        CollisionGroups::Reset();
        logic.type = BitType::Straight;
        logic.meander = false;
        MeshPoolNeighbours::Install(&meshes);
        LevelObjectNeighbours::Install(&game);
        WorldCreator::CreateWorld();
        logic.InitLogicSystem();
        Lerper* nearCursor = world().addLerper(0.0f, nullptr, Lerper::LerperType::Near);
        world().addLerper(5.0f, nearCursor, Lerper::LerperType::Player);
        world().addLerper(farMeters, nearCursor, Lerper::LerperType::Far);
        // A pooled cursor keeps its last pose until evaluated; the tunnel's frame would step them.
        for (Lerper* l : world().sortedLerpers) l->evaluateMe();
        NextFrame();
    }
    void TearDown() override {
        LevelObjectBase::ForceTerminateAllObjects();
        LevelObjectBase::FinishAllNewlyCreatedObjects();
        MeshPoolNeighbours::Install(nullptr);
        LevelObjectNeighbours::Install(nullptr);
        tunnel_test::TunnelFixture::TearDown();
    }
    static void NextFrame() { QORCore::Tick::OnTimeUpdate(); }
    // One Last phase of the game manager: the three passes in order.
    static void RunPasses(float tick) {
        LevelObjectBase::FinishAllNewlyCreatedObjects();
        LevelObjectBase::UpdateAndDestroy_GameManager(tick);
        LevelObjectBase::UpdateHUDAndCalcLineOfSights();
    }
    // Moves the three permanent cursors on by `metres`.
    static void AdvanceCursors(float metres) {
        for (Lerper* l : world().sortedLerpers) l->StepAndCreateMore(metres);
    }
    static bool IsActive(const LevelObjectBase* o) {
        for (auto* a : LevelObjectBase::activeMoverItems())
            if (a == o) return true;
        return false;
    }

    float farMeters = 0.0f;
    TestMeshPool meshes;
    RecordingGame game;
};

}  // namespace Helixor::objects_test
