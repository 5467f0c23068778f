// The program's scenes played as a person would until the real menus land: the camera rig carries its
// camera, which is the game and main camera and takes the craft's view; a tap in the menu (or a
// driver's request) starts "rush", fingers held on either half steer that way, and a finished run goes
// back to the menu logic after the score time.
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
#include "gui/input/android_native_input.h"
#include "gui/input/inputs.h"
#include "maths/geometry/view_services.h"
#include "scenes/panels_stand_in.h"
#include "scenes/play_neighbours.h"
#include "tests/app/startup_chain_fixture.h"

namespace helixor::testing {
namespace {

using Helixor::Logic;
using helixor_scenes::PanelsStandIn;

class FirstPlayable : public StartupChainFixture {
protected:
    void SetUp() override {
        StartupChainFixture::SetUp();
        QORCore::QORInput::AndroidNativeInput::Reset();
        QORCore::QORInput::Inputs::Reset();
        engine::Input::Reset();
        engine::DesktopTouchRing::Reset();
        PanelsStandIn::ResetForTests();
        helixor_scenes::PlayNeighbours::Install();
    }
    void TearDown() override {
        Helixor::PlayerNeighbours::Install(nullptr);
        QORCore::QORInput::AndroidNativeInput::Reset();
        QORCore::QORInput::Inputs::Reset();
        engine::Input::Reset();
        engine::DesktopTouchRing::Reset();
        PanelsStandIn::ResetForTests();
        StartupChainFixture::TearDown();
    }
    // Frames with the shell's input phase, as the program runs it: the scripted events were handed to
    // the input and the touch ring when made; the frame builds its touch list and steps the ring.
    void InputFrames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Input::EndFrame();
            engine::DesktopTouchRing::Step();
            Frames(1);
            engine::Input::BeginFrame();
        }
    }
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

TEST_F(FirstPlayable, ATapInTheMenuStartsRush) {
    ToMenu();
    engine::ScriptedInput::FingerDown(1, At(0.5f));
    InputFrames(2);
    engine::ScriptedInput::FingerUp(1, At(0.5f));
    InputFrames(1);
    EXPECT_EQ(Logic::CurrentName(), "level_rush");
    EXPECT_TRUE(FlyUntilAlive());
}

TEST_F(FirstPlayable, ARequestStartsTheModesLevelAndAnUnknownModeIsRefused) {
    const struct {
        const char* mode;
        const char* level;
    } cases[] = {{"rush", "level_rush"}, {"stages", "level_stage"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        ToMenu();
        EXPECT_FALSE(PanelsStandIn::RequestStart("shop"));
        ASSERT_TRUE(PanelsStandIn::RequestStart(c.mode));
        InputFrames(1);
        EXPECT_EQ(Logic::CurrentName(), c.level);
        EXPECT_TRUE(FlyUntilAlive());
        Restart();
    }
}

TEST_F(FirstPlayable, AFingerHeldOnEitherHalfRollsThatWayAndLiftingStops) {
    ToMenu();
    ASSERT_TRUE(PanelsStandIn::RequestStart("rush"));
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

TEST_F(FirstPlayable, AnArrowKeyStartsRushInTheMenuAndTheArrowKeysSteerInARun) {
    ToMenu();
    engine::ScriptedInput::Key(engine::ScriptedKey::LeftArrow, true);
    InputFrames(2);
    engine::ScriptedInput::Key(engine::ScriptedKey::LeftArrow, false);
    InputFrames(2);
    EXPECT_EQ(Logic::CurrentName(), "level_rush");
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

TEST_F(FirstPlayable, TheLatestFingerPressedSteers) {
    ToMenu();
    ASSERT_TRUE(PanelsStandIn::RequestStart("rush"));
    ASSERT_TRUE(FlyUntilAlive());
    engine::ScriptedInput::FingerDown(1, At(0.2f));
    InputFrames(2);
    engine::ScriptedInput::FingerDown(2, At(0.8f));
    InputFrames(2);
    const float before = craft().CurrentPlayerRollDeg;
    InputFrames(20);
    EXPECT_GT(craft().CurrentPlayerRollDeg, before) << "the right finger came last";
    engine::ScriptedInput::FingerUp(2, At(0.8f));
    InputFrames(2);
    const float after = craft().CurrentPlayerRollDeg;
    InputFrames(20);
    EXPECT_LT(craft().CurrentPlayerRollDeg, after) << "the left finger is still held";
}

TEST_F(FirstPlayable, AnEndedRunShowsTheScoreLogicThenTheMenuAgain) {
    ToMenu();
    ASSERT_TRUE(PanelsStandIn::RequestStart("rush"));
    ASSERT_TRUE(FlyUntilAlive());
    game().ExitGameDuringPlay();
    InputFrames(1);
    EXPECT_EQ(Logic::CurrentName(), Logic::LogicName_Score);
    const int scoreFrames = static_cast<int>(PanelsStandIn::kScoreSeconds * 60.0f);
    InputFrames(scoreFrames - 10);
    EXPECT_EQ(Logic::CurrentName(), Logic::LogicName_Score) << "the score is shown for its time";
    InputFrames(20);
    EXPECT_EQ(Logic::CurrentName(), Logic::LogicName_Mainmenu);
    // And a new run can start from there.
    ASSERT_TRUE(PanelsStandIn::RequestStart("rush"));
    InputFrames(1);
    EXPECT_EQ(Logic::CurrentName(), "level_rush");
}

}  // namespace
}  // namespace helixor::testing
