// Layout components: the orderer's grid, column and row, the centring row, the column split, the
// arc, the wide-screen margins, the GUI camera installers and the anchor types.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/startup/game_runtime_setup.h"
#include "engine/platform/screen.h"
#include "engine/scene/layers.h"
#include "engine/scene/world.h"
#include "tests/engine/scene_test_world.h"
#include "tests/engine/ui_test_scene.h"
#include "uikit/layout/gui_camera_installers.h"
#include "uikit/layout/helpers.h"
#include "uikit/layout/ui_areas.h"
#include "uikit/layout/ui_centerer.h"
#include "uikit/layout/ui_iphone_screen_squeezer.h"
#include "uikit/layout/ui_orderer.h"
#include "uikit/layout/ui_radial_layout.h"
#include "uikit/layout/ui_version_string.h"

namespace {

using engine::RectTransform;
using engine::Vector2;
using QORUI::UIOrderer;

// Tests build a parent with Area, add one layout component to it and read the children's rects.
// Some components work only when called, as the orderer does through ForceRealign, while others
// work when they wake, so their object is switched off until the fields are set.
class LayoutTest : public scene_test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        root = &ui_test::Element("root", nullptr, Vector2(), Vector2(1000.0f, 1000.0f));
    }
    void TearDown() override {
        // The GUI camera is shared by the whole program, so it is cleared before the scene that
        // owns it goes; the next test would otherwise start with a pointer to a destroyed camera.
        QORPersistent::GameRuntimeSetup::guiCamera(nullptr);
        SceneTest::TearDown();
    }
    // An area of the given size with `count` children of size (50, 20), centred on its origin.
    RectTransform& Area(Vector2 size, int count) {
        RectTransform& area = ui_test::Element("area", root, Vector2(), size);
        // The list always describes the latest area, so a test that builds a second one loses its
        // pointers to the first one's children.
        children.clear();
        for (int i = 0; i < count; ++i)
            children.push_back(
                &ui_test::Element("child" + std::to_string(i), &area, Vector2(), Vector2(50, 20)));
        return area;
    }
    RectTransform* root = nullptr;
    std::vector<RectTransform*> children;
};

TEST_F(LayoutTest, FiveChildrenInTwoColumnsFillThreeRowsFromTheTopLeft) {
    RectTransform& area = Area(Vector2(400.0f, 300.0f), 5);
    auto& orderer = area.gameObject().AddComponent<UIOrderer>();
    // Five children in the default two columns need three rows, leaving the last cell empty. Cells
    // are 400 / 2 = 200 by 300 / 3 = 100, so the first centre is (-200 + 100, 150 - 50) = (-100,
    // 100).
    orderer.ForceRealign(true);
    // Cell centres: x at 1/4 and 3/4 of the width, y at 1/6, 3/6, 5/6 of the height from the top.
    const Vector2 expected[] = {{-100, 100}, {100, 100}, {-100, 0}, {100, 0}, {-100, -100}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(children[i]->anchoredPosition().x, expected[i].x, 1e-4f) << i;
        EXPECT_NEAR(children[i]->anchoredPosition().y, expected[i].y, 1e-4f) << i;
        // With the default sizing modes only the position changes.
        EXPECT_EQ(children[i]->sizeDelta(), Vector2(50, 20)) << i;
    }
}

TEST_F(LayoutTest, OneChildGoesToTheCentreOrTheTopLeftCorner) {
    RectTransform& area = Area(Vector2(400.0f, 300.0f), 1);
    auto& orderer = area.gameObject().AddComponent<UIOrderer>();
    orderer.ForceRealign(true);
    EXPECT_EQ(children[0]->anchoredPosition(), Vector2(0, 0));
    orderer.positionMode = UIOrderer::PositionMode::UseFullArea;
    orderer.ForceRealign(true);
    // Full-area placement spreads children from edge to edge. A lone child has nothing to spread
    // against, so it takes the start of the span: half of 400 x 300 to the left and up.
    EXPECT_EQ(children[0]->anchoredPosition(), Vector2(-200, 150));
}

