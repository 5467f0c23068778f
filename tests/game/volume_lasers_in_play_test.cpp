// Volume lasers and flares in a run on a real tunnel: a level object's beam is one Red laser taken
// through the level objects' body (PlayLevelObjects) and given back when the object is recycled; the game
// manager's frame projects the beams after all movement and ticks the flare groups and flares before the
// material update, so a flare's power is every clone's "_HDR" in the same frame; the tunnel's floating origin
// moves the beams' end points.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "effects/flares/flare_groups.h"
#include "effects/flares/flare_manager.h"
#include "effects/volume_lasers/volume_laser.h"
#include "effects/volume_lasers/volume_laser_manager.h"
#include "engine/render/camera.h"
#include "engine/render/recording_mesh.h"
#include "engine/scene/world.h"
#include "game/game_manager.h"
#include "game/player/player_neighbours.h"
#include "game/world/origin_shift.h"
#include "game/world/tunnel_neighbours.h"
#include "maths/geometry/view_services.h"
#include "objects/level_object.h"
#include "render/lumo_material.h"
#include "render/lumo_material_setups.h"
#include "render/render_manager.h"
#include "scenes/play_level_objects.h"
#include "scenes/render_hooks.h"
#include "tests/game/flow_test_support.h"
#include "tests/game/player_test_support.h"
#include "tests/objects/objects_fakes.h"
#include "tests/support/log_capture.h"

namespace Helixor::flow_test {
namespace {

using QORPersistent::PlayerDataPersistent::PlayerBase;

// Hands out the Helixor game record inside the given PlayerBase by pointer and copies nothing, so
// that player must outlive this object. The fixture also sets GameManager's defaultPlayer to the
// same PlayerBase, so a level name written there is seen on both routes.
class CraftRecord : public PlayerNeighbours {
public:
    explicit CraftRecord(PlayerBase& p) : player(p) {}
    QORPersistent::PlayerDataPersistent::Player_Helixor* GameRecord() override {
        return &player.Games().Helixor();
    }
    PlayerBase& player;
};

class LasersInPlay : public FlowFixture {
protected:
    // The order matters. The recording mesh backend is current before materials, cameras and
    // lasers are set up, and the rig exists before the game manager, which is built on its player.
    // Level objects are warmed and finished before the test mesh pool is installed.
    void SetUp() override {
        FlowFixture::SetUp();
        engine::World::Instance().Reset();
        previousBackend = engine::MeshBackend::Current();
        engine::MeshBackend::SetCurrent(&backend);
        helixor_scenes::RenderHooks::Install();
        QORRendering::LumoMaterialSetups::Warmup();
        PlayerNeighbours::Install(&craftRecord);
        rig = std::make_unique<player_test::Rig>();
        // One camera serves both the view services and the laser projection, so near-plane
        // clipping is judged from the same view that the rest of the game uses.
        engine::Camera& view = rig->camObject->AddComponent<engine::Camera>();
        QORMaths::ViewServices::SetGameCamera(&view);
        VolumeLaserManager::SetProjectionCamera(&view);
        gm = std::make_unique<GameManager>(*rig->player, &flow);
        gm->defaultPlayer = &record;
        FlowNeighbours::Install(gm.get());
        QORCore::ObjectPool_Tools::SetGlobalPoolWarmingMode(true);
        LevelObject::Warmup(10);
        QORCore::ObjectPool_Tools::SetGlobalPoolWarmingMode(false);
        LevelObjectBase::FinishAllNewlyCreatedObjects();
        MeshPoolNeighbours::Install(&meshes);
    }
    // Ending the level objects gives their beams back through the bridge, so this comes first,
    // while the bridge is still alive. The game manager holds on to the rig's player and therefore
    // goes before the rig. The previous mesh backend is restored here because the fixture's own
    // backend dies with the fixture.
    void TearDown() override {
        LevelObjectBase::ForceTerminateAllObjects();
        MeshPoolNeighbours::Install(nullptr);
        bridge.reset();
        Flares::FlareGroups::ResetForTests();
        Flares::FlareManager::ResetForTests();
        VolumeLaserManager::ResetForTests();
        QORMaths::ViewServices::SetGameCamera(nullptr);
        FlowFixture::TearDown();
        gm.reset();
        rig.reset();
        engine::World::Instance().Reset();
        QORRendering::RenderManager::ResetForTests();
        QORRendering::LumoMaterialSetups::ResetForTests();
        helixor_scenes::RenderHooks::Uninstall();
        engine::MeshBackend::SetCurrent(previousBackend);
        PlayerNeighbours::Install(nullptr);
        TunnelPlayer::Install(nullptr);
    }
    // One whole frame in game order: the tunnel moves first, then the game manager's last update
    // runs on the result. Beams and flares are checked after this call, since StepFrame alone
    // would not run that update.
    void GameFrame() {
        manager->StepFrame(kTick);
        gm->OnLastUpdate(static_cast<float>(kTick), static_cast<float>(kTick));
    }
    // Runs frames until the main menu logic is reached, picks the level, starts a game and runs on
    // until the player is alive and active. Each wait is capped at 1200 frames, so a run that
    // never gets there ends instead of hanging.
    void StartRun() {
        StartTunnel();
        for (int f = 0; f < 1200 && Logic::CurrentName() != "mainmenu"; ++f) GameFrame();
        record.Games().Helixor().LastPlayedLevelRefName("level_stage");
        gm->InitNewGame();
        for (int f = 0; f < 1200 && !rig->player->IsPlayerAliveAndActive(); ++f) GameFrame();
        ASSERT_TRUE(rig->player->IsPlayerAliveAndActive());
        // The bridge is made last, on a live player, so it is null until StartRun has finished and
        // tests must not touch it earlier.
        bridge = std::make_unique<helixor_scenes::PlayLevelObjects>(*gm, *rig->player);
    }
    // Measured from where the player is at the moment of the call, with up added along world y.
    // Ahead(10, -1) is 10 m along the player's forward and 1 m lower; negative metres lie behind
    // the player. After a frame the same arguments may give another point.
    engine::Vector3 Ahead(float metres, float up = 0.0f) {
        return rig->player->Position() + rig->player->Forward() * metres + engine::Vector3(0.0f, up, 0.0f);
    }

