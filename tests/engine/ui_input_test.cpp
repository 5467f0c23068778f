// Pointer events from a scripted finger on a canvas: the topmost graphic is hit, raycast filters on
// ancestors hide it, press and release deliver their events in order, dragging starts past the
// threshold, drops end a drag without a click, quick second taps count two, and the hooks of derived
// modules are asked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "tests/engine/scene_test_world.h"
#include "tests/engine/ui_test_scene.h"

namespace {

using engine::Vector2;
using Trace = std::vector<std::string>;

// Refuses every point. Put on a parent, it shows that a hit on a child also depends on the filters
// above it.
class RejectAll : public engine::Component, public engine::ICanvasRaycastFilter {
public:
    bool IsRaycastLocationValid(const Vector2&, const engine::Camera*) override { return false; }
};

// Refuses presses on one layer and notes the open-object hooks.
class GatedModule : public engine::TouchInputModule {
public:
    // No layer in the tests is -1, so nothing is refused until a test sets this.
    int refusedLayer = -1;
    // The hooks write through this pointer without a check, so it has to be set before the first
    // press.
    Trace* trace = nullptr;

protected:
    // Only the layer decides; the other two arguments are ignored.
    bool AcceptsPressOnLayer(int, int layer, bool) override { return layer != refusedLayer; }
    // Accepts a press that hit no object, which is noted as "none".
    void OnPressOpened(engine::GameObject* pressed) override {
        trace->push_back("open " + (pressed != nullptr ? pressed->name() : std::string("none")));
    }
    void OnPressClosed(engine::GameObject* pressed) override {
        trace->push_back("close " + (pressed != nullptr ? pressed->name() : std::string("none")));
    }
};

// Fixture for the pointer tests. At 1920 x 1080 the canvas scale is 1, so canvas units equal
// pixels, and the scripted finger and the trace are shared by the event system and the recorders a
// test adds.
class UiInputTest : public scene_test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        engine::EventSystem::doAutoUpdate = true;
        engine::EventSystem::FingerYOffset = 0.0f;
        engine::Screen::SetSize(1920, 1080);
        camera = &ui_test::MakeGuiCamera();
        canvas = &ui_test::MakeCanvas(camera);
    }
    // The auto update flag, the finger offset and the screen size are static, and one test changes
    // the offset, so all three are reset here.
    void TearDown() override {
        SceneTest::TearDown();
        engine::EventSystem::doAutoUpdate = true;
        engine::EventSystem::FingerYOffset = 0.0f;
        engine::Screen::SetSize(1280, 720);
    }
    // Puts the event system and the input module on one object and points the module at the
    // fixture's scripted finger. The module type is a parameter so that a test can use a derived
    // one.
    template <class Module = engine::TouchInputModule>
    Module& MakeEventSystem(int dragThreshold = 40) {
        auto object = engine::GameObject::Create("EventSystem");
        object->AddComponent<engine::EventSystem>().pixelDragThreshold = dragThreshold;
        Module& module = object->AddComponent<Module>();
        module.inputOverride = &input;
        return module;
    }
    // A raycast target with a recorder, centred at `at` (canvas units from the centre = pixels here).
    engine::Image& Target(const std::string& name, engine::Transform& parent, Vector2 at,
                          Vector2 size = {200, 200}) {
        auto& image = ui_test::AddGraphic<engine::Image>(name, parent, at, size);
        image.gameObject().AddComponent<ui_test::EventRecorder>(&trace);
        return image;
    }
    // One frame with the finger state scripted for it, then the finger moves on.
    void Step() {
        Frames(1);
        input.Advance();
    }
    // The canvas origin is the middle of the screen, so (0, 0) becomes (960, 540) and (-300, 0)
    // becomes (660, 540).
    static Vector2 Pixel(Vector2 canvasPoint) { return Vector2(960.0f, 540.0f) + canvasPoint; }

    engine::Camera* camera = nullptr;
    engine::Canvas* canvas = nullptr;
    ui_test::ScriptedInput input;
    Trace trace;
};

