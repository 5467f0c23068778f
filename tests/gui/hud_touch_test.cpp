// The HUD under the game's touch module on a 540 x 960 screen: a tap at the centre of a button's rect
// (found by its name) presses it, and fingers on the steering area around the buttons steer, two at
// once, because the area is on the multi-touch layer.
#include <gtest/gtest.h>

#include "core/screen_resizer.h"
#include "engine/ui/rect_transform_utility.h"
#include "hud_fixture.h"
#include "input/ui_touch_helixor.h"
#include "touch_ring_fixture.h"

namespace gui_test {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

class HudTouch : public HudTest {
protected:
    void BeforeBuild() override {
        screen_.Install(ring, kWidth, kHeight);
        systemObject_ = MakeTouchEventSystem(QORCore::ScreenResizer::FingerPixelSize());
    }
    void TearDown() override {
        HudTest::TearDown();
        screen_.Restore();
    }
    // The centre of a named object's rect, in pixels from the bottom-left.
    engine::Vector2 CentreOf(const std::string& name) {
        engine::GameObject* object = Find(name);
        EXPECT_NE(object, nullptr) << name;
        if (object == nullptr) return {};
        return engine::RectTransformUtility::WorldToScreenPoint(camera, object->transform().position());
    }
    // The next frame's touches (pixels from the bottom-left), then that frame.
    void Touch(std::initializer_list<ScriptedRing::Entry> entries) {
        std::vector<ScriptedRing::Entry> flipped(entries);
        const int read = ring.ring.readWrite[1];
        int write = read;
        for (auto& e : flipped) {
            write = (write + 1) % 100;
            ring.Put(write, e.type, e.pointer, e.x, static_cast<float>(kHeight) - e.yFromTop, e.time);
        }
        ring.Positions(read, write);
        Frames(1);
    }

    ScriptedRing ring;

private:
    RingOnScreen screen_;
    engine::Handle<engine::GameObject> systemObject_;
};

TEST_F(HudTouch, ATapAtTheRushButtonsCentreStartsARush) {
    ShowFor("level_rush");
    Frames(20);
    const engine::Vector2 at = CentreOf("Button_Rush");
    EXPECT_GT(at.x, 0.0f);
    EXPECT_LT(at.x, kWidth * 0.5f);
    Touch({{kBegin, 1, at.x, at.y}});
    Touch({{kEnd, 1, at.x, at.y}});
    EXPECT_TRUE(craft().IsRushingActive());
    EXPECT_FALSE(craft().IsShieldActive());
}

TEST_F(HudTouch, ATapAtTheStageShieldButtonStartsAShield) {
    record().ShieldStorage(2);
    ShowFor("level_stage");
    Frames(20);
    const engine::Vector2 at = CentreOf("Button_Shield_Stars");
    Touch({{kBegin, 1, at.x, at.y}});
    Touch({{kEnd, 1, at.x, at.y}});
    EXPECT_TRUE(craft().IsShieldActive());
    EXPECT_EQ(record().ShieldStorage(), 1);
}

TEST_F(HudTouch, TwoFingersOnTheSteeringAreaSteerAtOnceAndCountForTheHints) {
    record().TutorialsMovementClickCount(3);
    ShowFor("level_stage");
    craft().ActivateControls(true);
    Frames(20);
    ASSERT_GT(PowerOf(hud->animTutorialControls[0]), 0.0f);
    const float y = kHeight * 0.5f;
    Touch({{kBegin, 1, 40.0f, y}});
    Touch({{kBegin, 2, kWidth - 40.0f, y}});
    ASSERT_NE(hud->touchController, nullptr);
    EXPECT_EQ(hud->touchController->activeFingers.size(), 2u);
    // The fifth counted touch takes the tap hint away.
    EXPECT_EQ(record().TutorialsMovementClickCount(), 5);
    EXPECT_EQ(PowerOf(hud->animTutorialControls[0]), 0.0f);
    Touch({{kEnd, 1, 40.0f, y}, {kEnd, 2, kWidth - 40.0f, y}});
}

}  // namespace
}  // namespace gui_test