TEST_F(LayoutTest, InactiveChildrenAreSkippedAndKeepTheirPlace) {
    RectTransform& area = Area(Vector2(400.0f, 300.0f), 3);
    children[1]->gameObject().SetActive(false);
    // An odd position that no cell would give, so any write to the inactive child shows.
    children[1]->SetAnchoredPosition(Vector2(7, 7));
    auto& orderer = area.gameObject().AddComponent<UIOrderer>();
    orderer.orderMode = UIOrderer::OrderMode::Horizontal;
    orderer.ForceRealign(true);
    EXPECT_EQ(children[1]->anchoredPosition(), Vector2(7, 7));
    // The skipped child takes no cell: two active children share 400 in cells of 200, centred at
    // -100 and 100. Three cells would have put them at about -133 and 133.
    EXPECT_EQ(children[0]->anchoredPosition(), Vector2(-100, 0));
    EXPECT_EQ(children[2]->anchoredPosition(), Vector2(100, 0));
}

TEST_F(LayoutTest, ResizedCellsFollowTheGridAndTheShrinking) {
    RectTransform& area = Area(Vector2(400.0f, 300.0f), 4);
    auto& orderer = area.gameObject().AddComponent<UIOrderer>();
    orderer.orderMode = UIOrderer::OrderMode::Vertical;
    orderer.widthSizingMode = UIOrderer::SizingMode::ResizeCellsToGrid;
    orderer.heightSizingMode = UIOrderer::SizingMode::ResizeCellsToGrid;
    // Four rows give cells of 400 x 75, and the shrinking is taken off once per axis, not once per
    // side: 400 - 10 = 390 and 75 - 5 = 70.
    orderer.cellShrinking = Vector2(10, 5);
    // Resizing also puts the scale back to 1; a child left at 3 would overflow its cell whatever
    // its size.
    children[2]->SetLocalScale(engine::Vector3(3, 3, 3));
    orderer.ForceRealign(true);
    EXPECT_EQ(children[0]->sizeDelta(), Vector2(390, 70));
    EXPECT_EQ(children[2]->localScale(), engine::Vector3(1, 1, 1));
    // Shrinking doesn't move the centres: the fourth row lies 3.5 cells of 75 below the top, 150 -
    // 262.5 = -112.5.
    EXPECT_NEAR(children[3]->anchoredPosition().y, -112.5f, 1e-4f);
    // The width now follows from the shrunk height, 70 * 2 = 140, and no longer from the 400 wide
    // cell.
    orderer.keepAspectFromHeight = true;
    orderer.cellAspect = 2.0f;
    orderer.ForceRealign(true);
    EXPECT_EQ(children[0]->sizeDelta(), Vector2(140, 70));
}

TEST_F(LayoutTest, FixedPitchReplacesTheCellPoint) {
    RectTransform& area = Area(Vector2(400.0f, 300.0f), 4);
    auto& orderer = area.gameObject().AddComponent<UIOrderer>();
    orderer.absoluteMode = UIOrderer::AbsoluteMode::LineSpacing;
    orderer.absoluteSpacing = 25.0f;
    orderer.ForceRealign(true);
    // The fourth child is in the second row and column. Line spacing replaces only y, one pitch
    // below the top edge: 150 - 25 = 125. Its x is still the cell centre, 100.
    EXPECT_EQ(children[3]->anchoredPosition(), Vector2(100, 125));
    orderer.absoluteMode = UIOrderer::AbsoluteMode::ColumnSpacing;
    orderer.ForceRealign(true);
    // Column spacing is the reverse: x is one pitch from the left edge, -200 + 25 = -175, and y is
    // back at the cell centre, -75.
    EXPECT_EQ(children[3]->anchoredPosition(), Vector2(-175, -75));
}

