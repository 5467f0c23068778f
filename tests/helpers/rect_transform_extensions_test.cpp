// UI rectangle helpers: placing by an anchor point, edges, sizes around the pivot, stretch offsets,
// mirroring, the cached root-canvas scale, a pointer mapped into a rectangle, and FindButtonData
// filling only empty slots.
#include "helpers/engine/extensions_rect_transforms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "tests/helpers/scene_fixture.h"

namespace {

namespace R = QORHelpers::ExtensionsRectTransforms;
using engine::RectTransform;
using engine::Vector2;
using QORUI::AnchorType;

// The cached root-canvas scale lives in static state that outlasts a scene, so the fixture drops
// it on both sides of every test. A test that skipped this could read a scale computed from
// another test's canvas.
class RectExtensionsTest : public helpers_test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // Clearing the flag is enough to make the next GetRealScale compute afresh; the stored
        // value itself needs no reset.
        R::RootCanvasCache::rootCanvasInitialized = false;
    }
    void TearDown() override {
        R::RootCanvasCache::rootCanvasInitialized = false;
        SceneFixture::TearDown();
        // The screen size is global as well. One test switches to 1080 x 1080, and this puts 1280
        // x 720 back for whichever test runs next.
        engine::Screen::SetSize(1280, 720);
    }
    // CreateWith gives the object a RectTransform as its transform, which is what makes the
    // static_cast valid. The tests go on using the returned reference after the local handle is
    // gone, so the scene keeps the object alive. The size is set after parenting; with both
    // anchors at one point it is the real size, while under stretched anchors it is added to the
    // parent's span.
    RectTransform& Rect(const std::string& name, engine::Transform* parent = nullptr,
                        Vector2 size = {200, 100}) {
        auto object = engine::GameObject::CreateWith<RectTransform>(name);
        auto& rect = static_cast<RectTransform&>(object->transform());
        if (parent != nullptr) rect.SetParent(parent, false);
        rect.SetSizeDelta(size);
        return rect;
    }
};

// An edge anchor shifts the pivot so that the named edge lands on the value. Left gives 100 + 200
// * 0.5 = 200 and Right gives 100 - 200 * 0.5 = 0. With a middle pivot Center needs no shift, and
// Top, Bot and a value outside the enum leave x at the plain 100.
TEST_F(RectExtensionsTest, SetPositionXPutsTheAnchorPointAtTheValue) {
    struct Case {
        AnchorType anchor;
        float anchoredX;
    };
    // Width 200, pivot x 0.5, new position 100.
    const Case cases[] = {{AnchorType::Left, 200.0f},   {AnchorType::TopLeft, 200.0f},
                          {AnchorType::Right, 0.0f},    {AnchorType::BotRight, 0.0f},
                          {AnchorType::Center, 100.0f}, {AnchorType::Top, 100.0f},
                          {AnchorType::Bot, 100.0f},    {static_cast<AnchorType>(12), 100.0f}};
    RectTransform& r = Rect("r");
    for (const Case& c : cases) {
        // The start position is restored for each row, so an x left over from the row before
        // cannot satisfy the check, and y has a known value to keep.
        r.SetAnchoredPosition(Vector2(-7.0f, 33.0f));
        R::SetPositionX(r, 100.0f, c.anchor);
        EXPECT_NEAR(r.anchoredPosition().x, c.anchoredX, 1e-4f) << static_cast<int>(c.anchor);
        EXPECT_NEAR(r.anchoredPosition().y, 33.0f, 1e-4f) << "y kept";
    }
}

