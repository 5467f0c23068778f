// The game manager's runs on a real tunnel: hits and the death at the frame's end, the shield, exit,
// coin scores by level kind, the forced-advert frequency and gate, and the first-run shields.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/persistent/player_manager.h"
#include "core/tick.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/render/recording_mesh.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/game_manager.h"
#include "game/game_manager_behavior.h"
#include "game/player/player_neighbours.h"
#include "gui/hud/hud_control_root.h"
#include "gui/hud/hud_controller.h"
#include "gui/hud/hud_item.h"
#include "gui/hud/hud_setups.h"
#include "helpers/engine/engine_material_recycler.h"
#include "objects/level_object.h"
#include "render/lumo_material_setups.h"
#include "scenes/play_level_objects.h"
#include "scenes/render_hooks.h"
#include "tests/game/flow_test_support.h"
#include "tests/game/player_test_support.h"
#include "tests/support/log_capture.h"

namespace Helixor::flow_test {
namespace {

using LR = FlowNeighbours::LevelResult;
using QORPersistent::PlayerDataPersistent::PlayerBase;
using QORPersistent::PlayerDataPersistent::PlayerData_Games;

// The craft's record and sounds come from the same player and recorder as the game manager's.
class CraftNeighbours : public PlayerNeighbours {
public:
    CraftNeighbours(PlayerBase& p, RecordingFlow& f) : player(p), flow(f) {}
    void PlaySound(int id) override { flow.PlaySound(id); }
    QORPersistent::PlayerDataPersistent::Player_Helixor* GameRecord() override {
        return &player.Games().Helixor();
    }
    PlayerBase& player;
    RecordingFlow& flow;
};

class Runs : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        engine::World::Instance().Reset();
        PlayerNeighbours::Install(&craftNeighbours);
        rig = std::make_unique<player_test::Rig>();
        gmPtr = std::make_unique<GameManager>(*rig->player, &flow);
        gm().defaultPlayer = &record;
        FlowNeighbours::Install(gmPtr.get());
    }
    void TearDown() override {
        FlowFixture::TearDown();
        gmPtr.reset();
        rig.reset();
        engine::World::Instance().Reset();
        PlayerNeighbours::Install(nullptr);
        TunnelPlayer::Install(nullptr);
    }
    void GameFrame() {
        manager->StepFrame(kTick);
        gm().OnLastUpdate(static_cast<float>(kTick), static_cast<float>(kTick));
    }
    // From the menu into a run of the level, flown until the controls are on.
    void StartRun(const std::string& ref) {
        StartTunnel();
        for (int f = 0; f < 1200 && Logic::CurrentName() != "mainmenu"; ++f) GameFrame();
        record.Games().Helixor().LastPlayedLevelRefName(ref);
        gm().InitNewGame();
        ASSERT_EQ(Logic::CurrentName(), ref);
        for (int f = 0; f < 1200 && !craft().IsPlayerAliveAndActive(); ++f) GameFrame();
        ASSERT_TRUE(craft().IsPlayerAliveAndActive());
        flow.sounds.clear();
    }
    PlayerBase record;
    CraftNeighbours craftNeighbours{record, flow};
    std::unique_ptr<player_test::Rig> rig;
    std::unique_ptr<GameManager> gmPtr;
    GameManager& gm() { return *gmPtr; }
    Player& craft() { return *rig->player; }
};