TEST_F(LayoutTest, FewerThanOneColumnIsOneWithALogLine) {
    RectTransform& area = Area(Vector2(400.0f, 300.0f), 2);
    auto& orderer = area.gameObject().AddComponent<UIOrderer>();
    orderer.gridColumns = 0;
    // Lines logged while the scene was built are dropped, so the count is of the realign alone.
    logLines.clear();
    orderer.ForceRealign(true);
    EXPECT_EQ(logLines.size(), 1u);
    // One column makes two rows of 150, with centres 75 above and below the middle.
    EXPECT_EQ(children[0]->anchoredPosition(), Vector2(0, 75));
    EXPECT_EQ(children[1]->anchoredPosition(), Vector2(0, -75));
}

TEST_F(LayoutTest, CentrerLinesUpActiveChildrenAroundTheOrigin) {
    RectTransform& area = Area(Vector2(400.0f, 300.0f), 3);
    children[1]->gameObject().SetActive(false);
    // Unequal sizes show that each slot follows its own child: 50 + 10 = 60 and 90 + 10 = 100.
    // From -80 the centres are then -80 + 30 = -50 and -20 + 50 = 30.
    children[2]->SetSizeDelta(Vector2(90, 40));
    area.gameObject().SetActive(false);
    auto& centerer = area.gameObject().AddComponent<QORUI::UICenterer>();
    centerer.separationPixels = 10.0f;
    area.gameObject().SetActive(true);
    // Slots 60 and 100: the row spans -80 .. 80.
    EXPECT_NEAR(children[0]->anchoredPosition().x, -50.0f, 1e-4f);
    EXPECT_NEAR(children[2]->anchoredPosition().x, 30.0f, 1e-4f);
    // The inactive child gets no slot and stays at the origin.
    EXPECT_EQ(children[1]->anchoredPosition(), Vector2(0, 0));
    // The centring happens on waking, so the object is switched off and on again to apply the new
    // direction.
    area.gameObject().SetActive(false);
    // This value stacks the children in a column, while the default used above lines them up in a
    // row. The first child gets the smallest y, so it is the lowest.
    centerer.direction = QORUI::UICenterer::Direction::Horizontal;
    area.gameObject().SetActive(true);
    // Slots 30 and 50 tall: the column spans -40 .. 40.
    EXPECT_NEAR(children[0]->anchoredPosition().y, -25.0f, 1e-4f);
    EXPECT_NEAR(children[2]->anchoredPosition().y, 15.0f, 1e-4f);
}

TEST_F(LayoutTest, AreasSplitIntoTwoColumnsTwiceTheSpacingApart) {
    RectTransform& area = Area(Vector2(1000.0f, 400.0f), 2);
    area.gameObject().SetActive(false);
    auto& areas = area.gameObject().AddComponent<QORUI::UIAreas>();
    areas.slicingLerp = 0.4f;
    areas.areas = {engine::HandleOf(children[0]), engine::HandleOf(children[1])};
    area.gameObject().SetActive(true);
    const engine::Rect a = children[0]->rect();
    const engine::Rect b = children[1]->rect();
    // The split at 0.4 cuts 1000 into 400 and 600, and each part gives up 15 on every side, 30 per
    // axis.
    EXPECT_NEAR(a.width, 400.0f - 30.0f, 1e-3f);
    EXPECT_NEAR(b.width, 600.0f - 30.0f, 1e-3f);
    EXPECT_NEAR(a.height, 400.0f - 30.0f, 1e-3f);
    // Corner 0 is the lower left and corner 2 the upper right, so their x values are a column's
    // left and right edges.
    std::array<engine::Vector3, 4> first, second;
    children[0]->GetWorldCorners(first);
    children[1]->GetWorldCorners(second);
    EXPECT_NEAR(first[0].x, -500.0f + 15.0f, 1e-3f);
    // The gap is made of both neighbours' margins, 15 + 15, twice the margin at the outer edges.
    EXPECT_NEAR(second[0].x - first[2].x, 30.0f, 1e-3f);
    EXPECT_NEAR(second[2].x, 500.0f - 15.0f, 1e-3f);
    // The component does its work once and then removes itself, which shows after the next frame.
    Frames(1);
    EXPECT_EQ(area.gameObject().GetComponent<QORUI::UIAreas>(), nullptr);
}