// With the pivot in a corner the two axes differ. BotRight gives x = 50 - 200 * (1 - 0) = -150 and
// y = 50 + 100 * 1 = 150; Center gives 50 - 100 = -50 and 50 + 50 = 100. Left names no vertical
// edge, so its y stays at the plain 50 instead of Center's 100, and Top treats x the same way.
TEST_F(RectExtensionsTest, SetPositionYAndBothAxesFollowTheRows) {
    struct Case {
        AnchorType anchor;
        Vector2 anchored;
    };
    // 200 x 100, pivot (0, 1): the top-left corner.
    const Case cases[] = {{AnchorType::TopLeft, {50.0f, 50.0f}},
                          {AnchorType::BotRight, {-150.0f, 150.0f}},
                          {AnchorType::Center, {-50.0f, 100.0f}},
                          {AnchorType::Left, {50.0f, 50.0f}},
                          {AnchorType::Top, {50.0f, 50.0f}}};
    RectTransform& r = Rect("r");
    r.SetPivot(Vector2(0.0f, 1.0f));
    for (const Case& c : cases) {
        R::SetPosition(r, Vector2(50.0f, 50.0f), c.anchor);
        EXPECT_NEAR(r.anchoredPosition().x, c.anchored.x, 1e-4f) << static_cast<int>(c.anchor);
        EXPECT_NEAR(r.anchoredPosition().y, c.anchored.y, 1e-4f) << static_cast<int>(c.anchor);
    }
    // Bottom edge at 10 with the pivot on the top edge: 10 + 100 = 110. The x of 50 is what the
    // last table row left behind.
    R::SetPositionY(r, 10.0f, AnchorType::Bot);
    EXPECT_NEAR(r.anchoredPosition().y, 110.0f, 1e-4f);
    EXPECT_NEAR(r.anchoredPosition().x, 50.0f, 1e-4f);
}

// The shift uses the parent's 1000 x 400, giving 1000 * 0.5 = 500 and 400 * 0.5 = 200; the child's
// own 200 x 100 would have given 100 and 50. Without a parent there is no size to take, and the
// call leaves the position as it was.
TEST_F(RectExtensionsTest, SetPositionParentTakesTheParentsSize) {
    RectTransform& parent = Rect("parent", nullptr, Vector2(1000, 400));
    RectTransform& child = Rect("child", &parent);
    R::SetPositionParent(child, Vector2(0, 0), AnchorType::BotLeft);
    EXPECT_NEAR(child.anchoredPosition().x, 500.0f, 1e-4f);
    EXPECT_NEAR(child.anchoredPosition().y, 200.0f, 1e-4f);
    RectTransform& orphan = Rect("orphan");
    orphan.SetAnchoredPosition(Vector2(3, 4));
    R::SetPositionParent(orphan, Vector2(0, 0), AnchorType::BotLeft);
    EXPECT_TRUE(orphan.anchoredPosition() == Vector2(3, 4));
}

// Edges are measured from the anchored position by the pivot's share of the size: left is 10 - 200
// * 0.25 = -40, right is 10 + 200 * 0.75 = 160, top and bottom are 20 plus and minus 50.
TEST_F(RectExtensionsTest, CoordinatesOfTheEdgesAndTheCentre) {
    RectTransform& r = Rect("r");
    r.SetPivot(Vector2(0.25f, 0.5f));
    r.SetAnchoredPosition(Vector2(10, 20));
    EXPECT_FLOAT_EQ(R::GetCoord(r, AnchorType::Left), -40.0f);
    EXPECT_FLOAT_EQ(R::GetCoord(r, AnchorType::Right), 160.0f);
    EXPECT_FLOAT_EQ(R::GetCoord(r, AnchorType::Top), 70.0f);
    EXPECT_FLOAT_EQ(R::GetCoord(r, AnchorType::Bot), -30.0f);
    // Center and the corners have no single coordinate, so GetCoord answers 0 for them. That 0 is
    // not a position; the middle comes from GetCenter, here (-40 + 160) / 2 = 60.
    EXPECT_FLOAT_EQ(R::GetCoord(r, AnchorType::Center), 0.0f);
    EXPECT_FLOAT_EQ(R::GetCoord(r, AnchorType::TopLeft), 0.0f);
    EXPECT_TRUE(R::GetCenter(r) == Vector2(60.0f, 20.0f));
}

