#pragma once
// Stand-ins for the game-flow tests: a recorder of everything the logics ask of the game manager, the
// player, the screens and the level objects (objects are counted and, when asked, kept; triggers can be
// touched by the test), and a fixture that starts the tunnel with the real logic registry installed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/startup/game_runtime_setup.h"
#include "core/jobs/task_queue.h"
#include "game/camera_controller.h"
#include "game/level/level_creator.h"
#include "game/level/level_setups.h"
#include "game/logic/flow_neighbours.h"
#include "game/logic/logic.h"
#include "game/tunnel_manager.h"
#include "game/world/tunnel_logic_neighbours.h"
#include "game/world/tunnel_player.h"
#include "game/world/world.h"
#include "game/world/world_creator.h"
#include "scenes/play_flow.h"

namespace Helixor::flow_test {

struct PlacedObject {
    std::string kind;
    int counter = 0;
    engine::Vector2 uv;
    float zRoll = 0.0f;
    float wallRollSpeed = 0.0f;
    int starIndex = -1;
    bool onStepperCursor = false;
};

class RecordingFlow : public helixor_scenes::PlayFlow {
public:
    RecordingFlow() {
        track.reserve(20000);
        objects.reserve(4096);
        triggers.reserve(16);
        notes.reserve(64);
    }

    void FirstGameLogicBitHasBeenCreated_TheGameStartsNow() override {
        ++gameStarts;
        Logic_Base* l = Logic::CurrentLogic != nullptr ? Logic::CurrentLogic->logic : nullptr;
        trackStepperAtGameStart = l != nullptr && l->pathCreator != nullptr;
        if (keepNotes) notes.push_back("gamestart");
    }
    void ActivateControls(bool active) override { controlsOn = active; }
    void ShowPanel(const std::string& name) override {
        if (keepNotes) notes.push_back("panel:" + name);
    }
    void LogicHasEnded(const Logic_Base& logic) override {
        ++endedCount;
        if (keepNotes) notes.push_back("ended:" + std::to_string(logic.MyUniqueID()));
    }
    bool IsStarSet4Stage(const std::string&, int, int star) override {
        return star >= 0 && star < 3 && collectedStars[star];
    }
    int GetMaxStageCleared(const std::string&) override { return storedMaxStage; }
    void SetMaxStageCleared(const std::string&, int stage) override {
        storedMaxStage = stage;
        ++progressWrites;
    }
    BitSetup* EndGameSuccess_ImmediateLogicChange() override {
        ++successes;
        successAtRequest = Logic::CurrentLogic->logic->bitsRequestedCounter;
        return helixor_scenes::PlayFlow::EndGameSuccess_ImmediateLogicChange();
    }
    bool CreateRootItem(const LevelObjectRequest& r) override {
        ++objectCount;
        if (r.onTriggered) triggers.push_back(r.onTriggered);
        if (keepObjects)
            objects.push_back({std::string(r.kind), r.counter, r.uv, r.zRollDegrees, r.wallRollSpeed,
                               r.starIndex, r.lerper != nullptr});
        return true;
    }
    void PlaySound(int id) override { sounds.push_back(id); }
    void HudScoreValueChanged(int score) override { hudScores.push_back(score); }
    void HudScoreFlyer(int value) override { hudFlyers.push_back(value); }
    void HudStarsChanged() override { ++hudStarRefreshes; }
    void HudTunnelMeteringMode(float final, bool endless) override {
        hudMeterFinal = final;
        hudMeterEndless = endless;
    }
    void HudTunnelMeter(double meters) override { hudMeter = meters; }
    void SetCurrentLevelResult(LevelResult r) override { results.push_back(r); }
    // An advertising service that is ready and answers at once (`advertAnswers`), a black-out that is
    // black at once, and a promotion screen that keeps its close callback for the test.
    bool IsBlackoutShowing() override { return blackoutShowing; }
    void ShowBlackOut(std::function<void()> onBlack) override {
        ++blackOuts;
        blackoutShowing = true;
        onBlack();
    }
    void CloseBlackOut() override { blackoutShowing = false; }
    bool IsRewardedVideoReady() override { return advertAnswers; }
    void ShowRewardVideo(std::function<void(bool)> done) override {
        ++adverts;
        done(advertAnswers);
    }
    const std::vector<std::string>& PromotedGameNames() override { return promotedGames; }
    bool StartPromotionalVideo(const std::string& name, std::function<void(bool)> closed) override {
        if (!promotionStarts) return false;
        promotionsShown.push_back(name);
        promotionClosed = std::move(closed);
        return true;
    }
    void TrackEventLaid(const TrackEventRecord& rec) override {
        ++trackEvents;
        if (keepTrack) track.push_back(rec);
    }

