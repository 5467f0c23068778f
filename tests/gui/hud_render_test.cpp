// The HUD drawn offscreen with the game's own UI materials, shapes and font, compared with two reviewed
// images: the endless level (score "12.345", the shield count, a running rush's timer sliders) and a
// stage level (the meter halfway, one star collected); and the tap hint of a first run over a grey and a
// white stand-in for the flight. Portrait 270 x 480, fixed 1/60 s step.
#include <gtest/gtest.h>
#include <optional>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/persistent/player_base.h"
#include "app/persistent/player_helixor.h"
#include "app/startup/game_runtime_setup.h"
#include "core/execution_manager.h"
#include "core/execution_order_pre.h"
#include "core/game_hooks.h"
#include "core/tick.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/text/text.h"
#include "game/decoration/texture_generator.h"
#include "game/game_manager.h"
#include "gui/hud/game_hud_layout.h"
#include "gui/hud/gui_game_hud.h"
#include "gui/panels/panel_manager.h"
#include "gui/screens/layout_parts.h"
#include "helpers/engine/engine_material_recycler.h"
#include "input/lumo_touch_module.h"
#include "panel_fixture.h"
#include "render/lumo_material_setups.h"
#include "scenes/render_hooks.h"
#include "scenes/ui_material_install.h"
#include "scenes/warmers.h"
#include "tests/core/game_neighbours_double.h"
#include "tests/engine/ui_test_scene.h"
#include "tests/game/hud_craft_neighbours.h"
#include "tests/game/player_test_support.h"
#include "tests/support/render_fixture.h"
#include "uikit/animators/ui_fade_animator.h"
#include "uikit/effects/ui_materials.h"
#include "uikit/setups/gui_setups.h"
#include "uikit/shapes/ui_shape_solid.h"
#include "uikit/text/text.h"

namespace {

using flow_parts::HudCraftNeighbours;
using helixor::testing::RenderTest;
using QORCore::Panels::PanelManager;
using QORPersistent::GameRuntimeSetup;
using QORPersistent::PlayerDataPersistent::Player_Helixor;
using QORPersistent::PlayerDataPersistent::PlayerBase;

constexpr int kW = 270;
constexpr int kH = 480;

class HudRender : public RenderTest {
protected:
    void SetUp() override {
        ResetStatics();
        RenderTest::SetUp();
        if (!started) return;
        gate_.emplace().isGameInitialized = [] { return true; };
        GameRuntimeSetup::IsGameInitialized(true);
        previousGame_ = GameRuntimeSetup::currentGameName();
        GameRuntimeSetup::currentGameName("Helixor");
        // The game's warm-up: curve stores, lookup textures, the material store, the meshes; then the UI's
        // materials, the GUI shapes and the game font.
        helixor_scenes::RenderHooks::Install();
        Helixor::RunAllWarmers();
        helixor_scenes::UIMaterialInstall::Install();
        Helixor::GUISetups::Warmup();
        GameRuntimeSetup::defaultFont("Fonts/Comfortaa-Bold.ttf");

        Helixor::PlayerNeighbours::Install(&record_);
        rig = std::make_unique<Helixor::player_test::Rig>();
        gm = std::make_unique<Helixor::GameManager>(*rig->player, nullptr);
        gm->defaultPlayer = &player;
        Helixor::FlowNeighbours::Install(gm.get());
        record().TutorialsMovementClickCount(10);
        record().TutorialMovementSwipeCount(10);
        record().ShieldStorage(7);

        driverObject_ = engine::GameObject::Create("PanelDriver");
        driverObject_->AddComponent<gui_test::PanelDriver>();
        target = engine::RenderTexture::Create(kW, kH, 24).Get();
        engine::Camera& camera = ui_test::MakeGuiCamera();
        camera.SetTargetTexture(target);
        GameRuntimeSetup::guiCamera(&camera);
        panelsObject_ = engine::GameObject::Create("Panels");
        hud = Helixor::BuildGameHUDScreen(panelsObject_->transform()).GetComponent<Helixor::GUI_GameHUD>();
        Frames(2);
    }
    void TearDown() override {
        if (started) {
            Helixor::FlowNeighbours::Install(nullptr);
            gm.reset();
            rig.reset();
            Helixor::PlayerNeighbours::Install(nullptr);
            GameRuntimeSetup::guiCamera(nullptr);
            GameRuntimeSetup::currentGameName(previousGame_);
            GameRuntimeSetup::IsGameInitialized(false);
            gate_.reset();
            engine::Text::defaultFont = engine::Handle<engine::Font>();
        }
        RenderTest::TearDown();
        helixor_scenes::RenderHooks::Uninstall();
        ResetStatics();
    }
    static void ResetStatics() {
        PanelManager::ResetForTests();
        Helixor::GUI_Base::ResetForTests();
        Helixor::GUI_GameHUD::ResetForTests();
        QORCore::QORInput::LumoTouchModule::ResetForTests();
        QORCore::QORThreading2::ExecutionManager::Reset();
        QORCore::QORThreading2::ExecutionOrderPre::Reset();
        QORCore::Tick::Reset();
        QORCore::Tick::RemPauseMode(QORCore::Tick::GamePaused);
        helixor_scenes::UIMaterialInstall::Uninstall();
        QORUI::Components::UIShapeSolid::ResetMeterStatics();
        Helixor::GUISetups::ResetStore();
        QORRendering::LumoMaterialSetups::ResetForTests();
        QORRendering::TextureGenerator::ResetForTests();
        QORHelpers::EngineMaterialRecycler::ResetForTests();
    }

