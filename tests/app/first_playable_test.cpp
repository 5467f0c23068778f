// The program's scenes played as a person would: the camera rig carries its camera, which is the game
// and main camera and takes the craft's view; the main menu's buttons start their levels; fingers on
// the HUD's steering area (or the arrow keys) roll the craft; a run's end shows the score screen, whose
// Retry starts the level again and whose Exit goes back to the menu; the records outlive a restart.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/platform/desktop_touch_ring.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/platform/scripted_input.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/camera_controller.h"
#include "game/game_manager.h"
#include "game/game_manager_behavior.h"
#include "game/logic/logic.h"
#include "game/player/player.h"
#include "game/world/world_creator.h"
#include "gui/panels/gui_base.h"
#include "gui/panels/panel_manager.h"
#include "input/android_native_input.h"
#include "input/inputs.h"
#include "input/lumo_touch_module.h"
#include "maths/geometry/view_services.h"
#include "render/camera_clear_handler.h"
#include "render/global_screen_fader.h"
#include "render/skybox_creator.h"
#include "scenes/play_neighbours.h"
#include "tests/app/program_play_fixture.h"
#include "tools/demo/screen_taps.h"

namespace helixor::testing {
namespace {

using Helixor::Logic;
using helixor_demo::ScreenTaps;

class FirstPlayable : public ProgramPlayFixture {
protected:
    void ToMenu() {
        RunChain();
        ASSERT_EQ(Logic::CurrentName(), Logic::LogicName_Mainmenu);
    }
    Helixor::Player& craft() { return *Helixor::Player::instance(); }
    Helixor::GameManager& game() {
        return *engine::FindObjectOfType<Helixor::GameManagerBehavior>()->manager();
    }
    // Until the craft's controls are on, at most maxFrames.
    bool FlyUntilAlive(int maxFrames = 1200) {
        for (int f = 0; f < maxFrames; ++f) {
            if (Helixor::Player::instance() != nullptr && craft().IsPlayerAliveAndActive()) return true;
            InputFrames(1);
        }
        return false;
    }
    static engine::Vector2 At(float xShare) {
        return {xShare * static_cast<float>(engine::Screen::width()),
                0.5f * static_cast<float>(engine::Screen::height())};
    }
    void StartFromMenu(const char* button) {
        ASSERT_TRUE(UntilButtonShows(PanelManager::common_MainMenu, button));
        Tap(button);
    }
};

TEST_F(FirstPlayable, TheRigCarriesTheMainCameraWhichIsTheGameCameraWithTheCraftsView) {
    ToMenu();
    engine::Camera* main = engine::Camera::main();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(QORMaths::ViewServices::GameCamera(), main);
    Helixor::CameraController* rig = Helixor::CameraController::instance();
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->gameObject().name(), "Player_Camera_Root_0");
    EXPECT_EQ(rig->viewCamTransform, &main->transform());
    EXPECT_EQ(main->cullingMask, 1) << "player 0's 3D layer only";
    EXPECT_FLOAT_EQ(main->fieldOfView, craft().fieldOfView());
    EXPECT_FLOAT_EQ(main->nearClipPlane, craft().cameraNearPlane);
    EXPECT_FLOAT_EQ(main->farClipPlane, craft().cameraFarPlane);
}

// The periphery on the way: the logo's fade and its synchronous load leave the fader hidden and the input
// gate open; the game camera, lowest of the cameras, clears the screen with the world colour (the
// others clear nothing), and its far plane lies 80 m beyond the sky's distance.
TEST_F(FirstPlayable, TheMenuShowsWithTheFaderHiddenAndTheWorldColourClearing) {
    ToMenu();
    InputFrames(30);
    EXPECT_FALSE(QORRendering::GlobalScreenFader::IsShown());
    EXPECT_TRUE(QORCore::QORInput::LumoTouchModule::faderInputOpen());
    engine::Camera* main = engine::Camera::main();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(QORRendering::CameraClearHandler::currentClearCamera(), main);
    EXPECT_EQ(main->clearFlags, engine::CameraClearFlags::SolidColor);
    const engine::Color world = Helixor::WorldCreator::WorldColor();
    EXPECT_FLOAT_EQ(main->backgroundColor.g, world.g);
    EXPECT_FLOAT_EQ(main->backgroundColor.b, world.b);
    for (engine::Camera* camera : engine::Camera::allCameras()) {
        if (camera == main) continue;
        EXPECT_EQ(camera->clearFlags, engine::CameraClearFlags::Nothing) << camera->gameObject().name();
    }
    EXPECT_FLOAT_EQ(main->farClipPlane, Helixor::SkyboxCreator::SkyboxDistance + 80.0f);
    EXPECT_FALSE(Helixor::SkyboxCreator::isCreated());
}

TEST_F(FirstPlayable, TheMenusStartButtonsStartTheirLevels) {
    const struct {
        const char* button;
        const char* level;
    } cases[] = {{"Button_StartGame_Rush", "level_rush"}, {"Button_StartGame_Stages", "level_stage"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        ToMenu();
        StartFromMenu(c.button);
        EXPECT_EQ(Logic::CurrentName(), c.level);
        EXPECT_TRUE(FlyUntilAlive());
        EXPECT_TRUE(PanelManager::IsShowingPanel(PanelManager::common_GameHUD) ||
                    PanelManager::IsTransitioning());
        Restart();
    }
}

TEST_F(FirstPlayable, AFingerHeldOnEitherSideOfTheSteeringAreaRollsThatWayAndLiftingStops) {
    ToMenu();
    StartFromMenu("Button_StartGame_Rush");
    ASSERT_TRUE(FlyUntilAlive());
    const struct {
        float x;
        int sign;
    } cases[] = {{0.8f, 1}, {0.2f, -1}};
    for (const auto& c : cases) {
        const float before = craft().CurrentPlayerRollDeg;
        engine::ScriptedInput::FingerDown(1, At(c.x));
        InputFrames(30);
        const float turned = craft().CurrentPlayerRollDeg - before;
        EXPECT_GT(turned * static_cast<float>(c.sign), 5.0f) << "finger at " << c.x;
        engine::ScriptedInput::FingerUp(1, At(c.x));
        InputFrames(2);
        const float lifted = craft().CurrentPlayerRollDeg;
        InputFrames(30);
        EXPECT_FLOAT_EQ(craft().CurrentPlayerRollDeg, lifted) << "no finger, no roll";
    }
}

TEST_F(FirstPlayable, TheArrowKeysSteerInARun) {
    ToMenu();
    StartFromMenu("Button_StartGame_Rush");
    ASSERT_TRUE(FlyUntilAlive());
    const struct {
        engine::ScriptedKey key;
        int sign;
    } cases[] = {{engine::ScriptedKey::RightArrow, 1}, {engine::ScriptedKey::LeftArrow, -1}};
    for (const auto& c : cases) {
        const float before = craft().CurrentPlayerRollDeg;
        engine::ScriptedInput::Key(c.key, true);
        InputFrames(30);
        engine::ScriptedInput::Key(c.key, false);
        InputFrames(2);
        EXPECT_GT((craft().CurrentPlayerRollDeg - before) * static_cast<float>(c.sign), 5.0f);
    }
}

TEST_F(FirstPlayable, AnEndedRunShowsTheScoreScreenWhoseRetryPlaysAgainAndWhoseExitGoesToTheMenu) {
    ToMenu();
    StartFromMenu("Button_StartGame_Rush");
    ASSERT_TRUE(FlyUntilAlive());
    game().ExitGameDuringPlay();
    ASSERT_TRUE(UntilButtonShows(PanelManager::common_Score, "Button_Retry"));
    EXPECT_EQ(Logic::CurrentName(), Logic::LogicName_Score);
    Tap("Button_Retry");
    EXPECT_TRUE(FlyUntilAlive());
    EXPECT_EQ(Logic::CurrentName(), "level_rush");

    game().ExitGameDuringPlay();
    ASSERT_TRUE(UntilButtonShows(PanelManager::common_Score, "Button_Exit"));
    Tap("Button_Exit");
    EXPECT_EQ(Logic::CurrentName(), Logic::LogicName_Mainmenu);
    EXPECT_TRUE(UntilButtonShows(PanelManager::common_MainMenu, "Button_StartGame_Rush"));
    // And a new run starts from there.
    Tap("Button_StartGame_Rush");
    EXPECT_EQ(Logic::CurrentName(), "level_rush");
}

TEST_F(FirstPlayable, ARunsScoreIsTheHiScoreAfterARestart) {
    ToMenu();
    StartFromMenu("Button_StartGame_Rush");
    ASSERT_TRUE(FlyUntilAlive());
    InputFrames(600);  // ten seconds of metres
    game().ExitGameDuringPlay();
    ASSERT_TRUE(UntilButtonShows(PanelManager::common_Score, "Button_Exit"));
    InputFrames(120);
    const int hiScore =
        game().defaultPlayer->Games().Helixor().GetPersistentLevelData("level_rush").HiScore();
    EXPECT_GT(hiScore, 0);

    // The program ends without a focus loss or a quit: what was saved when the score showed is read.
    Restart();
    ToMenu();
    EXPECT_EQ(game().defaultPlayer->Games().Helixor().GetPersistentLevelData("level_rush").HiScore(),
              hiScore);
    EXPECT_EQ(game().defaultPlayer->Games().Helixor().GamesStartedCount(), 1);
}

}  // namespace
}  // namespace helixor::testing
