#pragma once
// The built score screen in the panel frame loop, with a game manager over a player record: the panel
// "mainmenu" is recorded, runs are set up as the game flow leaves them (level, stage, stored stars,
// the run's stars and score), the result is recorded and the panel "score" is shown.
#include <memory>
#include <string>
#include <vector>

#include "app/persistent/player_base.h"
#include "app/services/social_api.h"
#include "engine/scene/world.h"
#include "game/game_manager.h"
#include "game/logic/logic.h"
#include "game/player/player_neighbours.h"
#include "gui/panels/page_layout_base.h"
#include "gui/screens/gui_score.h"
#include "gui/screens/layout_parts.h"
#include "gui/screens/score_layout.h"
#include "panel_fixture.h"
#include "score_runs.h"
#include "tests/game/hud_craft_neighbours.h"
#include "tests/game/player_test_support.h"
#include "uikit/animators/ui_fade_animator.h"
#include "uikit/animators/ui_flash_zoomer.h"
#include "uikit/text/text.h"

namespace gui_test {

class ScoreScreenTest : public PanelTest {
protected:
    using LevelData = QORPersistent::PlayerDataPersistent::Player_Helixor::LevelData;
    using LR = Helixor::GUI_Score::LevelResult;

    void SetUp() override {
        PanelTest::SetUp();
        Helixor::Logic::Shutdown();
        Helixor::PlayerNeighbours::Install(&craftRecord);
        rig = std::make_unique<Helixor::player_test::Rig>();
        gm = std::make_unique<Helixor::GameManager>(*rig->player, nullptr);
        gm->defaultPlayer = &player;
        Helixor::FlowNeighbours::Install(gm.get());
        QORCore::QORSocial::SocialAPI::ResetForTests();
        Helixor::GUI_Score::ResetResult();
        Record("mainmenu");
        sceneRoot = engine::GameObject::CreateWith<engine::RectTransform>("Main_Panels");
        screenObject = &Helixor::BuildScoreScreen(sceneRoot->transform());
        screen = Helixor::GUI_Score::instance();
        ASSERT_NE(screen, nullptr);
        Frames(1);
    }
    void TearDown() override {
        Helixor::GUI_Score::ResetResult();
        QORCore::QORSocial::SocialAPI::ResetForTests();
        Helixor::FlowNeighbours::Install(nullptr);
        engine::World::Instance().Reset();
        gm.reset();
        rig.reset();
        Helixor::PlayerNeighbours::Install(nullptr);
        Helixor::Logic::Shutdown();
        PanelTest::TearDown();
    }

    QORPersistent::PlayerDataPersistent::Player_Helixor& record() { return player.Games().Helixor(); }
    LevelData level(const std::string& name) { return record().GetPersistentLevelData(name); }

    // A stage run of `stage` from a record with `maxCleared` cleared and the stored star masks.
    void PlayStage(int stage, int maxCleared, const std::vector<int>& storedMasks, int runStarMask) {
        SetUpStageRun(record(), *gm, stage, maxCleared, storedMasks, runStarMask);
    }
    // An endless run scoring `coinScore` with `coins` coins, over a stored hi-score.
    void PlayEndless(int coinScore, int coins, int storedHiScore) {
        record().LastPlayedLevelRefName("level_rush");
        LevelData data = level("level_rush");
        data.HiScore(storedHiScore);
        record().SetPersistentLevelData("level_rush", data);
        gm->SummedScores = {};
        gm->SummedScores.coinsScoreRaw = coinScore;
        gm->SummedScores.coinsCollected = coins;
    }
    // Records the result, requests the score panel and runs frames until its page has fully faded in.
    void ShowResult(LR result) {
        Helixor::GUI_Score::SetCurrentLevelResult(result);
        QORCore::Panels::PanelManager::ShowView_Stacked(
            "score", QORCore::Panels::PanelManager::TransitionType::Continuing);
        ASSERT_TRUE(FramesUntil([this] { return screen->checkedAlreadyOnceAfterPanelFullyVisible; }));
    }
    static bool Shown(const QORUI::Components::UIFadeAnimator* animator) {
        return animator != nullptr && animator->visualPowerLerpTarget() > 0.0f;
    }
    static std::string TextOf(const QORUI::Text* label) {
        return label != nullptr ? std::string(label->text()) : std::string("<no label>");
    }
    // The object of a button, found by name under the screen.
    engine::GameObject* ButtonObject(const std::string& name) const {
        return Helixor::ScreenParts::FindUnder(*screenObject, name);
    }

    QORPersistent::PlayerDataPersistent::PlayerBase player;
    flow_parts::HudCraftNeighbours craftRecord{player};
    std::unique_ptr<Helixor::player_test::Rig> rig;
    std::unique_ptr<Helixor::GameManager> gm;
    engine::Handle<engine::GameObject> sceneRoot;
    engine::GameObject* screenObject = nullptr;
    Helixor::GUI_Score* screen = nullptr;
};

}  // namespace gui_test