TEST_F(LayoutTest, RadialLayoutSpreadsChildrenOverTheArc) {
    RectTransform& single = Area(Vector2(100.0f, 100.0f), 1);
    children[0]->SetAnchoredPosition(Vector2(3, 4));
    single.gameObject().AddComponent<QORUI::UIRadialLayout>().updatePositions();
    // Unused
    EXPECT_EQ(children[0]->anchoredPosition(), Vector2(3, 4));

    RectTransform& arc = Area(Vector2(100.0f, 100.0f), 3);
    arc.gameObject().AddComponent<QORUI::UIRadialLayout>().updatePositions();
    // By default the children run over a half circle of radius 100, from the top through the right
    // to the bottom, with the middle one of three exactly halfway.
    EXPECT_NEAR(children[0]->anchoredPosition().y, 100.0f, 1e-3f);   // top
    EXPECT_NEAR(children[1]->anchoredPosition().x, 100.0f, 1e-3f);   // right
    EXPECT_NEAR(children[2]->anchoredPosition().y, -100.0f, 1e-3f);  // bottom
    EXPECT_EQ(children[1]->pivot(), Vector2(0.5f, 0.5f));
    // This is a turn of -90 degrees, read back in the range 0 to 360.
    EXPECT_NEAR(children[1]->localEulerAngles().z, 270.0f, 1e-3f);
}

TEST_F(LayoutTest, SqueezerMirrorsTheParentOverflowAsSideMargins) {
    RectTransform& parent = Area(Vector2(800.0f, 400.0f), 1);
    parent.SetAnchorMin(Vector2(0, 0));
    parent.SetAnchorMax(Vector2(1, 1));
    // The parent now reaches 60 units beyond its own parent on the left, the overflow to be made
    // up for.
    parent.SetOffsetMin(Vector2(-60, 0));
    RectTransform& mine = *children[0];
    mine.SetAnchorMin(Vector2(0, 0));
    mine.SetAnchorMax(Vector2(1, 1));
    // The squeezer sits one level below the rect it changes: it takes its object's parent as
    // myRTform and that one's parent as parRTform.
    RectTransform& holder = ui_test::Element("holder", &mine);
    auto& squeezer = holder.gameObject().AddComponent<QORUI::UIiPhoneScreenSqueezer>();
    EXPECT_EQ(squeezer.myRTform.Get(), &mine);
    EXPECT_EQ(squeezer.parRTform.Get(), &parent);
    // The left overflow alone sets both margins, 60 inwards on each side. The values are there
    // without a frame, as the component works when it is added.
    EXPECT_EQ(mine.offsetMin().x, 60.0f);
    EXPECT_EQ(mine.offsetMax().x, -60.0f);
    Frames(1);
    EXPECT_EQ(holder.gameObject().GetComponent<QORUI::UIiPhoneScreenSqueezer>(), nullptr);
}

TEST_F(LayoutTest, GuiCameraIsStoredAndReplacesTheCanvasCamera) {
    engine::Camera& gui = ui_test::MakeGuiCamera("gui");
    gui.gameObject().AddComponent<QORUI::SetAsGUICamera>();
    // The camera is stored as soon as the component is added; only the component's removal waits
    // for the frame.
    EXPECT_EQ(QORPersistent::GameRuntimeSetup::guiCamera(), &gui);
    Frames(1);
    EXPECT_EQ(gui.gameObject().GetComponent<QORUI::SetAsGUICamera>(), nullptr);

    engine::Camera& own = ui_test::MakeGuiCamera("own");
    engine::Canvas& canvas = ui_test::MakeCanvas(&own);
    // A handle turns empty when its object is destroyed, so the camera can be checked afterwards
    // without touching a dead reference.
    auto ownObject = engine::HandleOf(&own.gameObject());
    canvas.gameObject().AddComponent<QORUI::InitCanvasCamera>();
    Frames(1);
    EXPECT_EQ(canvas.worldCamera(), &gui);
    // The canvas goes halfway between the shared camera's clip planes, where it can't be clipped
    // by either; planes at 1 and 1000 would give 500.5.
    EXPECT_FLOAT_EQ(canvas.planeDistance, (gui.nearClipPlane + gui.farClipPlane) * 0.5f);
    // The whole object of the replaced camera is destroyed, not just its camera component.
    EXPECT_FALSE(ownObject);
}

