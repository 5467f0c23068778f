// Shots at the craft during a run: the game manager ticks them every frame after the craft, and a shot
// whose sweep crosses the craft's box hurts it once through the level objects' body (PlayLevelObjects).
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/world.h"
#include "game/game_manager.h"
#include "game/player/player_neighbours.h"
#include "objects/setpieces/projectiles.h"
#include "scenes/play_level_objects.h"
#include "tests/game/flow_test_support.h"
#include "tests/game/player_test_support.h"

namespace Helixor::flow_test {
namespace {

using LR = FlowNeighbours::LevelResult;
using QORPersistent::PlayerDataPersistent::PlayerBase;

class CraftRecords : public PlayerNeighbours {
public:
    explicit CraftRecords(PlayerBase& p) : player(p) {}
    QORPersistent::PlayerDataPersistent::Player_Helixor* GameRecord() override {
        return &player.Games().Helixor();
    }
    PlayerBase& player;
};

class ShotsInPlay : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        engine::World::Instance().Reset();
        PlayerNeighbours::Install(&craftRecords);
        rig = std::make_unique<player_test::Rig>();
        gm = std::make_unique<GameManager>(*rig->player, &flow);
        gm->defaultPlayer = &record;
        FlowNeighbours::Install(gm.get());
    }
    void TearDown() override {
        Projectiles::RemoveAll();
        FlowFixture::TearDown();
        gm.reset();
        rig.reset();
        engine::World::Instance().Reset();
        PlayerNeighbours::Install(nullptr);
        TunnelPlayer::Install(nullptr);
    }
    void GameFrame() {
        manager->StepFrame(kTick);
        gm->OnLastUpdate(static_cast<float>(kTick), static_cast<float>(kTick));
    }
    void StartRun() {
        StartTunnel();
        for (int f = 0; f < 1200 && Logic::CurrentName() != "mainmenu"; ++f) GameFrame();
        record.Games().Helixor().LastPlayedLevelRefName("level_stage");
        gm->InitNewGame();
        for (int f = 0; f < 1200 && !craft().IsPlayerAliveAndActive(); ++f) GameFrame();
        ASSERT_TRUE(craft().IsPlayerAliveAndActive());
        flow.sounds.clear();
    }
    Player& craft() { return *rig->player; }

    PlayerBase record;
    CraftRecords craftRecords{record};
    std::unique_ptr<player_test::Rig> rig;
    std::unique_ptr<GameManager> gm;
};

TEST_F(ShotsInPlay, AShotAtTheCraftHurtsItOnceAndGoesBehindIt) {
    StartRun();
    // A slow craft: the sweep from last frame's tail to this frame's head is tested where the craft is
    // now, so shot and craft must not close by more than that sweep in one frame.
    CameraController::setSpeedByChangeSpeed(12.0f, 100000.0f);
    GameFrame();
    helixor_scenes::PlayLevelObjects objects(*gm, craft());
    const engine::Vector3 ahead = craft().Position() + craft().Forward() * 25.0f;
    Projectiles::Projectile* shot = Projectiles::ShootPlayerWithLaser(static_cast<float>(kTick), ahead, 0.0f);
    ASSERT_NE(shot, nullptr);
    // Faster than the craft: its own speed plus the craft's.
    EXPECT_FLOAT_EQ(shot->speed, Projectiles::DEFAULT_PROJECTILE_SPEED + craft().CurRawSpeed());
    float ticked = 0.0f;
    for (int f = 0; f < 120 && Projectiles::activeProjectiles().Count() > 0; ++f) {
        GameFrame();
        ticked += static_cast<float>(kTick);
        if (Projectiles::activeProjectiles().Count() > 0) {
            EXPECT_FLOAT_EQ(shot->lifetime, ticked);
        }
    }
    EXPECT_EQ(Projectiles::activeProjectiles().Count(), 0);
    EXPECT_FALSE(shot->iCanStillCauseDamage);
    // One hit without a shield: the hit sound, then the death at the frame's end.
    EXPECT_EQ(flow.sounds, (std::vector<int>{4, 1}));
    EXPECT_EQ(flow.results, (std::vector<LR>{LR::Died}));
}

TEST_F(ShotsInPlay, AShotBesideTheCraftMissesIt) {
    StartRun();
    helixor_scenes::PlayLevelObjects objects(*gm, craft());
    const engine::Vector3 side = craft().Position() + craft().Right() * 6.0f + craft().Forward() * 20.0f;
    EXPECT_FALSE(objects.IsProjectileHit(side, side - craft().Forward() * 40.0f));
    const engine::Vector3 through = craft().Position() + craft().Forward() * 3.0f;
    EXPECT_TRUE(objects.IsProjectileHit(through, through - craft().Forward() * 6.0f));
    EXPECT_EQ(flow.sounds, (std::vector<int>{4}));
    EXPECT_TRUE(gm->scheduleGameDieAfterAllEvaluation);
}

}  // namespace
}  // namespace Helixor::flow_test