TEST_F(UiInputTest, TheTopmostOfTwoOverlappingGraphicsGetsDownClickAndUpInOrder) {
    MakeEventSystem();
    // Both are 200 wide: this one covers x -150 to 50 and the next -50 to 150, so a press at 0
    // lies in both.
    Target("below", canvas->transform(), Vector2(-50, 0));
    Target("above", canvas->transform(), Vector2(50, 0));
    // A frame before the press lets the canvas register and number its graphics, since the hit
    // test needs their depth.
    Frames(1);
    input.Press(0, Pixel(Vector2(0, 0)));
    Step();
    input.Release(0);
    Step();
    // The click is delivered before the up event, and the lower graphic gets nothing.
    EXPECT_EQ(trace, (Trace{"above.down", "above.click", "above.up"}));
}

TEST_F(UiInputTest, ALaterSiblingIsDrawnAndHitOverAnEarlierOne) {
    MakeEventSystem();
    auto& below = Target("below", canvas->transform(), Vector2(0, 0));
    auto& above = Target("above", canvas->transform(), Vector2(0, 0));
    Frames(1);
    EXPECT_LT(below.depth(), above.depth());
    // The two share one position, so moving this one to the front of the sibling list changes
    // nothing but the drawing order, and with it the hit.
    above.rectTransform().SetAsFirstSibling();
    Frames(1);
    EXPECT_GT(below.depth(), above.depth());
    input.Press(0, Pixel(Vector2(0, 0)));
    Step();
    EXPECT_EQ(trace, (Trace{"below.down"}));
}

TEST_F(UiInputTest, ARejectingFilterOnAParentHidesItsChild) {
    MakeEventSystem();
    Target("behind", canvas->transform(), Vector2(0, 0));
    engine::RectTransform& parent = ui_test::Element("parent", &canvas->transform());
    // The parent has no graphic of its own. The child comes last and would be on top, so only the
    // filter can send the press to the image behind it.
    parent.gameObject().AddComponent<RejectAll>();
    Target("child", parent, Vector2(0, 0));
    Frames(1);
    input.Press(0, Pixel(Vector2(0, 0)));
    Step();
    input.Release(0);
    Step();
    EXPECT_EQ(trace, (Trace{"behind.down", "behind.click", "behind.up"}));
}

TEST_F(UiInputTest, AGraphicThatIsNoRaycastTargetIsPassedThrough) {
    MakeEventSystem();
    Target("behind", canvas->transform(), Vector2(0, 0));
    Target("glass", canvas->transform(), Vector2(0, 0)).SetRaycastTarget(false);
    Frames(1);
    input.Press(0, Pixel(Vector2(0, 0)));
    Step();
    EXPECT_EQ(trace, (Trace{"behind.down"}));
}

TEST_F(UiInputTest, AFiftyPixelDragAtThresholdFortyBeginsOnceThenDrags) {
    MakeEventSystem(40);
    Target("knob", canvas->transform(), Vector2(0, 0), Vector2(400, 400));
    Frames(1);
    input.Press(0, Pixel(Vector2(0, 0)));
    Step();
    input.Move(0, Pixel(Vector2(30, 0)));
    Step();
    EXPECT_EQ(trace, (Trace{"knob.down"})) << "30 pixels: below the threshold";
    // 50 pixels from the press exceeds 40, and this single step gives both the begin-drag and the
    // first drag event.
    input.Move(0, Pixel(Vector2(50, 0)));
    Step();
    input.Move(0, Pixel(Vector2(60, 0)));
    Step();
    Step();  // held still: no drag event without movement
    // Two drags for three steps after the threshold: one at 50, one at 60, none while held still.
    EXPECT_EQ(trace, (Trace{"knob.down", "knob.begin-drag", "knob.drag", "knob.drag"}));
}

