// The press-and-repeat button, the scriptable button and the level button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tick.h"
#include "engine/ui/events/event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "tests/uikit/frame_clock.h"
#include "tests/uikit/uikit_fixture.h"
#include "uikit/animators/ui_fade_animator.h"
#include "uikit/controls/ui_control_button.h"
#include "uikit/controls/ui_level_button.h"

namespace {

using namespace QORUI::Components;

// Fixture for the button tests. The tick is reset and one clock frame is run after the base
// set-up, so a test's press times do not depend on frames that an earlier test ran.
class UIControlsTest : public uikit_test::UikitFixture {
protected:
    void SetUp() override {
        UikitFixture::SetUp();
        QORCore::Tick::Reset();
        uikit_test::ClockFrame();
    }
    static engine::PointerEventData Pointer(int id) {
        engine::PointerEventData data(nullptr);
        data.pointerId = id;
        return data;
    }
};

// The frame counter stays at 0 for the press and then counts the loop's updates, so each recorded
// number is the click's time in sixtieths of a second. 0.6 s is 36 frames and 0.6 + 0.39 = 0.99 s
// is about 59. The loop ends at frame 72, which is 1.2 s, before a fourth click is due.
TEST_F(UIControlsTest, AHeldRepeatButtonClicksOnThePressAfterSixTenthsAndThenSoonerAndSooner) {
    auto object = engine::GameObject::Create("button");
    auto& button = object->AddComponent<UIControlButton>();
    button.repeaterEnabled = true;
    std::vector<int> clickFrames;
    int frame = 0;
    button.onAction.AddListener([&](int value) {
        EXPECT_EQ(value, 0);
        clickFrames.push_back(frame);
    });
    engine::PointerEventData down = Pointer(3);
    button.OnPointerDown(down);
    for (frame = 1; frame <= 72; ++frame) {
        uikit_test::ClockFrame();
        button.OnUpdate();
    }
    // Clicks at 0 s, 0.6 s and 0.6 + 0.39 s, to the frame.
    ASSERT_EQ(clickFrames.size(), 3u);
    EXPECT_EQ(clickFrames[0], 0);
    EXPECT_NEAR(clickFrames[1], 36, 1);
    EXPECT_NEAR(clickFrames[2], 59, 1);
}

// The button belongs to the pointer that pressed it first, and pressingID keeps that id. The
// second pointer's press neither clicks nor takes the button over, and its release is ignored
// because its id, 2, is not the 1 being held.
TEST_F(UIControlsTest, AnotherPointersUpOrDownLeavesTheButtonHeldByTheFirst) {
    auto object = engine::GameObject::Create("button");
    auto& button = object->AddComponent<UIControlButton>();
    int clicks = 0;
    button.onAction.AddListener([&](int) { ++clicks; });
    engine::PointerEventData first = Pointer(1), second = Pointer(2);
    button.OnPointerDown(first);
    button.OnPointerDown(second);
    EXPECT_EQ(clicks, 1);
    button.OnPointerUp(second);
    EXPECT_TRUE(button.isPressed());
    EXPECT_EQ(button.pressingID, 1);
    button.OnPointerUp(first);
    EXPECT_FALSE(button.isPressed());
}

TEST_F(UIControlsTest, DisablingOrCancellingReleasesTheButtonAndAClickBlinksItsAnimators) {
    auto object = engine::GameObject::Create("button");
    auto& button = object->AddComponent<UIControlButton>();
    auto& blink = object->AddComponent<UIFadeAnimator>();
    // Script control keeps the animator's power in the test's hands, so the 0.4 set next is what
    // the blink starts from.
    blink.autoShowMode = UIFadeAnimator::AutoShowMode::ScriptControlled;
    blink.ForceSetPower(0.4f);
    // The empty entry comes first on purpose: the click has to skip it and still reach the
    // animator behind it.
    button.autoClickBlinkAnimators = {nullptr, &blink};
    engine::PointerEventData down = Pointer(1);
    button.OnPointerDown(down);
    // The blink adds 0.5 to the current power: 0.4 becomes 0.9.
    EXPECT_FLOAT_EQ(blink.curLerpPower, 0.9f);
    button.SetEnabled(false);
    EXPECT_FALSE(button.isPressed());
    button.SetEnabled(true);
    // The same pointer can press again because disabling has released it; otherwise the cancel
    // below would have nothing to release.
    button.OnPointerDown(down);
    engine::BaseEventData cancel(nullptr);
    button.OnCancel(cancel);
    EXPECT_FALSE(button.isPressed());
    engine::PointerEventData drag = Pointer(1);
    button.OnInitializePotentialDrag(drag);
    EXPECT_FALSE(drag.useDragThreshold);
}

// The second SetCallbackAndValue replaces both the callback and its value, even with another
// parameter type, so the string callback does not run again. The last press arrives while the
// button is still held and adds no call, which leaves two entries for four pointer events.
TEST_F(UIControlsTest, AScriptableButtonCallsBackWithTheValueOfTheLastCallbackSet) {
    auto object = engine::GameObject::Create("button");
    auto& button = object->AddComponent<UIScriptableButton>();
    std::vector<std::string> calls;
    button.SetCallbackAndValue([&](const std::string& s) { calls.push_back("s:" + s); }, std::string("shop"));
    engine::PointerEventData down = Pointer(1);
    button.OnPointerDown(down);
    button.OnPointerUp(down);
    button.SetCallbackAndValue([&](int i) { calls.push_back("i:" + std::to_string(i)); }, 7);
    button.OnPointerDown(down);
    button.OnPointerDown(down);
    EXPECT_EQ(calls, (std::vector<std::string>{"s:shop", "i:7"}));
}

TEST_F(UIControlsTest, ALevelButtonIsNamedAfterItsIndexAndLogsItsClick) {
    auto object = engine::GameObject::CreateWith<engine::RectTransform>("level");
    auto& label = object->AddComponent<engine::Text>();
    auto& button = object->AddComponent<UILevelButton>();
    // Adding the component is enough to set justInstantiated; no set-up call has been made yet.
    EXPECT_EQ(UILevelButton::justInstantiated, &button);
    button.text = &label;
    // The index counts from zero and goes into the object's name unchanged, while the label shows
    // index + 1: 4 gives "Level_Button_4" and stage 5.
    button.SetupLevelIndex(4);
    EXPECT_EQ(object->name(), "Level_Button_4");
    EXPECT_EQ(label.text(), "MENU_LABEL_STAGE; 5");
    // Emptied here so that the single line counted below can come only from the click.
    log.clear();
    engine::PointerEventData click = Pointer(1);
    button.OnPointerClick(click);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log.front().find("click: 4"), std::string::npos);
}

}  // namespace
