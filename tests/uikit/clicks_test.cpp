// Click components under a scripted finger: the touch strip's values across and past its width, the
// single-tap mode, the click trigger's callbacks, taps swallowed before they reach what lies behind,
// the raycast filters, and the self-toggling button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/screen.h"
#include "engine/ui/image.h"
#include "tests/engine/scene_test_world.h"
#include "tests/engine/ui_test_scene.h"
#include "uikit/clicks/click_trigger.h"
#include "uikit/clicks/fake_button.h"
#include "uikit/clicks/raycast_filters.h"
#include "uikit/clicks/ui_click_area.h"
#include "uikit/clicks/ui_eat_click.h"
#include "uikit/layout/helpers.h"

namespace {

using engine::Vector2;
using Trace = std::vector<std::string>;

// Drives real event handling from a script: a test sets the finger in the input object, and Step
// runs a frame in which the touch module turns it into events. Results are gathered in values and
// trace.
class ClicksTest : public scene_test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // These settings are static, so each test sets them again and doesn't inherit what another
        // one left behind.
        engine::EventSystem::doAutoUpdate = true;
        engine::EventSystem::FingerYOffset = 0.0f;
        engine::Screen::SetSize(1920, 1080);
        camera = &ui_test::MakeGuiCamera();
        canvas = &ui_test::MakeCanvas(camera);
        auto object = engine::GameObject::Create("EventSystem");
        // A finger that moves less than 10 pixels still counts as a tap; moves in the drag tests
        // are well above that.
        object->AddComponent<engine::EventSystem>().pixelDragThreshold = 10;
        // The module keeps a pointer to the fixture's own input, which stays valid because
        // TearDown ends the scene before the members are destroyed.
        object->AddComponent<engine::TouchInputModule>().inputOverride = &input;
    }
    void TearDown() override {
        SceneTest::TearDown();
        engine::Screen::SetSize(1280, 720);
    }
    // A touch strip 200 wide centred on the canvas; its invisible raycast area catches the finger.
    QORUI::UIClickAreaSlider& Slider() {
        auto& area = ui_test::AddGraphic<QORUI::UIRaycastArea>("strip", canvas->transform(), Vector2(),
                                                               Vector2(200, 100));
        auto& slider = area.gameObject().AddComponent<QORUI::UIClickAreaSlider>();
        slider.OnValueChanged.push_back([this](float v) { values.push_back(v); });
        return slider;
    }
    // The order matters: the frame has to see the scripted press, move or release before Advance
    // takes the script on to the next frame.
    void Step() {
        Frames(1);
        input.Advance();
    }
    // Press and release are given separate frames, so that the down event is handled before the up
    // and the click.
    void Tap(Vector2 canvasPoint) {
        input.Press(0, Pixel(canvasPoint));
        Step();
        input.Release(0);
        Step();
    }
    // The canvas centre is pixel (960, 540) on the 1920 × 1080 screen and one canvas unit is one
    // pixel, so (50, 0) becomes (1010, 540).
    static Vector2 Pixel(Vector2 canvasPoint) { return Vector2(960.0f, 540.0f) + canvasPoint; }

    engine::Camera* camera = nullptr;
    engine::Canvas* canvas = nullptr;
    ui_test::ScriptedInput input;
    std::vector<float> values;
    Trace trace;
};

TEST_F(ClicksTest, SliderReportsTheFractionAcrossItsWidth) {
    Slider();
    Frames(1);
    struct Case {
        float x;
        float expected;
    };
    // The value is (x + 100) / 200 on a strip from -100 to 100: x = -99 gives 1 / 200 = 0.005.
    const Case cases[] = {{-99.0f, 0.005f}, {0.0f, 0.5f}, {99.0f, 0.995f}};
    for (const Case& c : cases) {
        values.clear();
        input.Press(0, Pixel(Vector2(c.x, 0)));
        Step();
        // The press reports at once, before the finger is lifted. In this mode a tap therefore
        // calls the listener twice.
        ASSERT_EQ(values.size(), 1u) << c.x;
        EXPECT_NEAR(values[0], c.expected, 1e-3f) << c.x;
        input.Release(0);
        Step();
        ASSERT_EQ(values.size(), 2u) << c.x;  // the click reports too
    }
}