TEST_F(UiInputTest, ReleaseOverADropHandlerGivesDropEndDragAndUpWithoutAClick) {
    MakeEventSystem(40);
    Target("source", canvas->transform(), Vector2(-300, 0));
    auto& target =
        ui_test::AddGraphic<engine::Image>("target", canvas->transform(), Vector2(300, 0), Vector2(200, 200));
    // The target records drops only, so what it receives can be told apart from the source's drag
    // events.
    target.gameObject().AddComponent<ui_test::DropRecorder>(&trace);
    Frames(1);
    input.Press(0, Pixel(Vector2(-300, 0)));
    Step();
    // One jump of 600 pixels both passes the threshold and reaches the target, so begin-drag and
    // drag fall in the same frame.
    input.Move(0, Pixel(Vector2(300, 0)));
    Step();
    input.Release(0);
    Step();
    // The drop comes first, while the drag is still open, then the source gets its end-drag and
    // its up. No click follows, since the press turned into a drag.
    EXPECT_EQ(trace, (Trace{"source.down", "source.begin-drag", "source.drag", "target.drop",
                            "source.end-drag", "source.up"}));
}

TEST_F(UiInputTest, TwoPressesWithinThreeTenthsOfASecondCountTwo) {
    MakeEventSystem();
    auto& button = Target("button", canvas->transform(), Vector2(0, 0));
    auto& recorder = *button.gameObject().GetComponent<ui_test::EventRecorder>();
    Frames(1);
    // One tap takes two frames, one for the press and one for the release.
    const auto tap = [&] {
        input.Press(0, Pixel(Vector2(0, 0)));
        Step();
        input.Release(0);
        Step();
    };
    tap();
    EXPECT_EQ(recorder.lastClickCount, 1);
    tap();  // 2 frames of 1/60 s later
    EXPECT_EQ(recorder.lastClickCount, 2);
    Frames(30);  // half a second
    tap();
    // 30 frames at 1/60 s are 0.5 s, beyond the 0.3 s allowed between taps, so the count starts
    // again at 1.
    EXPECT_EQ(recorder.lastClickCount, 1);
}

TEST_F(UiInputTest, TheFingerOffsetIsTakenOffEveryTouch) {
    MakeEventSystem();
    Target("low", canvas->transform(), Vector2(0, -300));
    Frames(1);
    // The offset is subtracted from y: a touch at pixel (960, 540) counts as (960, 240), which is
    // the canvas point (0, -300) where the target lies.
    engine::EventSystem::FingerYOffset = 300.0f;
    input.Press(0, Pixel(Vector2(0, 0)));
    Step();
    EXPECT_EQ(trace, (Trace{"low.down"}));
}

TEST_F(UiInputTest, DerivedModulesCanRefuseALayerAndCountOpenPresses) {
    auto& module = MakeEventSystem<GatedModule>();
    // Hooks and recorders share one trace, so the order between them can be checked too.
    module.trace = &trace;
    auto& guarded = Target("guarded", canvas->transform(), Vector2(-300, 0));
    guarded.gameObject().layer = 11;
    Target("free", canvas->transform(), Vector2(300, 0));
    module.refusedLayer = 11;
    Frames(1);
    input.Press(0, Pixel(Vector2(-300, 0)));
    Step();
    input.Release(0);
    Step();
    EXPECT_TRUE(trace.empty()) << "refused: no events at all";
    // Another finger is used, and its press is accepted because the free target is not on layer
    // 11.
    input.Press(1, Pixel(Vector2(300, 0)));
    Step();
    input.Release(1);
    Step();
    // The open hook runs after the down event, and the close hook before the click and the up.
    EXPECT_EQ(trace, (Trace{"free.down", "open free", "close free", "free.click", "free.up"}));
}