TEST_F(Runs, TwoWallsInOneFrameWithoutShieldKillOnceAtTheFramesEnd) {
    StartRun("level_stage");
    helixor_scenes::PlayLevelObjects objects(gm(),
                                             craft());  // the walls report their hits as the level objects do
    LevelObjectNeighbours::Get().PlayerDamage(DamageType::Collision, 1);
    LevelObjectNeighbours::Get().PlayerDamage(DamageType::Collision, 1);
    EXPECT_EQ(flow.sounds, (std::vector<int>{4, 4}));
    EXPECT_TRUE(flow.results.empty()) << "the death waits for the frame's end";
    EXPECT_TRUE(craft().IsPlayerAliveAndActive());
    GameFrame();
    EXPECT_EQ(flow.sounds, (std::vector<int>{4, 4, 1}));
    EXPECT_EQ(flow.results, (std::vector<LR>{LR::Died}));
    EXPECT_EQ(Logic::CurrentName(), "score");
    EXPECT_FALSE(craft().IsPlayerAliveAndActive());
    GameFrame();
    EXPECT_EQ(flow.sounds.size(), 3u);
}

TEST_F(Runs, ShieldAbsorbsTheFirstHitAndTheSecondKills) {
    StartRun("level_stage");
    record.Games().Helixor().ShieldStorage(1);
    ASSERT_TRUE(craft().TryShielding());
    flow.sounds.clear();
    gm().PlayerDamage();
    EXPECT_FALSE(craft().IsShieldActive());
    EXPECT_FALSE(gm().scheduleGameDieAfterAllEvaluation) << "the shield took the first hit";
    gm().PlayerDamage();
    EXPECT_TRUE(gm().scheduleGameDieAfterAllEvaluation);
    GameFrame();
    EXPECT_EQ(flow.sounds, (std::vector<int>{4, 4, 1}));
    EXPECT_EQ(flow.results, (std::vector<LR>{LR::Died}));
}

TEST_F(Runs, ExitShowsExitNotDied) {
    StartRun("level_rush");
    gm().ExitGameDuringPlay();
    GameFrame();
    EXPECT_EQ(flow.results, (std::vector<LR>{LR::Exit}));
    EXPECT_EQ(Logic::CurrentName(), "score");
    EXPECT_EQ(TunnelPlayer::Get().GetRawTargetSpeed(), 20.0f);
}