TEST_F(LayoutTest, TheBuiltGuiCameraIsTheSharedOneDrawingTheUiOverTheViews) {
    engine::Camera& gui = QORUI::BuildGuiCamera();
    EXPECT_EQ(QORPersistent::GameRuntimeSetup::guiCamera(), &gui);
    EXPECT_EQ(gui.gameObject().name(), "GUICamera");
    EXPECT_TRUE(gui.gameObject().activeSelf());
    // The mask has one bit per layer, so this camera draws the UI layer and nothing else.
    EXPECT_EQ(gui.cullingMask, 1 << engine::Layers::NameToLayer("UI"));
    // Clearing only depth keeps the picture the earlier cameras drew, and the UI goes over it.
    EXPECT_EQ(gui.clearFlags, engine::CameraClearFlags::Depth);
    EXPECT_FLOAT_EQ(gui.depth, 10.0f) << "after the views, which draw at depth 0";
    EXPECT_FLOAT_EQ(gui.nearClipPlane, 1.0f);
    EXPECT_FLOAT_EQ(gui.farClipPlane, 1000.0f);
}

TEST_F(LayoutTest, VersionHolderIsCopiedWithItsLabel) {
    RectTransform& holder = ui_test::Element("version", root);
    auto& label = holder.gameObject().AddComponent<QORUI::Text>();
    holder.gameObject().AddComponent<QORUI::UIVersionString>().labelVersion = engine::HandleOf(&label);
    auto copy = engine::World::Instance().Instantiate(holder.gameObject(), root);
    ASSERT_TRUE(copy);
    const auto* copied = copy->GetComponent<QORUI::UIVersionString>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->labelVersion.Get(), &label);
}

TEST_F(LayoutTest, AnchorTypeComesFromTheMinimumAnchor) {
    struct Case {
        Vector2 anchor;
        QORUI::AnchorType expected;
    };
    // The first case matches none of the nine named points and falls back to BotLeft. The 0.995
    // case still counts as 1, so the comparison has a small tolerance.
    const Case cases[] = {
        {{0.3f, 0.7f}, QORUI::AnchorType::BotLeft}, {{0.0f, 1.0f}, QORUI::AnchorType::TopLeft},
        {{0.5f, 1.0f}, QORUI::AnchorType::Top},     {{1.0f, 1.0f}, QORUI::AnchorType::TopRight},
        {{0.0f, 0.5f}, QORUI::AnchorType::Left},    {{0.5f, 0.5f}, QORUI::AnchorType::Center},
        {{0.995f, 0.5f}, QORUI::AnchorType::Right}, {{0.0f, 0.0f}, QORUI::AnchorType::BotLeft},
        {{0.5f, 0.0f}, QORUI::AnchorType::Bot},     {{1.0f, 0.0f}, QORUI::AnchorType::BotRight},
    };
    RectTransform& rect = ui_test::Element("anchored", root);
    for (const Case& c : cases) {
        // Only the minimum anchor is set, and the same rect serves all cases, so the result can't
        // depend on a matching maximum.
        rect.SetAnchorMin(c.anchor);
        EXPECT_EQ(QORUI::Helpers::GetAnchorType(rect), c.expected) << c.anchor.x << "," << c.anchor.y;
    }
}

}  // namespace
