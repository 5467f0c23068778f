// The built score screen drawn offscreen once its page has faded in, in the game font, compared with
// reviewed images: the endless level's score page after a record, and a stage's stars page after the
// frontier stage was cleared with three stars (result label, bonus shields, Next shown).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/persistent/player_base.h"
#include "app/startup/game_runtime_setup.h"
#include "core/execution_manager.h"
#include "core/execution_order_pre.h"
#include "core/tick.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text/text.h"
#include "game/game_manager.h"
#include "game/player/player_neighbours.h"
#include "gui/panels/gui_base.h"
#include "gui/screens/gui_score.h"
#include "gui/screens/score_layout.h"
#include "record_of_player.h"
#include "tests/engine/ui_test_scene.h"
#include "tests/game/player_test_support.h"
#include "tests/support/render_fixture.h"
#include "uikit/layout/gui_camera_installers.h"
#include "uikit/text/text.h"

namespace gui_test {
namespace {

using helixor::testing::RenderTest;
using LR = Helixor::GUI_Score::LevelResult;

constexpr int kW = 270;
constexpr int kH = 480;

// Ticks the screen each frame, as the panel manager does.
struct ScreenTicker : engine::Component {
    Helixor::GUI_Score* screen = nullptr;
    void LateUpdate() override {
        if (screen != nullptr) screen->OnUpdateTick(1.0f / 60.0f);
    }
};

class ScoreRender : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        if (!started) return;
        Helixor::GUI_Base::ResetForTests();
        Helixor::GUI_Score::ResetResult();
        // The blinks and flashes run on the framework's clock: the same from the first frame of each test.
        QORCore::QORThreading2::ExecutionManager::Reset();
        QORCore::QORThreading2::ExecutionOrderPre::Reset();
        QORCore::Tick::Reset();
        QORCore::Tick::RemPauseMode(QORCore::Tick::GamePaused);
        QORPersistent::GameRuntimeSetup::defaultFont("Fonts/Comfortaa-Bold.ttf");
        Helixor::PlayerNeighbours::Install(&recordOf);
        rig = std::make_unique<Helixor::player_test::Rig>();
        gm = std::make_unique<Helixor::GameManager>(*rig->player, nullptr);
        gm->defaultPlayer = &player;
        Helixor::FlowNeighbours::Install(gm.get());
    }
    void TearDown() override {
        Helixor::GUI_Score::ResetResult();
        Helixor::FlowNeighbours::Install(nullptr);
        engine::World::Instance().Reset();
        gm.reset();
        rig.reset();
        Helixor::PlayerNeighbours::Install(nullptr);
        QORPersistent::GameRuntimeSetup::DropDefaultFont();
        engine::Text::defaultFont = {};
        QORUI::Text::Lumo_Cleanup();
        Helixor::GUI_Base::ResetForTests();
        RenderTest::TearDown();
    }
    using LevelData = QORPersistent::PlayerDataPersistent::Player_Helixor::LevelData;
    QORPersistent::PlayerDataPersistent::Player_Helixor& record() { return player.Games().Helixor(); }

    // Builds the screen on a GUI camera drawing into a portrait target, shows the recorded result and
    // draws it 0.9 s after it was shown (the page has faded in and the record marker's blink is on).
    helixor::testing::Image Draw(LR result) {
        engine::RenderTexture& target = *engine::RenderTexture::Create(kW, kH, 24);
        engine::Camera& camera = ui_test::MakeGuiCamera();
        camera.SetTargetTexture(&target);
        camera.gameObject().AddComponent<QORUI::SetAsGUICamera>();
        auto root = engine::GameObject::CreateWith<engine::RectTransform>("Main_Panels");
        Helixor::BuildScoreScreen(root->transform());
        Helixor::GUI_Score* screen = Helixor::GUI_Score::instance();
        EXPECT_NE(screen, nullptr);
        if (screen == nullptr) return {};
        auto ticker = engine::GameObject::Create("ticker");
        ticker->AddComponent<ScreenTicker>().screen = screen;
        Frames(1);
        Helixor::GUI_Score::SetCurrentLevelResult(result);
        screen->RestoreVisibility();
        Frames(54);
        EXPECT_TRUE(screen->checkedAlreadyOnceAfterPanelFullyVisible);
        return Read(target);
    }

    QORPersistent::PlayerDataPersistent::PlayerBase player;
    RecordOfPlayer recordOf{player};
    std::unique_ptr<Helixor::player_test::Rig> rig;
    std::unique_ptr<Helixor::GameManager> gm;
};

TEST_P(ScoreRender, TheEndlessScorePageAfterARecord) {
    if (!started) GTEST_SKIP() << "no graphics device";
    ASSERT_TRUE(engine::Text::defaultFont) << "the game font is not found";
    record().LastPlayedLevelRefName("level_rush");
    LevelData data = record().GetPersistentLevelData("level_rush");
    data.HiScore(120);
    record().SetPersistentLevelData("level_rush", data);
    gm->SummedScores.coinsScoreRaw = 1500;
    gm->SummedScores.coinsCollected = 15;
    std::string report;
    EXPECT_TRUE(
        helixor::testing::MatchesReferenceForApi(Draw(LR::Died), "score_rush", ApiTag(), 16, 0.01, &report))
        << report;
}

TEST_P(ScoreRender, TheStarsPageAfterClearingTheFrontierStage) {
    if (!started) GTEST_SKIP() << "no graphics device";
    ASSERT_TRUE(engine::Text::defaultFont) << "the game font is not found";
    record().LastPlayedLevelRefName("level_stage");
    gm->lastGameStartingSettings.usedStage = 0;
    gm->SummedScores.starMask = 0b111;
    std::string report;
    EXPECT_TRUE(helixor::testing::MatchesReferenceForApi(Draw(LR::FinishedAlive), "score_stage", ApiTag(), 16,
                                                         0.01, &report))
        << report;
}

HELIXOR_RENDER_TEST_APIS(ScoreRender);

}  // namespace
}  // namespace gui_test