    bool keepNotes = true;
    bool keepObjects = true;
    bool keepTrack = true;
    // The fixture touches every trigger laid out in a frame at the start of the next one.
    bool touchTriggers = false;
    bool controlsOn = false;
    bool collectedStars[3] = {false, false, false};
    bool trackStepperAtGameStart = false;
    int storedMaxStage = 0;
    int progressWrites = 0;
    int gameStarts = 0;
    int endedCount = 0;
    int successes = 0;
    int successAtRequest = 0;
    long objectCount = 0;
    long trackEvents = 0;
    std::vector<std::string> notes;
    std::vector<int> sounds;
    std::vector<LevelResult> results;
    std::vector<int> hudScores;
    std::vector<int> hudFlyers;
    int hudStarRefreshes = 0;
    float hudMeterFinal = -1.0f;
    bool hudMeterEndless = false;
    double hudMeter = 0.0;
    bool advertAnswers = true;
    int adverts = 0;
    bool blackoutShowing = false;
    int blackOuts = 0;
    std::vector<std::string> promotedGames;
    bool promotionStarts = true;
    std::vector<std::string> promotionsShown;
    std::function<void(bool)> promotionClosed;
    std::vector<TrackEventRecord> track;
    std::vector<PlacedObject> objects;
    std::vector<std::function<void()>> triggers;
};

// The tunnel with the real registry; each test starts from a fresh registry and tunnel.
class FlowFixture : public ::testing::Test {
protected:
    static constexpr double kTick = 1.0 / 60.0;

    void SetUp() override {
        // Play runs after the start-up has applied the game's settings.
        QORPersistent::GameRuntimeSetup::IsGameInitialized(true);
        QORCore::QORThreading2::TaskQueue::PreWarmup();
        TunnelManager::StopTheTunnelSystem();
        Logic::Shutdown();
        Logic::InstallIntoTunnel();
        FlowNeighbours::Install(&flow);
    }
    void TearDown() override {
        manager.reset();
        TunnelManager::StopTheTunnelSystem();
        Logic::Shutdown();
        TunnelLogicNeighbours::Install(nullptr);
        FlowNeighbours::Install(nullptr);
        TunnelPlayer::Get().ResetLevelMeters();  // the shared stand-in outlives the test
        QORPersistent::GameRuntimeSetup::IsGameInitialized(false);
    }
    void StartTunnel() {
        manager = std::make_unique<TunnelManager>();
        TunnelManager::set_instance(manager.get());
        manager->Init();
        ASSERT_TRUE(manager->IsTunnelStarted());
    }
    void Frame() {
        if (flow.touchTriggers && !flow.triggers.empty()) {
            std::vector<std::function<void()>> touched;
            touched.swap(flow.triggers);
            for (auto& t : touched) t();
        }
        manager->StepFrame(kTick);
        Logic::UpdateTickCurrentLogic(static_cast<float>(kTick));
    }
    // Frames until the current logic has the name (at most maxFrames); false when it never does.
    bool FlyUntil(const std::string& name, int maxFrames) {
        for (int f = 0; f < maxFrames; ++f) {
            if (Logic::CurrentName() == name) return true;
            Frame();
        }
        return Logic::CurrentName() == name;
    }
    // Starts a level from the menu as the game manager does.
    static void StartLevel(const std::string& ref, int stage) {
        const LevelSetup* level = LevelSetups::GetLevelStaticData(ref);
        Logic::SetNextStartingLevelSettings(ref, level, stage, static_cast<float>(level->logicPar1));
        if (Logic::CanChangeLogic(ref)) Logic::SwitchLogic(ref);
    }
    static World& world() { return *WorldCreator::world; }

    RecordingFlow flow;
    std::unique_ptr<TunnelManager> manager;
};

}  // namespace Helixor::flow_test