TEST_F(Runs, CoinsScoreOnRushOnlyAndAlwaysCount) {
    const struct {
        const char* level;
        int total;
    } cases[] = {{"level_rush", 70}, {"level_stage", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        record.Games().Helixor().LastPlayedLevelRefName(c.level);
        gm().ForceResetAllStatsAfterGame();
        const int coinsBefore = record.Coins();
        for (int i = 0; i < 7; ++i) gm().GiveScore_CollectedCoin();
        EXPECT_EQ(gm().SummedScores.CalcFinalTotalScore(), c.total);
        EXPECT_EQ(gm().SummedScores.coinsCollected, 7);
        EXPECT_EQ(record.Coins(), coinsBefore + 7);
    }
    gm().GiveScore_CollectedStar(2);
    gm().GiveScore_CollectedStar(2);
    EXPECT_EQ(gm().SummedScores.starMask, 4);
}

TEST_F(Runs, TheHudShowsScoreChangesFlyersStarsAndTheDistance) {
    record.Games().Helixor().LastPlayedLevelRefName("level_stage");
    gm().ForceResetAllStatsAfterGame();
    gm().visualScore = 0;
    gm().GiveScore_CollectedCoin();  // a stage coin scores nothing: the HUD is left alone
    gm().SumLevelScore_PerEachBitCreated(5);
    EXPECT_TRUE(flow.hudScores.empty());
    record.Games().Helixor().LastPlayedLevelRefName("level_rush");
    gm().GiveScore_CollectedCoin();
    gm().GiveScore_AsExtraBonus(-4);  // a bonus below one point is ignored
    gm().GiveScore_AsExtraBonus(5);
    gm().SumLevelScore_PerMeterReached(0.5);  // under a whole point: the total stays
    gm().SumLevelScore_PerMeterReached(0.75);
    EXPECT_EQ(flow.hudScores, (std::vector<int>{10, 15, 16}));
    EXPECT_EQ(flow.hudFlyers, (std::vector<int>{10}));
    gm().GiveScore_CollectedStar(1);
    EXPECT_EQ(flow.hudStarRefreshes, 1);

    gm().TunnelMetersResetForNewGame(695.0f, false);
    EXPECT_EQ(flow.hudMeterFinal, 695.0f);
    EXPECT_FALSE(flow.hudMeterEndless);
    gm().SetMeterDelay(40.0f);
    gm().UpdateTunnelAdvancedMeters(100.0);
    EXPECT_EQ(flow.hudMeter, 115.0);  // the real metres less the first section's lead, less 25
}

TEST_F(Runs, StoredStarsAreSummedOverTheClearedStages) {
    auto& r = record.Games().Helixor();
    r.LastPlayedLevelRefName("level_stage");
    auto data = r.GetPersistentLevelData("level_stage");
    data.SetStarMask4Stage(0, 0, true);
    data.SetStarMask4Stage(0, 2, true);
    data.SetStarMask4Stage(1, 1, true);
    data.SetStarMask4Stage(3, 1, true);  // beyond the cleared stages
    data.MaxStageCleared(2);
    data.CurSelectedStageNum(1);
    r.SetPersistentLevelData("level_stage", data);
    EXPECT_EQ(gm().CountAllPersistentDataStarsCollected(), 3);
    EXPECT_EQ(gm().CurRunningStage(), 1);
}

TEST_F(Runs, StageStarsCountRunAndStoredTogether) {
    auto& r = record.Games().Helixor();
    r.LastPlayedLevelRefName("level_stage");
    auto data = r.GetPersistentLevelData("level_stage");
    data.CurSelectedStageNum(4);
    data.SetStarMask4Stage(4, 0, true);
    r.SetPersistentLevelData("level_stage", data);
    gm().ForceResetAllStatsAfterGame();
    EXPECT_EQ(gm().CountCurrentLevelAndSummedScoreStarCount(), 1);
    gm().GiveScore_CollectedStar(0);
    gm().GiveScore_CollectedStar(2);
    EXPECT_EQ(gm().CountCurrentLevelAndSummedScoreStarCount(), 2);
    EXPECT_TRUE(gm().IsStarSet4Stage("level_stage", 4, 0));
    EXPECT_FALSE(gm().IsStarSet4Stage("level_stage", 4, 2));  // the run's stars are not stored yet
}

TEST_F(Runs, ForcedAdvertFrequencyAndGate) {
    const struct { int successes, frequency; } cases[] = {{10, 3}, {15, 2}, {25, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.successes);
        record.Games().Helixor().GamesFinishedSuccessCount(c.successes);
        EXPECT_EQ(gm().CalcForcedADFrequency(), c.frequency);
        record.ForcedADCounter(c.frequency - 1);
        gm().ForcedAD_AlreadyTriedDuringThisGameStart = false;
        EXPECT_FALSE(gm().CheckForForcedAD_ShowIfAvailable(nullptr));
        record.ForcedADCounter(c.frequency);
        int started = 0;
        EXPECT_TRUE(gm().CheckForForcedAD_ShowIfAvailable([&] { ++started; }));
        EXPECT_EQ(started, 1);
        EXPECT_EQ(record.ForcedADCounter(), 0);  // a watched advert restarts the count
        record.ForcedADCounter(c.frequency);
        EXPECT_FALSE(gm().CheckForForcedAD_ShowIfAvailable(nullptr));  // once per run start
    }
}

// Arms the gate for one more try: a due advert and a fresh run start.
class ForcedAdverts : public Runs {
protected:
    void SetUp() override {
        Runs::SetUp();
        record.Games().Helixor().GamesFinishedSuccessCount(0);
        flow.promotedGames = {"alpha", "beta"};
    }
    bool Try() {
        record.ForcedADCounter(gm().CalcForcedADFrequency());
        gm().ForcedAD_AlreadyTriedDuringThisGameStart = false;
        return gm().CheckForForcedAD_ShowIfAvailable([this] { ++started; });
    }
    int started = 0;
};

TEST_F(ForcedAdverts, RunDownCountersChooseThePromotionalVideoOfTheLowestEarlierOnTies) {
    // Fresh counters count down to -1 each: the first name wins the tie.
    ASSERT_TRUE(Try());
    EXPECT_EQ(flow.promotionsShown, (std::vector<std::string>{"alpha"}));
    EXPECT_EQ(flow.blackOuts, 0);
    EXPECT_EQ(started, 0);  // the run waits for the screen to close
    flow.promotionClosed(true);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(record.ForcedADCounter(), 0);
    // alpha was set to 3 when its video started (3 - 1 = 2 now); beta runs further down and is chosen,
    // and a followed install link holds its next video back longer.
    record.SetLocalAdInstallClicked("beta");
    ASSERT_TRUE(Try());
    EXPECT_EQ(flow.promotionsShown, (std::vector<std::string>{"alpha", "beta"}));
    flow.promotionClosed(false);
    EXPECT_EQ(started, 2);                   // the run starts even when the video was not watched
    EXPECT_EQ(record.ForcedADCounter(), 3);  // only a watched one restarts the count
    // alpha 2 -> 1, beta 20 -> 19: nothing has run down and the service is ready: the rewarded video.
    ASSERT_TRUE(Try());
    EXPECT_EQ(flow.promotionsShown.size(), 2u);
    EXPECT_EQ(flow.blackOuts, 1);
    EXPECT_EQ(flow.adverts, 1);
    EXPECT_FALSE(flow.blackoutShowing);  // closed once the video is over
    EXPECT_EQ(started, 3);
    EXPECT_EQ(record.ForcedADCounter(), 0);
    // alpha 1 -> 0 has run down: a promotional video again.
    ASSERT_TRUE(Try());
    EXPECT_EQ(flow.promotionsShown.back(), "alpha");
}

TEST_F(ForcedAdverts, WithoutARewardedVideoThePromotionIsShownEvenBeforeItsCounterRunsDown) {
    record.SetLocalAdCounter("alpha", 20);
    record.SetLocalAdCounter("beta", 10);
    flow.advertAnswers = false;
    ASSERT_TRUE(Try());
    EXPECT_EQ(flow.promotionsShown, (std::vector<std::string>{"beta"}));
    EXPECT_EQ(flow.blackOuts, 0);
}

TEST_F(ForcedAdverts, APromotionThatCannotStartFallsBackToTheRewardedVideoOrToNoAdvert) {
    flow.promotionStarts = false;
    ASSERT_TRUE(Try());  // ready: the rewarded video instead
    EXPECT_EQ(flow.blackOuts, 1);
    EXPECT_EQ(started, 1);

    flow.advertAnswers = false;
    EXPECT_FALSE(Try());  // nothing to show: the caller starts the run itself
    EXPECT_TRUE(gm().ForcedAD_AlreadyTriedDuringThisGameStart);
    gm().HackLocalAdFinished(true);  // a late close must not start the run a second time
    EXPECT_EQ(started, 1);
}

TEST_F(ForcedAdverts, NoAdvertWhileTheBlackOutIsShowing) {
    flow.blackoutShowing = true;
    EXPECT_FALSE(Try());
    EXPECT_FALSE(gm().ForcedAD_AlreadyTriedDuringThisGameStart);
    EXPECT_EQ(flow.promotionsShown.size(), 0u);
    EXPECT_EQ(record.SubCounterLocalAd("alpha"), -1);  // no counter was spent
}

TEST_F(Runs, NewRecordGetsThreeShieldsAndAnOldOneKeepsItsCount) {
    record.Games().Helixor().ShieldStorage(1);
    PlayerData_Games::NewGameWasInitialized = false;
    gm().StartUp();
    EXPECT_EQ(record.Games().Helixor().ShieldStorage(), 1);
    PlayerData_Games::NewGameWasInitialized = true;
    gm().StartUp();
    EXPECT_EQ(record.Games().Helixor().ShieldStorage(), 3);
    EXPECT_FALSE(PlayerData_Games::NewGameWasInitialized);
}

TEST_F(Runs, ARunsStartSavesThePlayersRecordWithItsNewGameCount) {
    using QORPersistent::PlayerManager;
    const std::string previousPath = engine::Application::persistentDataPath();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "helixor_run_start_save_test";
    std::filesystem::remove_all(folder);
    engine::Application::SetPersistentDataPath(folder.string());
    PlayerManager::ResetForTests();
    PlayerManager::Init();
    ASSERT_NE(PlayerManager::Default(), nullptr);
    gm().defaultPlayer = PlayerManager::Default();
    StartTunnel();
    for (int f = 0; f < 1200 && Logic::CurrentName() != "mainmenu"; ++f) GameFrame();
    gm().InitNewGame();
    EXPECT_EQ(Logic::CurrentName(), "level_rush");

    // What a fresh start reads back is the run's start, saved without a focus loss or a quit.
    gm().defaultPlayer = &record;
    PlayerManager::ResetForTests();
    PlayerManager::Init();
    ASSERT_NE(PlayerManager::Default(), nullptr);
    EXPECT_EQ(PlayerManager::Default()->Games().Helixor().GamesStartedCount(), 1);
    PlayerManager::ResetForTests();
    engine::Application::SetPersistentDataPath(previousPath);
    std::filesystem::remove_all(folder);
}

TEST_F(Runs, WithoutAPlayerTheRunStillStarts) {
    gm().defaultPlayer = nullptr;
    StartTunnel();
    for (int f = 0; f < 1200 && Logic::CurrentName() != "mainmenu"; ++f) GameFrame();
    gm().InitNewGame();
    EXPECT_EQ(Logic::CurrentName(), "level_rush");
    for (int f = 0; f < 600; ++f) GameFrame();
    EXPECT_TRUE(craft().IsPlayerAliveAndActive());
}

TEST_F(Runs, SceneComponentStartsThePlayOnTheScenesCraft) {
    PlayerData_Games::NewGameWasInitialized = true;
    auto object = engine::GameObject::Create("GameManager");
    TunnelManager& tunnel = object->AddComponent<TunnelManager>();
    TunnelManager::set_instance(&tunnel);
    GameManagerBehavior& behavior = object->AddComponent<GameManagerBehavior>();
    behavior.outer = &flow;
    behavior.defaultPlayer = &record;
    behavior.Start();
    ASSERT_NE(behavior.manager(), nullptr);
    EXPECT_EQ(&FlowNeighbours::Get(), behavior.manager());
    EXPECT_TRUE(tunnel.IsTunnelStarted());
    EXPECT_EQ(Logic::CurrentName(), "empty");
    EXPECT_EQ(record.Games().Helixor().ShieldStorage(), 3);
    for (int f = 0; f < 1200 && Logic::CurrentName() != "mainmenu"; ++f) {
        tunnel.StepFrame(kTick);
        behavior.manager()->OnLastUpdate(static_cast<float>(kTick), static_cast<float>(kTick));
    }
    EXPECT_EQ(Logic::CurrentName(), "mainmenu");
    EXPECT_NE(&LevelObjectNeighbours::Get(), nullptr);
    engine::Vector3 prev, now;
    LevelObjectNeighbours::Get().PositionsCollision(prev, now);  // the craft's probe
    engine::Vector3 cprev, cnow;
    craft().PositionsCollision(cprev, cnow);
    EXPECT_EQ(prev, cprev);
    EXPECT_EQ(now, cnow);
    TunnelManager::StopTheTunnelSystem();
    TunnelManager::set_instance(nullptr);
}

// Runs with the 3D marker HUD on the rig's view camera: the shipped marker shapes on the recording
// renderer, which outlives the world the run leaves behind.
class RunsWithMarkers : public Runs {
protected:
    void SetUp() override {
        previous_ = engine::MeshBackend::Current();
        engine::MeshBackend::SetCurrent(&backend_);
        Runs::SetUp();
        helixor_scenes::RenderHooks::Install();
        QORRendering::LumoMaterialSetups::Warmup();
        HUDSetups::Warmup();
        engine::Camera& camera = rig->camObject->AddComponent<engine::Camera>();
        camera.nearClipPlane = 0.2f;
        auto root = engine::GameObject::Create("HUDControlRoot");
        root->transform().SetParent(&rig->camObject->transform(), false);
        root->transform().SetLocalPosition({0.0f, 0.0f, 1.0f});
        root->AddComponent<HUDControlRoot>();
    }
    void TearDown() override {
        Runs::TearDown();
        HUDController::ResetForTests();
        HUDSetups::ResetStore();
        helixor_scenes::RenderHooks::Uninstall();
        QORRendering::LumoMaterialSetups::ResetForTests();
        QORHelpers::EngineMaterialRecycler::ResetForTests();
        engine::MeshBackend::SetCurrent(previous_);
    }

private:
    engine::RecordingMeshBackend backend_;
    engine::MeshBackend* previous_ = nullptr;
    // The recording renderer reports every material it cannot draw.
    helixor::testing::LogCapture quiet_{engine::LogChannel::Render};
};

TEST_F(RunsWithMarkers, ArePlacedInTheFrameTheyAreAskedForAndTheRunsEndAndStartFreeThem) {
    StartRun("level_rush");
    ASSERT_NE(HUDController::crosshair(), nullptr);
    helixor_scenes::PlayLevelObjects objects(gm(), craft());
    LevelObject owner;
    // The object asks (as level objects do from their updates) in the frame, before the game manager's
    // last update places the markers.
    bool asks = false;
    auto frame = [&] {
        QORCore::Tick::OnTimeUpdate();
        LevelObjectBase::PreviousFrameData at;
        at.frameNum = QORCore::Tick::FrameNumber();
        at.lastEvaluatedWPos = craft().Position() + craft().Forward() * 10.0f;
        owner.previousLocations.Set(at);
        if (asks) LevelObjectNeighbours::Get().IamTargetable(&owner);
        GameFrame();
    };
    constexpr std::string_view kTarget = HUDSetups::Name_LockableTarget;
    asks = true;
    frame();
    const HUDItem* marker = HUDController::ActiveItem(kTarget, &owner);
    ASSERT_NE(marker, nullptr);
    EXPECT_FLOAT_EQ(marker->lifeTime, static_cast<float>(kTick));
    EXPECT_TRUE(marker->IsShown());
    asks = false;
    frame();
    EXPECT_EQ(HUDController::ActiveItem(kTarget, &owner), nullptr) << "not asked: back in its pool";

    // An object that goes frees its markers.
    HUDController::IamTargetable(&owner);
    LevelObjectNeighbours::Get().FreeAllHUDItemsForThisObject(&owner);
    EXPECT_EQ(HUDController::ActiveCount(kTarget), 0);

    // The death at the frame's end ends the run and frees the markers asked for in that frame.
    asks = true;
    gm().ExitGameDuringPlay();
    frame();
    asks = false;
    ASSERT_FALSE(craft().IsPlayerAliveAndActive());
    EXPECT_EQ(HUDController::ActiveCount(kTarget), 0);
    EXPECT_EQ(HUDController::PooledCount(kTarget), 50);

    // A new run starts with none either.
    HUDController::IamTargetable(&owner);
    HUDController::IamLockedTarget(&owner);
    gm().InitNewGame();
    EXPECT_EQ(HUDController::ActiveCount(kTarget), 0);
    EXPECT_EQ(HUDController::LockedCount(), 0);
    EXPECT_NE(HUDController::crosshair(), nullptr);
}

}  // namespace
}  // namespace Helixor::flow_test
