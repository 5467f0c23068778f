// The split-screen dragger: a line moves along its own axis only, stops at its limits, is clamped again
// when the screen's size is measured anew, and tells the started controller, which reads both lines in
// the four-way layout.
#include <gtest/gtest.h>

#include "core/screen_resizer.h"
#include "devtools/gui_split_screen.h"
#include "engine/platform/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/events/event_data.h"
#include "engine/ui/rect_transform.h"
#include "tests/devtools/dev_fixture.h"

namespace {

using QORxDebugging::GUISplitController;
using QORxDebugging::GUISplitDragger;
using QORxDebugging::GUISplitLine;
using Mode = GUISplitLine::SplitDragMode;

// The tests place a line, step a frame so that it starts, and then move it by DoDrag, by a drag
// event on its handle or by a new screen measurement. The space they work in is 1080 units high
// with a width that follows the screen's shape, and both axes share the limits 0.2 and 0.8 of
// their length. The last test adds the controller, whose ratioReads and lastRatios show when and
// in what order it asked the lines for their ratios.
class SplitScreen : public devtools_test::DevToolsTest {
protected:
    GUISplitLine& Line(Mode mode, engine::Vector2 at) {
        engine::Handle<engine::GameObject> object =
            engine::GameObject::CreateWith<engine::RectTransform>("Line");
        auto& rect = static_cast<engine::RectTransform&>(object->transform());
        rect.SetAnchoredPosition(at);
        // The object is inactive while the component is added, so the line first comes alive with
        // its dragMode and position already set. On an active object it could start with the
        // default mode and take its limits from the wrong axis.
        object->SetActive(false);
        GUISplitLine& line = object->AddComponent<GUISplitLine>();
        line.dragMode = mode;
        object->SetActive(true);
        return line;
    }
    static engine::Vector2 At(const GUISplitLine& line) { return line.rtform->anchoredPosition(); }
};

TEST_F(SplitScreen, AHorizontalLineIgnoresSidewaysDragsAndStopsAt80PercentOfTheHeight) {
    GUISplitLine& line = Line(Mode::Horizontal, {0.0f, 540.0f});
    Frames(1);
    line.DoDrag({300.0f, 0.0f});
    EXPECT_EQ(At(line), engine::Vector2(0.0f, 540.0f));
    // 540 + 500 = 1040 lies above 0.8 x 1080 = 864, so the line stops there, and the 120 sideways
    // is dropped. The next drag would reach 864 - 2000 = -1136 and stops at 216.
    line.DoDrag({120.0f, 500.0f});
    EXPECT_EQ(At(line), engine::Vector2(0.0f, 864.0f));
    line.DoDrag({0.0f, -2000.0f});
    EXPECT_FLOAT_EQ(At(line).y, 216.0f) << "the lower limit, 0.2 x 1080";
    EXPECT_FLOAT_EQ(line.SplitRatio(), 0.2f);
}

TEST_F(SplitScreen, AVerticalLineMovesSidewaysWithinTheGuiWidthAndStartsClamped) {
    GUISplitLine& line = Line(Mode::Vertical, {100.0f, 40.0f});
    Frames(1);
    const float width = QORCore::ScreenResizer::guiWidth();
    EXPECT_FLOAT_EQ(At(line).x, width * 0.2f) << "the limits apply at start";
    EXPECT_FLOAT_EQ(line.origPos.x, 100.0f) << "the position before them";
    // From the lower limit this would reach 1.2 widths, so the upper limit holds it at 0.8. The
    // 300 upward is ignored, and y stays 40.
    line.DoDrag({width, 300.0f});
    EXPECT_EQ(At(line), engine::Vector2(width * 0.8f, 40.0f));
    EXPECT_FLOAT_EQ(line.SplitRatio(), 0.8f);
}

TEST_F(SplitScreen, TheGrabHandleTurnsScreenPixelsIntoGuiUnits) {
    engine::Screen::SetSize(1280, 720);
    // The new size only counts for GUI units once it is measured. 1080 / 720 gives 1.5 units for a
    // pixel, and 540 + 150 = 690 stays below the limit of 864, so the clamp does not hide the
    // conversion.
    QORCore::ScreenResizer::UpdateScreenResizing();
    GUISplitLine& line = Line(Mode::Horizontal, {0.0f, 540.0f});
    engine::Handle<engine::GameObject> handle =
        engine::GameObject::CreateWith<engine::RectTransform>("Handle");
    // The handle gets its parent before the dragger is added, because the dragger looks for its
    // line among the parents.
    handle->transform().SetParent(&line.transform(), false);
    auto& dragger = handle->AddComponent<GUISplitDragger>();
    Frames(1);
    ASSERT_EQ(dragger.splitLine.Get(), &line) << "the line of the nearest parent";
    engine::PointerEventData drag;
    drag.delta = {0.0f, 100.0f};
    dragger.OnDrag(drag);
    EXPECT_NEAR(At(line).y, 540.0f + 150.0f, 1e-3f) << "100 pixels of a 720-pixel screen are 150 units";
}

TEST_F(SplitScreen, AMeasuredScreenClampsAVerticalLineToTheNewGuiWidth) {
    engine::Screen::SetSize(1280, 720);
    // 1500 is chosen to lie just inside 0.8 x 1920 = 1536, so the start leaves it alone and only
    // the later measurement can move it, to 0.8 x 607.5 = 486.
    GUISplitLine& line = Line(Mode::Vertical, {1500.0f, 0.0f});
    Frames(1);
    EXPECT_FLOAT_EQ(At(line).x, 1500.0f) << "within 0.8 x 1920 before the measurement";
    // The screen turned to portrait by the time it is measured: 1080 units high, 607.5 wide.
    engine::Screen::SetSize(720, 1280);
    QORCore::ScreenResizer::UpdateScreenResizing();
    EXPECT_FLOAT_EQ(At(line).x, QORCore::ScreenResizer::guiWidth() * 0.8f);
    EXPECT_LT(At(line).x, 500.0f);
}

TEST_F(SplitScreen, ADestroyedLineNoLongerHearsTheScreenSize) {
    GUISplitLine& kept = Line(Mode::Vertical, {1000.0f, 0.0f});
    GUISplitLine& gone = Line(Mode::Vertical, {1000.0f, 0.0f});
    Frames(1);
    // Both lines have started and listen for the screen's size by now. A listener left behind
    // would be called on a destroyed component, and the check on the kept line shows that only the
    // destroyed one's was removed. The reference to the destroyed line must not be used after
    // this.
    engine::World::Instance().DestroyImmediate(&gone.gameObject());
    engine::Screen::SetSize(720, 1280);
    QORCore::ScreenResizer::UpdateScreenResizing();
    EXPECT_FLOAT_EQ(At(kept).x, QORCore::ScreenResizer::guiWidth() * 0.8f);
}

TEST_F(SplitScreen, LinesMovedBeforeAControllerStartsChangeOnlyThemselves) {
    GUISplitLine& horizontal = Line(Mode::Horizontal, {0.0f, 540.0f});
    GUISplitLine& vertical = Line(Mode::Vertical, {960.0f, 0.0f});
    Frames(1);
    // No controller exists yet, so the drag has nobody to tell and must still move the line, here
    // to 640.
    horizontal.DoDrag({0.0f, 100.0f});
    EXPECT_EQ(GUISplitController::instance(), nullptr);

    engine::Handle<engine::GameObject> object = engine::GameObject::Create("Controller");
    GUISplitController& controller = object->AddComponent<GUISplitController>();
    controller.splitQuadHoriz = engine::HandleOf(horizontal);
    controller.splitQuadVert = engine::HandleOf(vertical);
    Frames(1);
    ASSERT_EQ(GUISplitController::instance(), &controller);
    // Starting the controller reads no ratios, and the earlier drag is not made up for; only a
    // drag from now on counts.
    EXPECT_EQ(controller.ratioReads, 0);
    // 640 + 108 = 748 units, a ratio of about 0.693. The vertical line has not moved from 960 of
    // 1920, which gives the 0.5. One drag of either line reads both ratios but counts as one read.
    horizontal.DoDrag({0.0f, 108.0f});
    EXPECT_EQ(controller.ratioReads, 1);
    EXPECT_FLOAT_EQ(controller.lastRatios.x, 0.5f) << "the vertical line's ratio first";
    EXPECT_FLOAT_EQ(controller.lastRatios.y, (540.0f + 208.0f) / 1080.0f);

    controller.currentLayout = GUISplitController::SplitLayout::Dual_Horizontal;
    vertical.DoDrag({10.0f, 0.0f});
    EXPECT_EQ(controller.ratioReads, 1) << "the two-way layouts read nothing";
}

}  // namespace
