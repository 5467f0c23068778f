// The game's touch module over a scripted native ring: the gates and the hold-off after a drop,
// single-touch "UI" layers, and a finger freeing its layer wherever it is lifted.
#include "touch_scene_fixture.h"

namespace gui_test {
namespace {

using QORCore::QORInput::LumoTouchModule;

class TouchModuleTest : public TouchSceneTest {};

// The whole trace is compared, so the order counts: the click is reported before the up, and no
// other recorded event may slip in between.
TEST_F(TouchModuleTest, AButtonTapGivesDownClickAndUp) {
    TouchFrame({{kBegin, 1, kButtonX, kButtonY}});
    TouchFrame({{kEnd, 1, kButtonX, kButtonY}});
    EXPECT_EQ(trace, (std::vector<std::string>{"Button.down", "Button.click", "Button.up"}));
}

TEST_F(TouchModuleTest, ClosingTheFaderGateCancelsAHeldButtonAndIgnoresTwentyFrames) {
    TouchFrame({{kBegin, 1, kButtonX, kButtonY}});
    ASSERT_EQ(Count("Button.down"), 1);
    // One press stays open for the button while the finger is down. Closing the gate settles it
    // inside the call itself: the cancel is in the trace and the count is back to 0 before another
    // frame runs.
    EXPECT_EQ(module->OpenEventCount(buttonObject), 1);
    LumoTouchModule::faderInputEnabled(false);
    EXPECT_EQ(Count("Button.cancel"), 1);
    EXPECT_EQ(module->OpenEventCount(buttonObject), 0);
    // Setting the same value again drops nothing.
    LumoTouchModule::faderInputEnabled(false);
    EXPECT_EQ(Count("Button.cancel"), 1);
    LumoTouchModule::faderInputEnabled(true);  // another drop: the hold-off starts again
    int ignored = 0;
    // Each pass taps with a new finger within one frame. Fingers 2 to 21 fall into the hold-off
    // and are counted, and finger 22 gives the second down, which ends the loop. The bound of 40
    // only stops the test from running on if input never came back.
    for (int finger = 2; finger < 40 && Count("Button.down") == 1; ++finger) {
        TouchFrame({{kBegin, finger, kButtonX, kButtonY}, {kEnd, finger, kButtonX, kButtonY}});
        if (Count("Button.down") == 1) ++ignored;
    }
    EXPECT_EQ(ignored, 20);
    EXPECT_EQ(Count("Button.down"), 2);
}

TEST_F(TouchModuleTest, ClosedGameGateProducesNoEventsAndOpeningItDropsNothing) {
    LumoTouchModule::GameInputActive(false);
    // 25 idle frames outlast the 20-frame hold-off, so the silence of the next tap is due to the
    // closed gate alone. The press right after opening would be swallowed if opening also started
    // a hold-off.
    IdleFrames(25);
    TouchFrame({{kBegin, 1, kButtonX, kButtonY}, {kEnd, 1, kButtonX, kButtonY}});
    EXPECT_TRUE(trace.empty());
    LumoTouchModule::GameInputActive(true);
    TouchFrame({{kBegin, 2, kButtonX, kButtonY}});
    EXPECT_EQ(Count("Button.down"), 1);
}

TEST_F(TouchModuleTest, ASecondFingerOnAUiButtonGetsNothing) {
    TouchFrame({{kBegin, 1, kButtonX, kButtonY}});
    // 20 pixels to the right is still on the button, which spans x from 50 to 250, so it is the
    // layer's owner, finger 1, that shuts this finger out and not a miss.
    TouchFrame({{kBegin, 2, kButtonX + 20.0f, kButtonY}});
    TouchFrame({{kEnd, 2, kButtonX + 20.0f, kButtonY}});
    EXPECT_EQ(trace, (std::vector<std::string>{"Button.down"}));
    TouchFrame({{kEnd, 1, kButtonX, kButtonY}});
    EXPECT_EQ(trace, (std::vector<std::string>{"Button.down", "Button.click", "Button.up"}));
}

TEST_F(TouchModuleTest, AFingerReleasedOverAnotherLayerStillFreesTheLayerItOwned) {
    TouchFrame({{kBegin, 1, kButtonX, kButtonY}});
    // At x = 800 the finger is over the steering area, which lies on another layer. The release
    // must therefore free the layer the finger pressed on, or "UI" would stay owned and the press
    // of finger 2 below would get nothing.
    TouchFrame({{kMove, 1, 800.0f, kButtonY}});
    TouchFrame({{kEnd, 1, 800.0f, kButtonY}});
    const int uiLayer = engine::Layers::NameToLayer("UI");
    EXPECT_EQ(module->layerActiveFingerID[static_cast<std::size_t>(uiLayer)],
              LumoTouchModule::INVALID_FINGER);
    trace.clear();
    TouchFrame({{kBegin, 2, kButtonX, kButtonY}});
    EXPECT_EQ(trace, (std::vector<std::string>{"Button.down"}));
}

TEST_F(TouchModuleTest, DropAllInputForgetsEveryLayerOwner) {
    TouchFrame({{kBegin, 1, kButtonX, kButtonY}});
    module->DropAllInput();
    for (int owner : module->layerActiveFingerID) EXPECT_EQ(owner, LumoTouchModule::INVALID_FINGER);
    // One frame more than the hold-off of 20, so the next press is judged by layer ownership only.
    IdleFrames(21);
    trace.clear();
    TouchFrame({{kBegin, 2, kButtonX, kButtonY}});
    EXPECT_EQ(trace, (std::vector<std::string>{"Button.down"}));
}

TEST_F(TouchModuleTest, LosingFocusCancelsTheHeldButton) {
    TouchFrame({{kBegin, 1, kButtonX, kButtonY}});
    QORCore::QORThreading2::ExecutionOrderPre::doAppPause(true);
    EXPECT_EQ(Count("Button.cancel"), 1);
    QORCore::QORThreading2::ExecutionOrderPre::doAppPause(false);
}

TEST_F(TouchModuleTest, TwoFingersSteerAtOnceOnTheMultitouchLayer) {
    // At y = 100 the finger is below the button, which starts at y = 170, so the steering area
    // gets it. The fingers add up: -1 on the left and 1 on the right give 0, and lifting the right
    // one brings -1 back.
    TouchFrame({{kBegin, 1, 100.0f, 100.0f}});
    EXPECT_EQ(player->movementLerpPower11, -1.0f);
    TouchFrame({{kBegin, 2, 1000.0f, 100.0f}});
    EXPECT_EQ(player->movementLerpPower11, 0.0f);
    TouchFrame({{kEnd, 2, 1000.0f, 100.0f}});
    EXPECT_EQ(player->movementLerpPower11, -1.0f);
}

}  // namespace
}  // namespace gui_test