    // Members are destroyed in reverse order, so the backend and the record outlive the rig, the
    // game manager and the bridge that are declared after them.
    engine::RecordingMeshBackend backend;
    engine::MeshBackend* previousBackend = nullptr;
    PlayerBase record;
    CraftRecord craftRecord{record};
    std::unique_ptr<player_test::Rig> rig;
    std::unique_ptr<GameManager> gm;
    std::unique_ptr<helixor_scenes::PlayLevelObjects> bridge;
    objects_test::TestMeshPool meshes;
    helixor::testing::LogCapture quiet;
};

// Follows one beam from its request by a level object, through a projected frame, to its return to
// the pool, checking the count of lasers in use on both the bridge and VolumeLaser.
TEST_F(LasersInPlay, AnObjectsBeamIsOneRedLaserThatItsRecycleGivesBack) {
    StartRun();
    const int spare = VolumeLaser::PooledCount();
    LevelObject* coin = LevelObjectBase::CreateRootItem("coin", nullptr);
    ASSERT_NE(coin, nullptr);
    LevelObjectBase::FinishAllNewlyCreatedObjects();
    coin->AIShowVolumeLaser(Ahead(10.0f, -1.0f), Ahead(20.0f, 1.0f));
    // A second request from the same object moves its existing beam instead of taking another: the
    // far end goes from 20 m to 22 m and the active count stays at 1.
    coin->AIShowVolumeLaser(Ahead(10.0f, -1.0f), Ahead(22.0f, 1.0f));
    ASSERT_EQ(VolumeLaser::ActiveCount(), 1);
    VolumeLaser* laser = VolumeLaser::Active(0);
    EXPECT_EQ(laser->LaserRenderer()->Color(), QORHelpers::ColorSet::Red);
    EXPECT_EQ(laser->clipMode, VolumeLaser::ClippingMode::ClipAll);
    // Exact equality holds because no frame has run since the request, so Ahead still gives the
    // same point.
    EXPECT_TRUE(laser->lateNew1 == Ahead(22.0f, 1.0f));
    EXPECT_EQ(bridge->Lasers().InUse(), 1);
    // The frame projects it after all movement: its bones take the end points.
    GameFrame();
    EXPECT_TRUE(laser->LaserRenderer()->IsShown());
    // Compared with the laser's own end point, read after the frame, and not with Ahead, because
    // the player may have moved in that frame.
    EXPECT_LT((laser->LaserRenderer()->boneStart->position() - laser->lateNew0).magnitude(), 1e-3f);
    // Ended as the game ends its objects, it is recycled, and the beam goes back.
    LevelObjectBase::ForceTerminateAllObjects();
    EXPECT_EQ(VolumeLaser::ActiveCount(), 0);
    EXPECT_EQ(bridge->Lasers().InUse(), 0);
    // With 5 spare lasers, taking one and giving it back leaves 5. With none spare, the beam had
    // to be created, and its return leaves 1.
    EXPECT_EQ(VolumeLaser::PooledCount(), std::max(spare, 1));
}

// Calls the origin shift directly, so nothing but the offset can change the end points: z goes
// from 30 to 5 and from 50 to 25, while x and y stay.
TEST_F(LasersInPlay, TheTunnelsFloatingOriginMovesTheBeams) {
    StartRun();
    const VolumeLaserID id = bridge->GetRecycledVolumeLaser(QORHelpers::ColorSet::Blue);
    bridge->SetNewCoords(id, {1.0f, 2.0f, 30.0f}, {3.0f, 4.0f, 50.0f}, 1.0f, 1.0f);
    OriginShift::Shift({0.0f, 0.0f, -25.0f});
    EXPECT_TRUE(VolumeLaser::Active(0)->lateNew0 == engine::Vector3(1.0f, 2.0f, 5.0f));
    EXPECT_TRUE(VolumeLaser::Active(0)->lateNew1 == engine::Vector3(3.0f, 4.0f, 25.0f));
    // The bridge has its own clip mode type; this checks that it reaches the laser as the matching
    // ClippingMode.
    bridge->SetVolumeLaserClipMode(id, VolumeLaserClipMode::NoClipping);
    EXPECT_EQ(VolumeLaser::Active(0)->clipMode, VolumeLaser::ClippingMode::NoClipping);
    bridge->FreeLaserVolume(id);
    EXPECT_EQ(VolumeLaser::ActiveCount(), 0);
    // Calls on a freed id or on none do nothing.
    bridge->SetNewCoords(id, {}, {}, 1.0f, 1.0f);
    bridge->FreeLaserVolume(0);
}

// Ties the flare tick to the material update within a single frame. If the materials were updated
// first, the clone would still carry the value from before the flare.
TEST_F(LasersInPlay, TheFramesFlareTickSetsThePowerThatTheSameFramesMaterialUpdateUses) {
    StartRun();
    std::vector<engine::Material*> clones;
    QORRendering::LumoMaterial* rim =
        QORRendering::LumoMaterialSetups::GetMaterialRef(QORRendering::LumoMaterialType::RimAdd);
    // The clones are made before the frame, so that the frame's material update has them to write
    // to.
    rim->CreateCloneMaterials(clones);
    // A beam clipped by the near plane raises "nearcliplaser", whose bloom is an HDR flare.
    const VolumeLaserID id = bridge->GetRecycledVolumeLaser(QORHelpers::ColorSet::Red);
    // The beam starts 2 m behind the player and ends 15 m in front, so it has to cross the
    // camera's near plane.
    bridge->SetNewCoords(id, Ahead(-2.0f), Ahead(15.0f, 0.5f), 1.0f, 1.0f);
    GameFrame();
    ASSERT_TRUE(VolumeLaser::Active(0)->WasClippingCameraNearPlane);
    const float power = Flares::FlareManager::BrightnessRaw();
    ASSERT_GT(power, 0.0f);
    // The stronger the flare, the lower the value: a power of 0.5 gives 0.75, and no flare gives
    // 1.
    EXPECT_FLOAT_EQ(clones[0]->GetFloat(QORRendering::LumoMaterial::Property_HDR), 1.0f - power / 2.0f);
    bridge->FreeLaserVolume(id);
    // With the beam gone nothing raises the flare again, and two frames are allowed for its power
    // to reach exactly 0 and for the clones to return to 1.
    GameFrame();
    GameFrame();
    EXPECT_EQ(Flares::FlareManager::BrightnessRaw(), 0.0f);
    EXPECT_FLOAT_EQ(clones[0]->GetFloat(QORRendering::LumoMaterial::Property_HDR), 1.0f);
    rim->FreeClonedMaterials(clones);
}

}  // namespace
}  // namespace Helixor::flow_test