TEST_F(UiInputTest, PressAndReleaseInOneFrameStillClick) {
    MakeEventSystem();
    Target("quick", canvas->transform(), Vector2(0, 0));
    Frames(1);
    input.Press(0, Pixel(Vector2(0, 0)));
    // Pressed and released before any frame runs, so a single update sees both and must not lose
    // the click.
    input.Release(0);
    Step();
    EXPECT_EQ(trace, (Trace{"quick.down", "quick.click", "quick.up"}));
}

TEST_F(UiInputTest, TheRaycastLayerQueryAnswersTheTopmostTargetsLayer) {
    // Spans x -200 to 200, while the image above spans 0 to 200. So -150 hits only this one, 100
    // hits both and 700 hits neither, which answers -1.
    auto& below = Target("below", canvas->transform(), Vector2(0, 0), Vector2(400, 400));
    below.gameObject().layer = 15;
    auto& above = Target("above", canvas->transform(), Vector2(100, 0));
    above.gameObject().layer = 5;
    Frames(1);
    EXPECT_EQ(engine::TopmostRaycastTargetLayerAt(Pixel(Vector2(-150, 0))), 15);
    EXPECT_EQ(engine::TopmostRaycastTargetLayerAt(Pixel(Vector2(100, 0))), 5);
    EXPECT_EQ(engine::TopmostRaycastTargetLayerAt(Pixel(Vector2(700, 0))), -1);
    // No frame runs before the next query, so the flag takes effect at once and the image below
    // answers.
    above.SetRaycastTarget(false);
    EXPECT_EQ(engine::TopmostRaycastTargetLayerAt(Pixel(Vector2(100, 0))), 15);
}

TEST_F(UiInputTest, TheHigherSortOrderCanvasIsHitFirst) {
    engine::Canvas& front = ui_test::MakeCanvas(camera, "front", 5);
    auto& back = Target("back", canvas->transform(), Vector2(0, 0));
    back.gameObject().layer = 5;
    auto& over = Target("over", front.transform(), Vector2(0, 0));
    over.gameObject().layer = 11;
    Frames(1);
    EXPECT_EQ(engine::TopmostRaycastTargetLayerAt(Pixel(Vector2(0, 0))), 11);
    // Now sorted behind the other canvas. The query that follows sees the new order without a
    // frame in between.
    front.sortingOrder = -1;
    EXPECT_EQ(engine::TopmostRaycastTargetLayerAt(Pixel(Vector2(0, 0))), 5);
}

// The mouse's left button stands in for a finger when the input has no touch.
class MouseOnly : public engine::BaseInput {
public:
    bool mousePresent() const override { return true; }
    Vector2 mousePosition() const override { return position; }
    // Only button 0, the left one, answers.
    bool GetMouseButton(int b) const override { return b == 0 && held; }
    bool GetMouseButtonDown(int b) const override { return b == 0 && down; }
    bool GetMouseButtonUp(int b) const override { return b == 0 && up; }
    Vector2 position;
    // held is the lasting state, while down and up stand for one frame each; the test sets and
    // clears them by hand.
    bool held = false, down = false, up = false;
};

TEST_F(UiInputTest, WithoutTouchTheLeftMouseButtonClicks) {
    MouseOnly mouse;
    auto& module = MakeEventSystem();
    // Replaces the scripted finger that MakeEventSystem installed.
    module.inputOverride = &mouse;
    module.forceModuleActive = true;
    Target("button", canvas->transform(), Vector2(0, 0));
    Frames(1);
    mouse.position = Pixel(Vector2(0, 0));
    // The press frame needs both the edge and the state; in the next frame only held remains.
    mouse.held = mouse.down = true;
    Frames(1);
    mouse.down = false;
    Frames(1);
    mouse.held = false;
    mouse.up = true;
    Frames(1);
    EXPECT_EQ(trace, (Trace{"button.down", "button.click", "button.up"}));
}

}  // namespace