TEST_F(ClicksTest, SliderDraggedPastItsEdgeReportsAboveOne) {
    Slider();
    Frames(1);
    input.Press(0, Pixel(Vector2(0, 0)));
    Step();
    // 60 pixels pass the drag threshold, so from here the strip owns the drag and keeps receiving
    // it after the finger leaves its area.
    input.Move(0, Pixel(Vector2(60, 0)));
    Step();
    input.Move(0, Pixel(Vector2(300, 0)));
    Step();
    ASSERT_GE(values.size(), 3u);
    // (300 + 100) / 200 = 2: the value isn't clamped, so a listener that needs 0 to 1 must limit
    // it itself.
    EXPECT_NEAR(values.back(), 2.0f, 1e-3f);
}

TEST_F(ClicksTest, SingleClickModeReportsOncePerTapAndNeverDrags) {
    Slider().singleClickToggleButton = true;
    Frames(1);
    Tap(Vector2(50, 0));
    // One value per tap, where the normal mode gives two: (50 + 100) / 200 = 0.75.
    ASSERT_EQ(values.size(), 1u);
    EXPECT_NEAR(values[0], 0.75f, 1e-4f);
    input.Press(0, Pixel(Vector2(0, 0)));
    Step();
    input.Move(0, Pixel(Vector2(80, 0)));
    Step();
    input.Release(0);
    Step();
    ASSERT_EQ(values.size(), 2u);
    // The finger moved far enough for a drag and was lifted at x = 80, which would be 0.9. The
    // reported 0.5 belongs to the point where it was pressed.
    EXPECT_NEAR(values[1], 0.5f, 1e-4f);
}

TEST_F(ClicksTest, TriggerCallsBothCallbacksIntFirst) {
    auto& image =
        ui_test::AddGraphic<engine::Image>("button", canvas->transform(), Vector2(), Vector2(100, 100));
    QORUI::Helpers::AddClickEvent(
        image.gameObject(), [this](int v) { trace.push_back("int " + std::to_string(v)); }, 7);
    QORUI::Helpers::AddClickEvent(
        image.gameObject(), [this](const std::string& s) { trace.push_back("text " + s); },
        std::string("go"));
    // Both calls share one trigger on the object: adding the text callback keeps the number 7 set
    // by the first.
    auto* trigger = image.gameObject().GetComponent<QORUI::ClickTrigger>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->parInt, 7);
    Frames(1);
    Tap(Vector2());
    EXPECT_EQ(trace, (Trace{"int 7", "text go"}));
}

TEST_F(ClicksTest, TriggerWithoutCallbacksOnlyTakesTheClick) {
    auto& image =
        ui_test::AddGraphic<engine::Image>("button", canvas->transform(), Vector2(), Vector2(100, 100));
    // Both callbacks are left unset, so the click must be handled without calling either.
    image.gameObject().AddComponent<QORUI::ClickTrigger>();
    Frames(1);
    Tap(Vector2());
    EXPECT_TRUE(trace.empty());
}

TEST_F(ClicksTest, EatingAreasStopTapsBeforeWhatLiesBehind) {
    auto& behind =
        ui_test::AddGraphic<engine::Image>("behind", canvas->transform(), Vector2(), Vector2(400, 400));
    behind.gameObject().AddComponent<ui_test::EventRecorder>(&trace);
    // Holder, area and colour are children of "behind", so an event that they don't handle goes up
    // the hierarchy and reaches its recorder.
    auto& holder = ui_test::Element("holder", &behind.rectTransform());
    holder.gameObject().AddComponent<QORUI::UIEatClick>();
    ui_test::AddGraphic<engine::Image>("plain", holder, Vector2(-150, 0), Vector2(60, 60));
    ui_test::AddGraphic<QORUI::UIEatClickArea>("area", behind.rectTransform(), Vector2(0, 0),
                                               Vector2(60, 60));
    ui_test::AddGraphic<QORUI::UIEatClickColor>("color", behind.rectTransform(), Vector2(150, 0),
                                                Vector2(60, 60));
    Frames(1);
    Tap(Vector2(-150, 0));  // the eater is on the plain image's parent: the click ends there
    // Down and up pass through to the recorder, but the click entry is missing because the eater
    // on the holder took it.
    EXPECT_EQ(trace, (Trace{"behind.down", "behind.up"}));
    trace.clear();
    Tap(Vector2(0, 0));
    // This area takes down and up as well as the click, so nothing at all is recorded behind it.
    EXPECT_TRUE(trace.empty());
    Tap(Vector2(150, 0));
    // The coloured variant behaves like the eater component: it stops the click and lets down and
    // up through.
    EXPECT_EQ(trace, (Trace{"behind.down", "behind.up"}));
}