// The pivot sits on the left edge, so the 100 units of extra width all go to the right: offsetMin
// stays and offsetMax.x grows by 100. The height is unchanged, so offsetMax.y must not move
// either.
TEST_F(RectExtensionsTest, SetSizeAroundThePivotMovesOnlyTheOffsetsOnItsSides) {
    RectTransform& r = Rect("r");
    r.SetPivot(Vector2(0.0f, 0.5f));
    const Vector2 min = r.offsetMin();
    const Vector2 max = r.offsetMax();
    R::SetSize(r, 300, 100, AnchorType::Center);
    EXPECT_TRUE(r.offsetMin() == min);
    EXPECT_NEAR(r.offsetMax().x, max.x + 100.0f, 1e-4f);
    EXPECT_NEAR(r.offsetMax().y, max.y, 1e-4f);
    R::SetSize(r, 50, 60, AnchorType::TopLeft);
    EXPECT_TRUE(r.sizeDelta() == Vector2(50, 60));
    // OffsetSize adds to the present size instead of replacing it: (50, 60) plus (10, -10) is (60,
    // 50). SetWidth and SetHeight below each replace one side and keep the other.
    R::OffsetSize(r, 10, -10, AnchorType::Top);
    EXPECT_TRUE(r.sizeDelta() == Vector2(60, 50));
    R::SetWidth(r, 80, AnchorType::Left);
    EXPECT_TRUE(r.sizeDelta() == Vector2(80, 50));
    R::SetHeight(r, 30, AnchorType::Left);
    EXPECT_TRUE(r.sizeDelta() == Vector2(80, 30));
}

// The anchors span the whole parent, so the size follows from the offsets. One unit in from left
// and right leaves 640 - 2 = 638. A negative inset of -45 at top and bottom pushes the slot out
// past the parent: 90 + 45 + 45 = 180, twice the height.
TEST_F(RectExtensionsTest, AStretchedSlotIsTheParentLessItsOffsets) {
    const float b = 640.0f;
    const float h = 90.0f;
    RectTransform& parent = Rect("parent", nullptr, Vector2(b, h));
    RectTransform& slot = Rect("slot", &parent, Vector2());
    slot.SetAnchorMin(Vector2(0, 0));
    slot.SetAnchorMax(Vector2(1, 1));
    R::SetStretchOffsetLeftRight(slot, 1.0f);
    R::SetStretchOffsetTopBot(slot, -h / 2.0f);
    EXPECT_NEAR(R::GetWidth(slot), b - 2.0f, 1e-3f);
    EXPECT_NEAR(R::GetHeight(slot), 2.0f * h, 1e-3f);
    EXPECT_FLOAT_EQ(R::GetStretchOffsetLeft(slot), 1.0f);
    // The setter negates the right inset when it writes offsetMax, and the getter hands back that
    // stored value. Feeding the result of GetStretchOffsetRight back in as an inset would
    // therefore flip its sign.
    EXPECT_FLOAT_EQ(R::GetStretchOffsetRight(slot), -1.0f) << "stored, not negated";
    // The arguments are top, then bottom: 5 ends up as offsetMax.y = -5 and 15 as offsetMin.y =
    // 15. The x offsets set earlier stay.
    R::SetStretchOffsetTopBot(slot, 5.0f, 15.0f);
    EXPECT_TRUE(R::GetStretchOffsetMin(slot) == Vector2(1.0f, 15.0f));
    EXPECT_TRUE(R::GetStretchOffsetMax(slot) == Vector2(-1.0f, -5.0f));
    // The edges come in the order left, top, right, bottom. Left 10 and bottom 40 form offsetMin,
    // right 30 and top 20 are negated into offsetMax, and the width is 640 - 10 - 30 = 600.
    R::SetStretchedRectSizeFromEdges(slot, 10, 20, 30, 40);
    EXPECT_TRUE(slot.offsetMin() == Vector2(10, 40));
    EXPECT_TRUE(slot.offsetMax() == Vector2(-30, -20));
    EXPECT_NEAR(R::GetWidth(slot), b - 40.0f, 1e-3f);
}

