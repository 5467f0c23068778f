// The HUD's steering area at 1080 pixels and 420 DPI (finger 105 px, dead zone 11.13 px each side of
// 540): the power of one finger in both modes, how fingers combine, the mirror setting, and what a
// press does while the craft is dead.
#include <cmath>

#include "input/input_neighbours.h"
#include "touch_scene_fixture.h"

namespace gui_test {
namespace {

using ControllerType = QORPersistent::PlayerDataPersistent::Player_Helixor::ControllerType;

// Most of these tests call the steering area directly, without the ring or a frame, so a result
// can be checked right after the call. Only the last one goes through the touch module.
class TouchSteeringTest : public TouchSceneTest {
protected:
    void Mode(ControllerType type) {
        // The reset comes after the mode change, so each mode starts with fresh steering state.
        neighbours.record.CurrentControllerType(type);
        steering->Reset();
    }
    // A pointer event at x, through the area's own handler.
    void Down(int id, float x) {
        engine::PointerEventData data(nullptr);
        data.pointerId = id;
        data.position = engine::Vector2(x, 100.0f);
        steering->OnPointerDown(data);
    }
};

TEST_F(TouchSteeringTest, SwipeModePowerFollowsTheFingersDistanceFromTheCentre) {
    Mode(ControllerType::MovementSwiper);
    struct Case {
        float x;
        float power;
        float tolerance;
    };
    // Power is full up to x = 324 and from 756 on, and runs in a straight line to 0 at the dead
    // zone's edges, 528.87 and 551.13. For x = 426.4 that is (426.4 - 324) / 204.87 - 1, about
    // -0.5. A tolerance of 0 demands the exact value.
    const Case cases[] = {
        {0.0f, -1.0f, 0.0f},      {324.0f, -1.0f, 0.0f}, {426.4f, -0.5f, 0.001f},
        {528.87f, 0.0f, 0.0005f}, {540.0f, 0.0f, 0.0f},  {551.13f, 0.0f, 0.0005f},
        {653.6f, 0.5f, 0.001f},   {756.0f, 1.0f, 0.0f},  {1080.0f, 1.0f, 0.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(steering->PowerAt(c.x), c.power, c.tolerance) << c.x;
}

TEST_F(TouchSteeringTest, TapModeSendsFullLeftFullRightOrNothing) {
    Mode(ControllerType::MovementClicks);
    // In this mode the ramp reaches to the screen's edge, 100 / 528.87 - 1 = -0.811, where swipe
    // mode would already give -1. PowerAt() still returns the graded value; the rounding shows
    // only in what the craft is sent.
    EXPECT_NEAR(steering->PowerAt(100.0f), -0.81f, 0.005f);
    struct Case {
        float x;
        float sent;
    };
    // 545 and 535 lie inside the dead zone and send 0. 600 is less than 50 pixels past it and
    // already sends full power.
    const Case cases[] = {{100.0f, -1.0f}, {545.0f, 0.0f}, {535.0f, 0.0f}, {600.0f, 1.0f}, {1079.0f, 1.0f}};
    for (const Case& c : cases) {
        steering->Reset();
        steering->doTurnScrnPos(1, c.x, 0.0f);
        EXPECT_EQ(player->movementLerpPower11, c.sent) << c.x;
    }
}

TEST_F(TouchSteeringTest, FingersAreSummedAndQuantised) {
    Mode(ControllerType::MovementClicks);
    steering->doTurnScrnPos(1, 100.0f, 0.0f);
    steering->doTurnScrnPos(2, 1000.0f, 0.0f);
    EXPECT_EQ(player->movementLerpPower11, 0.0f);  // opposite sides cancel
    // A known finger id replaces its earlier entry instead of adding a third one, so the sum is
    // now -1 - 1.
    steering->doTurnScrnPos(2, 200.0f, 0.0f);
    EXPECT_EQ(player->movementLerpPower11, -1.0f);  // -2 is sent as -1
    steering->releaseTurn(1);
    EXPECT_EQ(player->movementLerpPower11, -1.0f);  // the other finger keeps steering
    // A released finger keeps its entry with power 0 and is not removed, so the list's size is not
    // the number of fingers still down.
    ASSERT_EQ(steering->activeFingers.size(), 2u);
    EXPECT_EQ(steering->activeFingers.front().second, 0.0f);

    Mode(ControllerType::MovementSwiper);
    // x for a power p left of the dead zone: m + (p + 1) (c - f dead - m).
    const float left = 540.0f - 105.0f * 0.106f;
    // With left = 528.87 this is x = 446.92, and 0.6 of the way along the ramp means a power of
    // 0.6 - 1 = -0.4. Swipe mode sends the sum of the fingers unrounded.
    steering->doTurnScrnPos(1, 324.0f + 0.6f * (left - 324.0f), 0.0f);  // -0.4
    steering->doTurnScrnPos(2, 324.0f + 0.7f * (left - 324.0f), 0.0f);  // -0.3
    EXPECT_NEAR(player->movementLerpPower11, -0.7f, 1e-5f);
}

TEST_F(TouchSteeringTest, MirroredControlsSteerTheOtherWay) {
    Mode(ControllerType::MovementClicks);
    // The setting changes after the reset, and the next turn follows it with no further call.
    neighbours.record.FlipControlsX(1);
    steering->doTurnScrnPos(1, 100.0f, 0.0f);
    EXPECT_EQ(player->movementLerpPower11, 1.0f);
}

TEST_F(TouchSteeringTest, APressCountsTheTutorialOfTheCurrentMode) {
    struct Hints final : QORCore::QORInput::InputNeighbours {
        int told = 0;
        void TutorialCounted() override { ++told; }
    } counted;
    QORCore::QORInput::InputNeighbours::Install(&counted);
    Mode(ControllerType::MovementClicks);
    Down(1, 100.0f);
    Mode(ControllerType::MovementSwiper);
    Down(2, 100.0f);
    Down(3, 100.0f);
    // The counter is a local object, so it must be uninstalled before the test returns, or a
    // pointer to it would outlive it.
    QORCore::QORInput::InputNeighbours::Install(nullptr);
    const int hints = counted.told;
    EXPECT_EQ(neighbours.record.TutorialsMovementClickCount(), 1);
    EXPECT_EQ(neighbours.record.TutorialMovementSwipeCount(), 2);
    EXPECT_EQ(hints, 3);
}

TEST_F(TouchSteeringTest, WhileTheCraftIsDeadAPressDoesNothingAndADragResets) {
    Mode(ControllerType::MovementClicks);
    steering->doTurnScrnPos(1, 100.0f, 0.0f);
    player->ActivateControls(false);
    // A live press on the right would cancel finger 1 and send 0. The power staying at -1 shows
    // that the press was ignored, and also that switching the controls off does not clear the
    // steering by itself.
    Down(2, 1000.0f);
    EXPECT_EQ(player->movementLerpPower11, -1.0f);
    EXPECT_EQ(neighbours.record.TutorialsMovementClickCount(), 0);
    engine::PointerEventData drag(nullptr);
    drag.pointerId = 1;
    drag.position = engine::Vector2(100.0f, 100.0f);
    // The drag comes from finger 1, which was steering before the controls went off. It empties
    // the whole finger list and sends 0 instead of steering on.
    steering->OnDrag(drag);
    EXPECT_EQ(player->movementLerpPower11, 0.0f);
    EXPECT_TRUE(steering->activeFingers.empty());
}

TEST_F(TouchSteeringTest, AFingerOnTheAreaSteersInTheFrameOfItsPressAndACancelResets) {
    Mode(ControllerType::MovementClicks);
    TouchFrame({{kBegin, 1, 100.0f, 100.0f}});
    EXPECT_EQ(player->movementLerpPower11, -1.0f);
    TouchFrame({{kMove, 1, 1000.0f, 100.0f}});
    EXPECT_EQ(player->movementLerpPower11, 1.0f);  // dragging from the first movement on
    // No end entry is delivered for the finger. Closing the gate cancels its press within the
    // call, and the cancel alone brings the power back to 0 without another frame.
    QORCore::QORInput::LumoTouchModule::faderInputEnabled(false);
    EXPECT_EQ(player->movementLerpPower11, 0.0f);
}

}  // namespace
}  // namespace gui_test