TEST_F(ClicksTest, EatClickColorIsOneWhiteRectangleAndAreasAreEmpty) {
    auto& color =
        ui_test::AddGraphic<QORUI::UIEatClickColor>("color", canvas->transform(), Vector2(), Vector2(60, 40));
    // Red is set on purpose: the vertices below must still be white, so the colour given to this
    // graphic has no effect on its mesh.
    color.SetColor(engine::Color(1, 0, 0, 1));
    auto& area =
        ui_test::AddGraphic<QORUI::UIEatClickArea>("area", canvas->transform(), Vector2(), Vector2(60, 40));
    Frames(1);
    std::vector<engine::Vector3> v;
    color.mesh()->GetVertices(v);
    ASSERT_EQ(v.size(), 4u);
    // Corners are half the size, 60 × 40, around the centre, starting at the lower left and going
    // up first.
    EXPECT_EQ(v[0], engine::Vector3(-30, -20, 0));
    EXPECT_EQ(v[1], engine::Vector3(-30, 20, 0));
    EXPECT_EQ(v[2], engine::Vector3(30, 20, 0));
    std::vector<engine::Color> colors;
    color.mesh()->GetColors(colors);
    ASSERT_EQ(colors.size(), 4u);
    for (const engine::Color& c : colors) EXPECT_EQ(c, engine::Color(1, 1, 1, 1));
    std::vector<int> triangles;
    color.mesh()->GetTriangles(0, triangles);
    EXPECT_EQ(triangles, (std::vector<int>{0, 1, 2, 2, 3, 0}));
    v.clear();
    // The area draws nothing, so it may have no mesh at all; both no mesh and an empty one pass.
    if (area.mesh()) area.mesh()->GetVertices(v);
    EXPECT_TRUE(v.empty());
}

TEST_F(ClicksTest, IgnoreFilterHidesTheGraphicsBelowIt) {
    auto& behind =
        ui_test::AddGraphic<engine::Image>("behind", canvas->transform(), Vector2(), Vector2(400, 400));
    behind.gameObject().AddComponent<ui_test::EventRecorder>(&trace);
    auto& hidden =
        ui_test::AddGraphic<engine::Image>("hidden", canvas->transform(), Vector2(), Vector2(100, 100));
    hidden.gameObject().AddComponent<ui_test::EventRecorder>(&trace);
    // Makes the topmost image invisible to the finger, so the press goes to "behind" although both
    // cover the centre.
    hidden.gameObject().AddComponent<QORUI::UIIgnoreGUIRaycast>();
    auto& round =
        ui_test::AddGraphic<engine::Image>("round", canvas->transform(), Vector2(150, 0), Vector2(60, 60));
    round.gameObject().AddComponent<ui_test::EventRecorder>(&trace);
    round.gameObject().AddComponent<QORUI::CircleRayCastFilter>();
    Frames(1);
    input.Press(0, Pixel(Vector2()));
    Step();
    input.Release(0);
    Step();
    // The offset from the image's centre is (25, 25), a distance of about 35.4: outside a circle
    // of radius 30 but inside the 60 × 60 rectangle.
    input.Press(0, Pixel(Vector2(175, 25)));  // a corner: the circle filter accepts it all the same
    Step();
    EXPECT_EQ(trace, (Trace{"behind.down", "behind.click", "behind.up", "round.down"}));
}

TEST_F(ClicksTest, FakeButtonShowsPressedFirstThenTogglesEverySixtyFrames) {
    auto& image =
        ui_test::AddGraphic<engine::Image>("fake", canvas->transform(), Vector2(), Vector2(100, 100));
    auto& button = image.gameObject().AddComponent<QORUI::FakeButton>();
    button.SetTargetGraphic(&image);
    Frames(1);
    // The first frame already flips the button to pressed, without waiting for a full period.
    EXPECT_TRUE(button.click);
    EXPECT_EQ(image.tint(), button.colors.pressedColor);
    // Brings the count to 59 frames, still within the first period. The two frames after it reach
    // 61, so the check doesn't depend on whether the flip falls on frame 60 or 61.
    Frames(58);
    EXPECT_TRUE(button.click);
    Frames(2);
    EXPECT_FALSE(button.click);
    EXPECT_EQ(image.tint(), button.colors.normalColor);
    Frames(60);
    EXPECT_TRUE(button.click);
    // Destroys the button while it is toggling, then runs two more periods to show that nothing
    // still acts on it. The references image and button must not be used after this.
    world().DestroyImmediate(button.gameObject());
    Frames(120);
}

}  // namespace
