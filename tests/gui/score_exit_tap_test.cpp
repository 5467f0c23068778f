// A scripted mouse tap on the score screen's "Button_Exit", through the real shell: the SDL event, the
// desktop touch ring, the native decoder, the game's touch module and the UI raycast to the button,
// whose press returns to the main menu: the logic "mainmenu" and the panel request, from the tap's
// frame on. The score panel runs its fades (it is registered without InstantFade).
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "core/execution_manager.h"
#include "core/execution_order_pre.h"
#include "core/tick.h"
#include "engine/platform/desktop_touch_ring.h"
#include "engine/platform/scripted_input.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "game/game_manager.h"
#include "game/logic/logic.h"
#include "game/player/player_neighbours.h"
#include "gui/panels/gui_base.h"
#include "gui/panels/panel_manager.h"
#include "gui/screens/gui_score.h"
#include "gui/screens/score_layout.h"
#include "input/android_native_input.h"
#include "input/inputs.h"
#include "input/lumo_touch_module.h"
#include "tests/engine/input_shell.h"
#include "tests/engine/ui_test_scene.h"
#include "tests/game/hud_craft_neighbours.h"
#include "tests/game/player_test_support.h"
#include "uikit/layout/gui_camera_installers.h"

namespace gui_test {
namespace {

using QORCore::Panels::PanelManager;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// Ticks the panels every frame, as the game manager's Last phase does.
struct PanelTicker : engine::Component {
    // Without this step the score panel's fade would not advance and the tap would never be sent.
    // The same frame time serves for both arguments.
    void LateUpdate() override {
        const float dt = static_cast<float>(engine::Time::deltaTime());
        PanelManager::DoUpdateTick4AllPanels(dt, dt);
    }
};

// Searches depth first: a child's whole subtree comes before its next sibling, and the first match
// wins. The result is null if nothing has the name, and also if the first match has no
// RectTransform, since the search at that level ends there.
engine::RectTransform* FindRect(engine::Transform& at, const std::string& name) {
    for (int i = 0; i < at.childCount(); ++i) {
        engine::Transform* child = at.GetChild(i);
        if (child->gameObject().name() == name) return dynamic_cast<engine::RectTransform*>(child);
        if (engine::RectTransform* found = FindRect(*child, name)) return found;
    }
    return nullptr;
}

class ScoreExitTap : public ::testing::Test {
protected:
    // The state is cleared before the test as well as after it, because the world, panels, logic
    // and input live outside the fixture and may hold leftovers from another test in the same
    // process.
    void SetUp() override { ResetAll(); }
    void TearDown() override {
        Helixor::GUI_Score::ResetResult();
        // Taken down in reverse order of use: the game manager is uninstalled before it is
        // destroyed, and it goes before the rig whose player it was built on.
        Helixor::FlowNeighbours::Install(nullptr);
        gm.reset();
        rig.reset();
        Helixor::PlayerNeighbours::Install(nullptr);
        ResetAll();
    }
    static void ResetAll() {
        engine::World::Instance().Reset();
        PanelManager::ResetForTests();
        Helixor::GUI_Base::ResetForTests();
        Helixor::Logic::Shutdown();
        QORCore::QORThreading2::ExecutionManager::Reset();
        QORCore::QORThreading2::ExecutionOrderPre::Reset();
        QORCore::Tick::Reset();
        QORCore::QORInput::AndroidNativeInput::Reset();
        QORCore::QORInput::Inputs::Reset();
        QORCore::QORInput::LumoTouchModule::ResetForTests();
        engine::DesktopTouchRing::Reset();
    }

