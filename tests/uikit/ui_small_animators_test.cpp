// The blinker, the zoom flash, the scale flash and the bouncer at a fixed 1/60 s frame.
#include <gtest/gtest.h>

#include <cmath>

#include "core/tick.h"
#include "engine/scene/time.h"
#include "engine/ui/rect_transform.h"
#include "tests/uikit/frame_clock.h"
#include "tests/uikit/uikit_fixture.h"
#include "uikit/animators/ui_blinker.h"
#include "uikit/animators/ui_bouncer.h"
#include "uikit/animators/ui_fade_animator.h"
#include "uikit/animators/ui_flash_scale.h"
#include "uikit/animators/ui_flash_zoomer.h"

namespace {

using namespace QORUI::Components;

// One object carries both the rect transform and the fade animator that the components under test
// drive. The tests advance the clock and call OnUpdate by hand, in that order, so every update
// sees exactly one new frame.
class SmallAnimatorsTest : public uikit_test::UikitFixture {
protected:
    void SetUp() override {
        UikitFixture::SetUp();
        // The base fixture resets the world, the engine time and the shape store, but not the
        // tick.
        QORCore::Tick::Reset();
        auto object = engine::GameObject::CreateWith<engine::RectTransform>("item");
        // The cast holds because the object was created with a RectTransform as its transform.
        rect = static_cast<engine::RectTransform*>(&object->transform());
        animator = &object->AddComponent<UIFadeAnimator>();
        animator->autoShowMode = UIFadeAnimator::AutoShowMode::ScriptControlled;
        // One frame passes before a test adds its component, so the component does not start on
        // the freshly reset clock.
        uikit_test::ClockFrame();
    }
    engine::RectTransform* rect = nullptr;
    UIFadeAnimator* animator = nullptr;
};

TEST_F(SmallAnimatorsTest, TheBlinkerShowsItsAnimatorWhileItsTimerIsAboveTheThreshold) {
    auto& blinker = rect->gameObject().AddComponent<UIBlinker>();
    blinker.myAnimator = animator;
    blinker.StartBlinker();
    int shown = 0;
    for (int frame = 0; frame < 120; ++frame) {
        uikit_test::ClockFrame();
        blinker.OnUpdate();
        shown += animator->IsVisible() ? 1 : 0;
    }
    // The timer runs 0 -> 1 -> 0 in 2 s and is above 0.8 for 0.4 s of it (24 frames, give or take
    // the frames at the turning points).
    EXPECT_GE(shown, 22);
    EXPECT_LE(shown, 26);
    blinker.StopBlinker();
    // Stopping must hide the animator whatever the timer's phase.
    EXPECT_TRUE(animator->IsHidden());
}

TEST_F(SmallAnimatorsTest, ABlinkerWithThresholdOneNeverShows) {
    auto& blinker = rect->gameObject().AddComponent<UIBlinker>();
    blinker.myAnimator = animator;
    // The timer peaks at 1 and has to be above the threshold, so reaching it exactly does not
    // count. The 240 frames cover two full runs of 2 s.
    blinker.blinkAtValuesOverThan = 1.0f;
    blinker.StartBlinker();
    for (int frame = 0; frame < 240; ++frame) {
        uikit_test::ClockFrame();
        blinker.OnUpdate();
        ASSERT_TRUE(animator->IsHidden()) << frame;
    }
}

TEST_F(SmallAnimatorsTest, AZoomFlashWithoutRepeatRunsOnceAndStaysAtItsEndState) {
    auto& zoomer = rect->gameObject().AddComponent<UIFlashZoomer>();
    zoomer.myTform = rect;
    zoomer.myAnimator = animator;
    // A repeat delay of zero means that the flash does not start again, which is why the mode can
    // be None at the end.
    zoomer.repeatDelay = 0.0f;
    zoomer.startDelay = 0.5f;
    zoomer.StartFlash();
    float biggest = 0.0f;
    bool shownDuringFlash = false;
    for (int frame = 0; frame < 120; ++frame) {
        uikit_test::ClockFrame();
        zoomer.OnUpdate();
        biggest = std::max(biggest, rect->localScale().x);
        // Visibility is gathered over all frames because the flash is over, with its brightness at
        // 0, well before the loop ends.
        shownDuringFlash = shownDuringFlash || animator->IsVisible();
        // The delay of 0.5 s is 30 frames. Only the first 29 updates are checked, which leaves the
        // last one free for float rounding.
        if (frame < 29) {
            ASSERT_EQ(rect->localScale().x, 1.0f) << "still in the start delay at " << frame;
        }
    }
    EXPECT_TRUE(shownDuringFlash);
    EXPECT_EQ(zoomer.currentMode, UIFlashZoomer::BounceMode::None);
    // The scale is left at its final value and not put back to 1.
    EXPECT_EQ(rect->localScale().x, 6.0f);
    EXPECT_EQ(animator->curLerpPower, 0.0f) << "brightness ends at endBrightness";
}

TEST_F(SmallAnimatorsTest, TheScaleFlashShrinksFromItsMaximumToItsStartSize) {
    auto& flash = rect->gameObject().AddComponent<UIFlashScale>();
    flash.myTform = rect;
    flash.StartFlash();
    EXPECT_EQ(rect->localScale().x, 1.0f) << "the start size until the next update";
    uikit_test::ClockFrame();
    flash.OnUpdate();
    // The flash starts at 2 and has to fall by 1. One frame takes off 1/18, about 0.056, so the
    // whole way takes 18 frames or 0.3 s, and the 30 frames that follow are more than enough.
    EXPECT_NEAR(rect->localScale().x, 2.0f - 1.0f / 18.0f, 1e-4f);
    for (int frame = 0; frame < 30; ++frame) {
        uikit_test::ClockFrame();
        flash.OnUpdate();
    }
    // Exact equality: the end state is the start size itself and not a value that merely comes
    // close.
    EXPECT_EQ(rect->localScale().x, 1.0f);
}

TEST_F(SmallAnimatorsTest, TheBouncerSwingsOnTheUnscaledDeltaAndRestsBetweenSwings) {
    rect->SetAnchoredPosition(engine::Vector2(10, 20));
    auto& bouncer = rect->gameObject().AddComponent<UIBouncer>();
    bouncer.myTform = rect;
    bouncer.bounceDirection = UIBouncer::BounceDirection::ToRight;
    bouncer.Start();
    // With a time scale of zero the scaled delta is zero too, so all movement seen below must come
    // from the unscaled one.
    engine::Time::SetTimeScale(0.0f);
    for (int frame = 0; frame < 30; ++frame) {
        uikit_test::ClockFrame();
        bouncer.OnUpdate();
    }
    // Half a swing: cos(pi) = -1, so ToRight is back at the start position.
    EXPECT_NEAR(rect->anchoredPosition().x, 10.0f, 1e-3f);
    EXPECT_EQ(rect->anchoredPosition().y, 20.0f);
    // A full swing, plus one frame for the float steps that end just short of 1.
    for (int frame = 0; frame < 31; ++frame) {
        uikit_test::ClockFrame();
        bouncer.OnUpdate();
    }
    EXPECT_EQ(bouncer.currentMode, UIBouncer::BounceMode::Delay);
    // The rest position is 6 to the right, so a is 3. An offset of a * (1 + cos) fits both checks:
    // 0 at pi, 6 at the end of the full swing.
    EXPECT_NEAR(rect->anchoredPosition().x, 10.0f + 6.0f, 1e-3f) << "rests at +2a";
    // The time scale is global engine state and would otherwise stay at zero after this test.
    engine::Time::SetTimeScale(1.0f);
}

}  // namespace