    Player_Helixor& record() { return player.Games().Helixor(); }
    float PowerOfHint() const {
        const auto* fader =
            dynamic_cast<const QORUI::Components::UIFadeAnimator*>(hud->animTutorialControls[0]);
        return fader != nullptr ? fader->curLerpPower : -1.0f;
    }
    void ShowFor(const std::string& level) {
        record().LastPlayedLevelRefName(level);
        PanelManager::ShowView_Stacked("gamehud", PanelManager::TransitionType::Continuing);
        Frames(1);
    }

    PlayerBase player;
    std::unique_ptr<Helixor::player_test::Rig> rig;
    std::unique_ptr<Helixor::GameManager> gm;
    Helixor::GUI_GameHUD* hud = nullptr;
    engine::RenderTexture* target = nullptr;

private:
    HudCraftNeighbours record_{player};
    engine::Handle<engine::GameObject> driverObject_;
    engine::Handle<engine::GameObject> panelsObject_;
    std::optional<helixor::testing::GameNeighboursDouble> gate_;
    std::string previousGame_;
};

TEST_P(HudRender, TheEndlessLevelShowsTheScoreTheShieldsAndARunningRush) {
    if (!started) GTEST_SKIP() << "no graphics device";
    ASSERT_NE(hud, nullptr);
    ShowFor("level_rush");
    gm->GiveScore_AsExtraBonus(12345);
    rig->player->TryRushing();
    hud->UpdateRushTimer(0.6f);
    hud->UpdateShieldTimer(0.0f);
    Frames(40);
    std::string report;
    EXPECT_TRUE(helixor::testing::MatchesReference(Read(*target), "hud_endless", 16, 0.01, &report))
        << report;
}

TEST_P(HudRender, AStageLevelShowsTheMeterHalfwayAndOneStar) {
    if (!started) GTEST_SKIP() << "no graphics device";
    ASSERT_NE(hud, nullptr);
    ShowFor("level_stage");
    Helixor::FlowNeighbours& flow = Helixor::FlowNeighbours::Get();
    flow.HudTunnelMeteringMode(1000.0f, false);
    for (int m = 0; m <= 500; m += 50) {
        flow.HudTunnelMeter(static_cast<double>(m));
        Frames(1);
    }
    gm->GiveScore_CollectedStar(0);
    Frames(40);
    std::string report;
    EXPECT_TRUE(helixor::testing::MatchesReference(Read(*target), "hud_stage", 16, 0.01, &report)) << report;
}

// The tap hint of a new player's first run over a stand-in for the flight, mid-grey and then white (a
// bright wall): the hint is blended over it at its brightness, so the flight shows through everywhere in
// the hint's square, darkened by the hint's face at most to the share its brightness leaves; the face
// reads as Aqua over the grey and keeps that hue over the white instead of turning white as added light
// would.
TEST_P(HudRender, TheSteeringHintIsBlendedOverTheFlightInItsColourOverAnyWall) {
    if (!started) GTEST_SKIP() << "no graphics device";
    ASSERT_NE(hud, nullptr);
    engine::Camera* camera = GameRuntimeSetup::guiCamera();
    ASSERT_NE(camera, nullptr);
    camera->backgroundColor = engine::Color(0.25f, 0.25f, 0.25f, 1.0f);
    record().TutorialsMovementClickCount(0);
    ShowFor("level_stage");
    Frames(40);
    ASSERT_GT(PowerOfHint(), 0.0f);
    const helixor::testing::Image frame = Read(*target);

    engine::GameObject* hint = Helixor::ScreenParts::FindUnder(hud->gameObject(), "Hint_Tap");
    ASSERT_NE(hint, nullptr);
    std::array<engine::Vector3, 4> corners;
    static_cast<engine::RectTransform&>(hint->transform()).GetWorldCorners(corners);
    const engine::Vector2 a = engine::RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
    const engine::Vector2 b = engine::RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
    // Screen points count from the bottom; the image's rows from the top.
    const int left = std::max(0, static_cast<int>(std::ceil(std::min(a.x, b.x))));
    const int right = std::min(kW, static_cast<int>(std::floor(std::max(a.x, b.x))));
    const int top = std::max(0, kH - static_cast<int>(std::floor(std::max(a.y, b.y))));
    const int bottom = std::min(kH, kH - static_cast<int>(std::ceil(std::min(a.y, b.y))));
    ASSERT_GT(right - left, 40);
    ASSERT_GT(bottom - top, 40);

    const std::uint8_t* grey = frame.At(2, kH / 2);  // the bare flight at the screen's left edge
    const float kept = 1.0f - hud->shieldButtonBrightnessEnabled;
    int covered = 0, lit = 0;
    double r = 0.0, g = 0.0, bl = 0.0;
    std::vector<std::pair<int, int>> face;  // the pixels the hint lights clearly over the grey
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const std::uint8_t* p = frame.At(x, y);
            for (int c = 0; c < 3; ++c)
                if (p[c] + 6 < static_cast<int>(grey[c] * kept)) ++covered;
            if (p[2] > grey[2] + 80) {
                ++lit;
                face.emplace_back(x, y);
                r += p[0];
                g += p[1];
                bl += p[2];
            }
        }
    EXPECT_EQ(covered, 0) << "the flight shows through the whole hint";
    ASSERT_GT(lit, 200) << "the hint shows";
    r /= lit;
    g /= lit;
    bl /= lit;
    EXPECT_GT(bl - r, 50.0) << "Aqua, not white: " << r << " " << g << " " << bl;
    EXPECT_GT(g - r, 30.0) << "Aqua, not blue: " << r << " " << g << " " << bl;
    std::string report;
    EXPECT_TRUE(helixor::testing::MatchesReference(frame, "hud_hint_over_flight", 16, 0.01, &report))
        << report;

    // Over a white wall the face keeps its hue: next to none of its pixels is near-white.
    camera->backgroundColor = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    Frames(2);
    const helixor::testing::Image bright = Read(*target);
    int white = 0;
    double redOverWhite = 0.0, blueOverWhite = 0.0;
    for (const auto& [x, y] : face) {
        const std::uint8_t* p = bright.At(x, y);
        if (p[0] > 200 && p[1] > 200 && p[2] > 200) ++white;
        redOverWhite += p[0];
        blueOverWhite += p[2];
    }
    const auto faceSize = static_cast<int>(face.size());
    EXPECT_LE(white, faceSize / 20) << white << " of " << faceSize << " pixels of the face near-white";
    EXPECT_GT((blueOverWhite - redOverWhite) / faceSize, 40.0) << "the hint keeps its hue over a white wall";
}

HELIXOR_RENDER_TEST_APIS(HudRender);

}  // namespace
