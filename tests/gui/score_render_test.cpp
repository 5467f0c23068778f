// The built score screen drawn offscreen once its page has faded in, in the game font, compared with
// reviewed images: the endless level's score page after a record (with its turning coin), and a stage's
// stars page after the frontier stage was cleared with three stars (the three star meshes, result label,
// bonus shields, Next shown). The coin and stars are the warm-up's pooled meshes, lit as in the tunnel.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/persistent/player_base.h"
#include "app/startup/game_runtime_setup.h"
#include "core/execution_manager.h"
#include "core/execution_order_pre.h"
#include "core/tick.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text/text.h"
#include "game/camera_controller.h"
#include "game/game_manager.h"
#include "game/player/player_neighbours.h"
#include "gui/panels/gui_base.h"
#include "gui/screens/gui_score.h"
#include "gui/screens/score_layout.h"
#include "render/render_manager.h"
#include "scenes/render_hooks.h"
#include "scenes/warmers.h"
#include "tests/engine/ui_test_scene.h"
#include "tests/game/hud_craft_neighbours.h"
#include "tests/game/player_test_support.h"
#include "tests/gui/warmed_rendering.h"
#include "tests/support/render_fixture.h"
#include "uikit/layout/gui_camera_installers.h"
#include "uikit/text/text.h"

namespace gui_test {
namespace {

using helixor::testing::RenderTest;
using LR = Helixor::GUI_Score::LevelResult;

constexpr int kW = 270;
constexpr int kH = 480;
// 1.1 s: the page has faded in, the record marker's blink is on, the coin (100 degrees a second) has
// turned 110 degrees from face on.
constexpr int kRecordBlinkShownWithTheCoinTurning = 66;
// 1.8 s: the third star's delay (1.3 s) and growth (0.15 s) are over and the stars face the camera.
constexpr int kAllStarsGrownFaceOn = 108;

// The pooled meshes shown in the UI take the game's ambient light, which the tunnel's rims give: a
// blue and grey ring all round, taken in whole each frame.
void LightAsTheTunnelDoes() {
    QORRendering::RenderManager::StartAmbientCalc();
    constexpr int kSegments = 24;
    constexpr float kRadius = 10.4f;
    for (int k = 0; k < kSegments; ++k) {
        const float a0 = 2.0f * engine::Mathf::PI * static_cast<float>(k) / kSegments;
        const float a1 = 2.0f * engine::Mathf::PI * static_cast<float>(k + 1) / kSegments;
        QORRendering::RenderManager::AddAmbientRim(QORHelpers::ColorSet::Blue, QORHelpers::ColorSet::Gray,
                                                   {kRadius * std::sin(a0), kRadius * std::cos(a0)},
                                                   {kRadius * std::sin(a1), kRadius * std::cos(a1)}, 0.3f,
                                                   0.3f);
    }
    QORRendering::RenderManager::UpdateAllMaterials(1.0f);
}

// Ticks the screen each frame, as the panel manager does, and lights the meshes it shows.
struct ScreenTicker : engine::Component {
    Helixor::GUI_Score* screen = nullptr;
    void LateUpdate() override {
        if (screen != nullptr) screen->OnUpdateTick(1.0f / 60.0f);
        LightAsTheTunnelDoes();
    }
};

class ScoreRender : public RenderTest {
protected:
    void SetUp() override {
        gui_test::ForgetWarmedRendering();
        RenderTest::SetUp();
        if (!started) return;
        // The blinks and flashes run on the framework's clock: the same from the first frame of each test.
        // The frame loop is fresh before the warm-up, whose spinners on the coins and stars are the first
        // to register with it and so build its one driver (forgetting it after would leave that driver
        // stepping the clock beside a second one).
        QORCore::QORThreading2::ExecutionManager::Reset();
        QORCore::QORThreading2::ExecutionOrderPre::Reset();
        // The stars and the coin are the game's pooled meshes, built as the start-up warm-up does.
        helixor_scenes::RenderHooks::Install();
        engine::Random::InitState(5);
        Helixor::RunAllWarmers();
        Helixor::CameraController::setSpeedByChangeSpeed(20.0f, 500.0f);
        Helixor::GUI_Base::ResetForTests();
        Helixor::GUI_Score::ResetResult();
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
        Helixor::CameraController::ResetSpeed();
        gui_test::ForgetWarmedRendering();
        helixor_scenes::RenderHooks::Uninstall();
        RenderTest::TearDown();
    }
    using LevelData = QORPersistent::PlayerDataPersistent::Player_Helixor::LevelData;
    QORPersistent::PlayerDataPersistent::Player_Helixor& record() { return player.Games().Helixor(); }

    // Builds the screen on a GUI camera drawing into a portrait target, shows the recorded result and
    // draws it `frames` frames of 1/60 s after it was shown.
    helixor::testing::Image Draw(LR result, int frames) {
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
        Frames(frames);
        EXPECT_TRUE(screen->checkedAlreadyOnceAfterPanelFullyVisible);
        return Read(target);
    }

    QORPersistent::PlayerDataPersistent::PlayerBase player;
    flow_parts::HudCraftNeighbours recordOf{player};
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
    EXPECT_TRUE(helixor::testing::MatchesReferenceForApi(Draw(LR::Died, kRecordBlinkShownWithTheCoinTurning),
                                                         "score_rush", ApiTag(), 16, 0.01, &report))
        << report;
}

TEST_P(ScoreRender, TheStarsPageAfterClearingTheFrontierStage) {
    if (!started) GTEST_SKIP() << "no graphics device";
    ASSERT_TRUE(engine::Text::defaultFont) << "the game font is not found";
    record().LastPlayedLevelRefName("level_stage");
    gm->lastGameStartingSettings.usedStage = 0;
    gm->SummedScores.starMask = 0b111;
    std::string report;
    EXPECT_TRUE(helixor::testing::MatchesReferenceForApi(Draw(LR::FinishedAlive, kAllStarsGrownFaceOn),
                                                         "score_stage", ApiTag(), 16, 0.01, &report))
        << report;
}

HELIXOR_RENDER_TEST_APIS(ScoreRender);

}  // namespace
}  // namespace gui_test