// Mirroring replaces each x by 1 - x and swaps the anchors, so that the minimum stays below the
// maximum: the span 0 to 0.2 becomes 0.8 to 1. The pivot goes from 0 to 1 and the anchored x from
// 10 to -10, while the y values are left alone.
TEST_F(RectExtensionsTest, MirrorFlipsPivotAnchorsAndPosition) {
    RectTransform& parent = Rect("parent", nullptr, Vector2(1000, 500));
    RectTransform& r = Rect("r", &parent, Vector2(0, 0));
    r.SetAnchorMin(Vector2(0, 0));
    r.SetAnchorMax(Vector2(0.2f, 1));
    r.SetPivot(Vector2(0, 0.5f));
    r.SetAnchoredPosition(Vector2(10, 5));
    R::Mirror(r, true);
    EXPECT_TRUE(r.anchorMin() == Vector2(0.8f, 0));
    EXPECT_TRUE(r.anchorMax() == Vector2(1, 1));
    EXPECT_TRUE(r.pivot() == Vector2(1, 0.5f));
    EXPECT_TRUE(r.anchoredPosition() == Vector2(-10, 5));
    // With false the vertical axis is flipped. Anchors 0 to 1 and a pivot of 0.5 are their own
    // mirror images, so only the anchored y changes sign; the x values from the first flip remain.
    R::Mirror(r, false);
    EXPECT_TRUE(r.anchorMin() == Vector2(0.8f, 0));
    EXPECT_TRUE(r.pivot() == Vector2(1, 0.5f));
    EXPECT_TRUE(r.anchoredPosition() == Vector2(-10, -5));
    R::SetPivotAndAnchors(r, Vector2(0.3f, 0.7f));
    EXPECT_TRUE(r.pivot() == Vector2(0.3f, 0.7f));
    EXPECT_TRUE(r.anchorMin() == Vector2(0.3f, 0.7f));
    EXPECT_TRUE(r.anchorMax() == Vector2(0.3f, 0.7f));
}

TEST_F(RectExtensionsTest, BorderedSizeAndCapacity) {
    RectTransform& r = Rect("r");
    engine::Texture2D& texture = *engine::Texture2D::Create(16, 16);
    engine::Sprite& sprite = *engine::Sprite::Create(&texture, engine::Rect(0, 0, 16, 16),
                                                     Vector2(0.5f, 0.5f), 100, engine::Vector4(1, 2, 3, 4));
    // The border's x and z come off the width and its y and w off the height: 200 - 1 - 3 = 196
    // and 100 - 2 - 4 = 94. A null sprite takes nothing off.
    EXPECT_TRUE(R::GetSizeBordered(r, &sprite) == Vector2(196, 94));
    EXPECT_TRUE(R::GetSizeBordered(r, nullptr) == Vector2(200, 100));
    // Capacity is only ever raised: asking for 20 after 50 leaves 50.
    R::EnsureCapacity(r, 50);
    R::EnsureCapacity(r, 20);
    EXPECT_EQ(r.hierarchyCapacity(), 50);
}