    QORPersistent::PlayerDataPersistent::PlayerBase player;
    // Declared after the player because it is initialised with it; members are constructed in the
    // order of declaration.
    flow_parts::HudCraftNeighbours recordOf{player};
    std::unique_ptr<Helixor::player_test::Rig> rig;
    std::unique_ptr<Helixor::GameManager> gm;
};

TEST_F(ScoreExitTap, ATapOnExitReturnsToTheMainMenuFromTheTapsFrame) {
    Helixor::GUI_Score* screen = nullptr;
    engine::RectTransform* exitButton = nullptr;
    engine::Camera* camera = nullptr;
    // In these frame numbers -1 means "not yet", and each is set once, so it keeps the first frame
    // in which its event was seen.
    std::int64_t shownFrame = -1;
    std::int64_t tapFrame = -1;
    std::int64_t mainMenuLogicFrame = -1;
    std::int64_t menuRequestFrame = -1;
    engine::Vector2 tapAt;

    input_test::ShellRun run;
    run.width = kWidth;
    run.height = kHeight;
    // The frames must cover the fade-in, the tap and the change to the menu; if the fade took
    // longer, shownFrame would stay -1 and the test would fail there.
    run.frames = 120;
    run.startup = [&] {
        Helixor::PlayerNeighbours::Install(&recordOf);
        rig = std::make_unique<Helixor::player_test::Rig>();
        gm = std::make_unique<Helixor::GameManager>(*rig->player, nullptr);
        gm->defaultPlayer = &player;
        Helixor::FlowNeighbours::Install(gm.get());
        auto system = engine::GameObject::Create("EventSystem");
        system->AddComponent<engine::EventSystem>();
        system->AddComponent<QORCore::QORInput::LumoTouchModule>();
        engine::GameObject::Create("PanelTicker")->AddComponent<PanelTicker>();
        camera = &ui_test::MakeGuiCamera();
        camera->gameObject().AddComponent<QORUI::SetAsGUICamera>();
        // The menu is registered by name only, with no view behind it, which is enough for the
        // exit button's panel request to have a target.
        PanelManager::RegisterPanel("mainmenu", nullptr, nullptr, engine::Color(0, 0, 0, 1),
                                    QORCore::Panels::PanelConfig::Blocking);
        auto root = engine::GameObject::CreateWith<engine::RectTransform>("Main_Panels");
        engine::GameObject& screenObject = Helixor::BuildScoreScreen(root->transform());
        screen = Helixor::GUI_Score::instance();
        exitButton = FindRect(screenObject.transform(), "Button_Exit");
        player.Games().Helixor().LastPlayedLevelRefName("level_rush");
        // The result is set before the panel is shown. It also gives the last check a starting
        // value other than None.
        Helixor::GUI_Score::SetCurrentLevelResult(Helixor::GUI_Score::LevelResult::Died);
        PanelManager::ShowView_Stacked("score", PanelManager::TransitionType::Continuing);
    };
    run.script = [&](std::int64_t frame) {
        if (screen == nullptr || exitButton == nullptr) return;
        // The tap waits for the screen's own sign that it is fully visible, and shownFrame makes
        // sure that it is sent only once.
        if (shownFrame < 0 && screen->checkedAlreadyOnceAfterPanelFullyVisible) {
            shownFrame = frame;
            std::array<engine::Vector3, 4> corners;
            exitButton->GetWorldCorners(corners);
            // Corners 0 and 2 lie diagonally opposite, so their mean is the button's centre, which
            // the camera then turns into the pixel to tap.
            const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
            const engine::Vector3 pixel = camera->WorldToScreenPoint(centre);
            tapAt = engine::Vector2(pixel.x, pixel.y);
            engine::ScriptedInput::MouseButton(0, true, tapAt);
            tapFrame = frame + 1;  // pushed in this update, read in the next frame's input phase
        }
        // The release follows one frame after the press. If the screen is ready in frame 40, the
        // press is pushed in 40 and read in 41, and the release is pushed in 41, too late to be
        // what triggers the exit in that frame.
        if (tapFrame > 0 && frame == tapFrame) engine::ScriptedInput::MouseButton(0, false, tapAt);
        if (mainMenuLogicFrame < 0 && Helixor::Logic::CurrentName() == Helixor::Logic::LogicName_Mainmenu)
            mainMenuLogicFrame = frame;
        // The score panel's own fade-in is a transition too, so transitions count only once the
        // screen has been shown.
        if (menuRequestFrame < 0 && PanelManager::IsTransitioning() && shownFrame >= 0)
            menuRequestFrame = frame;
    };
    ASSERT_EQ(input_test::Run(run), 0);
    // The trace adds both frame numbers to any failure below, which tells a tap that was never
    // sent from one that had no effect.
    SCOPED_TRACE("shown at " + std::to_string(shownFrame) + ", tap at " + std::to_string(tapFrame));
    ASSERT_NE(exitButton, nullptr);
    ASSERT_GE(shownFrame, 0) << "the score screen never faded in";
    EXPECT_GT(tapAt.x, 0.0f);
    EXPECT_LT(tapAt.x, static_cast<float>(kWidth));
    // Both events must fall in the very frame that reads the press; one frame later would already
    // fail.
    EXPECT_EQ(mainMenuLogicFrame, tapFrame);
    EXPECT_EQ(menuRequestFrame, tapFrame);
    EXPECT_EQ(Helixor::GUI_Score::lastGameResult, Helixor::GUI_Score::LevelResult::None)
        << "the score screen hid once the main menu came";
}

}  // namespace
}  // namespace gui_test