TEST_F(RectExtensionsTest, TheRealScaleIsTheFirstGraphicsForTheWholeRun) {
    auto canvas = [&](const std::string& name, float scale) -> RectTransform& {
        RectTransform& root = Rect(name);
        root.gameObject().AddComponent<engine::Canvas>().renderMode = engine::RenderMode::WorldSpace;
        root.SetLocalScale(engine::Vector3(scale, scale, scale));
        return root;
    };
    RectTransform& first = canvas("first", 0.5f);
    RectTransform& inner = Rect("inner", &first);
    inner.SetLocalScale(engine::Vector3(2.0f, 3.0f, 1.0f));
    auto& a = Rect("a", &inner).gameObject().AddComponent<engine::Image>();
    RectTransform& second = canvas("second", 4.0f);
    auto& b = Rect("b", &second).gameObject().AddComponent<engine::Image>();
    // The result is the graphic's scale relative to its canvas: the canvas's own 0.5 does not
    // show, only the 2 and 3 of the object between them.
    EXPECT_TRUE(R::GetRealScale(a) == Vector2(2.0f, 3.0f));
    // On its own this graphic would give (1, 1), since nothing between it and its canvas is
    // scaled. The first answer is returned for whatever graphic is passed, until the flag in
    // RootCanvasCache is cleared; changing the scale of inner below does not refresh it.
    EXPECT_TRUE(R::GetRealScale(b) == Vector2(2.0f, 3.0f)) << "kept, not recomputed";
    inner.SetLocalScale(engine::Vector3(1, 1, 1));
    EXPECT_TRUE(R::GetRealScale(a) == Vector2(2.0f, 3.0f));
}

TEST_F(RectExtensionsTest, TheMeshScaleMakesTheBoxAsTallAsTheRectangle) {
    RectTransform& r = Rect("r", nullptr, Vector2(200, 100));
    r.SetLocalScale(engine::Vector3(0.5f, 0.5f, 0.5f));
    QORMaths::OOBB_3D_Thin box;
    box.Min = engine::Vector3(-1, -2, -0.5f);
    box.Max = engine::Vector3(1, 2, 0.5f);
    // World height 50, box 4 at most, rectangle scale 0.5: 50 / 4 / 0.5.
    const engine::Vector3 s = R::CalcMeshScale2MatchRectangleHeight(r, box);
    // Placed under the rectangle, the box becomes 4 * 25 * 0.5 = 50 units tall, the rectangle's
    // world height. The same factor is used on all three axes, so the box keeps its proportions.
    EXPECT_TRUE(s == engine::Vector3(25, 25, 25));
}

TEST_F(RectExtensionsTest, APointerMapsToAFractionOfTheRectangleFromItsPivot) {
    RectTransform& r = Rect("r", nullptr, Vector2(200, 100));
    engine::PointerEventData ev;
    struct Case {
        Vector2 pixel;
        Vector2 uv;
        bool inside;
    };
    const Case cases[] = {{{500, 500}, {0, 0}, true},
                          {{550, 525}, {0.25f, 0.25f}, true},
                          {{410, 500}, {-0.45f, 0}, true},
                          {{700, 500}, {1.0f, 0}, false}};
    // No press camera (no raycaster took the press): the point goes straight along z.
    r.SetPosition(engine::Vector3(500, 500, 0));
    for (const Case& c : cases) {
        ev.position = c.pixel;
        // The odd start value shows that the out parameter is overwritten on hits and misses
        // alike.
        Vector2 uv(9, 9);
        EXPECT_EQ(R::CalcRectangleUV4ScreenPoint(r, ev, uv), c.inside) << c.pixel.x;
        EXPECT_NEAR(uv.x, c.uv.x, 1e-4f) << c.pixel.x;
        EXPECT_NEAR(uv.y, c.uv.y, 1e-4f) << c.pixel.x;
    }
}

TEST_F(RectExtensionsTest, APointerPressedThroughACanvasCameraMapsThroughThatCamera) {
    engine::Screen::SetSize(1080, 1080);
    auto eye = engine::GameObject::Create("gui camera");
    engine::Camera& camera = eye->AddComponent<engine::Camera>();
    eye->transform().SetPosition(engine::Vector3(0, 0, -10));
    RectTransform& root = Rect("canvas");
    root.gameObject().AddComponent<engine::Canvas>().SetWorldCamera(&camera);
    auto& raycaster = root.gameObject().AddComponent<engine::GraphicRaycaster>();
    RectTransform& r = Rect("r", &root, Vector2(200, 100));
    r.SetAnchoredPosition(Vector2(100, 0));
    Frames(1);
    engine::PointerEventData ev;
    // The press camera is reached through the raycaster recorded as the one that took the press,
    // so the module handle has to be set before the mapping. The assertion stops the test if that
    // link is missing, as the fraction would then be computed without the camera.
    ev.pointerPressRaycast.module = engine::HandleOf(static_cast<engine::BaseRaycaster*>(&raycaster));
    ASSERT_EQ(ev.pressEventCamera(), &camera);
    // 1080 pixels high: one canvas unit a pixel; the rectangle's pivot is at pixel (640, 540).
    ev.position = Vector2(690, 565);
    Vector2 uv;
    EXPECT_TRUE(R::CalcRectangleUV4ScreenPoint(r, ev, uv));
    EXPECT_NEAR(uv.x, 0.25f, 1e-3f);
    EXPECT_NEAR(uv.y, 0.25f, 1e-3f);
}

// A side of zero would mean dividing by zero. The call reports a miss and writes (0, 0) for both
// axes, even when only one side is zero.
TEST_F(RectExtensionsTest, AZeroSizeRectangleGivesNoFractionAndNoHit) {
    for (Vector2 size : {Vector2(0, 100), Vector2(200, 0), Vector2(0, 0)}) {
        RectTransform& r = Rect("r", nullptr, size);
        engine::PointerEventData ev;
        ev.position = Vector2(0, 0);
        Vector2 uv(9, 9);
        EXPECT_FALSE(R::CalcRectangleUV4ScreenPoint(r, ev, uv));
        EXPECT_TRUE(uv == Vector2(0, 0));
    }
}

TEST_F(RectExtensionsTest, DirtyCanvasMarksVerticesAndLayout) {
    RectTransform& root = Rect("root");
    root.gameObject().AddComponent<engine::Canvas>();
    auto& image = Rect("image", &root).gameObject().AddComponent<engine::Image>();
    // A frame runs so that the flag is seen to be down first; only then does a raised flag prove
    // that DirtyCanvas raised it.
    Frames(1);
    EXPECT_FALSE(image.verticesDirty());
    R::DirtyCanvas(image);
    EXPECT_TRUE(image.verticesDirty());
}

// ---- FindButtonData ---------------------------------------------------------------------------

class Animator : public engine::Component {};
// Empty component types of their own, so that a search by type can match only what a test has
// added.
class Label : public engine::Component {};
class Slider : public engine::Component {};

TEST_F(RectExtensionsTest, FindButtonDataFillsOnlyEmptySlotsFromTheWholeSubtree) {
    RectTransform& root = Rect("root");
    RectTransform& child = Rect("child", &root);
    RectTransform& hidden = Rect("hidden", &child);
    hidden.gameObject().SetActive(false);
    auto& deep = hidden.gameObject().AddComponent<Label>();
    auto& first = child.gameObject().AddComponent<Animator>();

    engine::Handle<Label> label;
    R::FindButtonData(root, label);
    EXPECT_EQ(label.Get(), &deep) << "inactive objects are searched";

    engine::Handle<Animator> animator;
    engine::Handle<Slider> slider;
    // Slots of different types are filled independently: the missing Slider does not stop the
    // Animator from being found. Two slots of one type follow a stricter rule, tested further
    // down.
    R::FindButtonData(root, animator, slider);
    EXPECT_EQ(animator.Get(), &first);
    EXPECT_FALSE(slider.IsSet()) << "nothing there: the slot stays empty";

    // A filled slot is kept; a destroyed one counts as empty.
    auto& other = root.gameObject().AddComponent<Animator>();
    R::FindButtonData(root, animator);
    EXPECT_EQ(animator.Get(), &first);
    // DestroyImmediate acts at once, so the handle reads as empty without a frame in between. The
    // Animator left is on the root itself, which shows that the search includes its starting
    // object.
    engine::World::Instance().DestroyImmediate(first);
    R::FindButtonData(root, animator);
    EXPECT_EQ(animator.Get(), &other);
}

// Two slots of the same type are filled together or not at all. The subtree must hold exactly two
// matches, and the parent's component goes into the first slot, the child's into the second.
TEST_F(RectExtensionsTest, ThePairFormTakesExactlyTwoAndOnlyIntoTwoEmptySlots) {
    RectTransform& root = Rect("root");
    auto& a = root.gameObject().AddComponent<Animator>();
    auto& b = Rect("child", &root).gameObject().AddComponent<Animator>();
    engine::Handle<Animator> one;
    engine::Handle<Animator> two;
    R::FindButtonData(root, one, two);
    EXPECT_EQ(one.Get(), &a);
    EXPECT_EQ(two.Get(), &b);

    Rect("third", &root).gameObject().AddComponent<Animator>();
    engine::Handle<Animator> x;
    engine::Handle<Animator> y;
    R::FindButtonData(root, x, y);
    EXPECT_FALSE(x.IsSet());
    EXPECT_FALSE(y.IsSet()) << "three animators: nothing";

    // This tree has exactly two animators, so the count cannot be why nothing is found; the slot
    // already filled is. That slot points into another tree and is kept all the same.
    RectTransform& pair = Rect("pair");
    pair.gameObject().AddComponent<Animator>();
    Rect("second", &pair).gameObject().AddComponent<Animator>();
    engine::Handle<Animator> filled = engine::HandleOf(a);
    engine::Handle<Animator> empty;
    R::FindButtonData(pair, filled, empty);
    EXPECT_EQ(filled.Get(), &a);
    EXPECT_FALSE(empty.IsSet()) << "one slot filled: nothing";
}

// Entry i of the list belongs to rectangle i. The list grows to the number of rectangles but is
// never cut, and an entry already filled is skipped on later calls.
TEST_F(RectExtensionsTest, TheArrayFormGrowsShortListsAndKeepsWhatItFound) {
    RectTransform& r0 = Rect("r0");
    RectTransform& r1 = Rect("r1");
    auto& l0 = r0.gameObject().AddComponent<Label>();
    auto& l1 = r1.gameObject().AddComponent<Label>();
    std::vector<RectTransform*> rects{&r0, &r1};
    std::vector<engine::Handle<Label>> labels;
    R::FindButtonData<Label>(rects, labels);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].Get(), &l0);
    EXPECT_EQ(labels[1].Get(), &l1);
    // Called again after new labels appeared: the first ones stay.
    Rect("n0", &r0).gameObject().AddComponent<Label>();
    R::FindButtonData<Label>(rects, labels);
    EXPECT_EQ(labels[0].Get(), &l0);
    // A longer list is kept with its extra entries.
    labels.resize(4);
    R::FindButtonData<Label>(rects, labels);
    EXPECT_EQ(labels.size(), 4u);
    EXPECT_EQ(labels[1].Get(), &l1);
}

// Unlike the single-list form, this one also shortens: three entries become one and none becomes
// one. Both lists then match the rectangles index by index.
TEST_F(RectExtensionsTest, ThePairArrayFormMakesBothListsExactlyTheRectangleCount) {
    RectTransform& r0 = Rect("r0");
    r0.gameObject().AddComponent<Animator>();
    Rect("c", &r0).gameObject().AddComponent<Animator>();
    std::vector<RectTransform*> rects{&r0};
    std::vector<engine::Handle<Animator>> first(3);
    std::vector<engine::Handle<Animator>> second;
    R::FindButtonData<Animator>(rects, first, second);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_TRUE(first[0]);
    EXPECT_TRUE(second[0]);
}

}  // namespace
