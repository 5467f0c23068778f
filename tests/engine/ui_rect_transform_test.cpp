// Rectangle layout: corners of elements placed by anchors, pivot and size inside a parent rectangle,
// offsets that move one corner, and children that keep their anchored position when the parent's
// rectangle changes.
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/math/quaternion.h"
#include "engine/scene/game_object.h"
#include "engine/scene/resources.h"
#include "tests/engine/scene_test_world.h"

namespace {

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using Corners = std::array<Vector3, 4>;

// Compares corner by corner in the order bottom-left, top-left, top-right, bottom-right. A list
// with fewer than four corners is filled up with default vectors, which match when both sides
// leave out the same ones.
void ExpectCorners(const Corners& actual, const Corners& expected, const std::string& what) {
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-3f) << what << " corner " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-3f) << what << " corner " << i;
        EXPECT_NEAR(actual[i].z, expected[i].z, 1e-3f) << what << " corner " << i;
    }
}

class RectTransformTest : public scene_test::SceneTest {
protected:
    // A 200 x 100 root with its pivot in the middle, at the origin.
    void SetUp() override {
        SceneTest::SetUp();
        // Without a parent there is no rectangle for the anchors to refer to, so the size delta
        // set next is the whole size: x runs from -100 to 100 and y from -50 to 50.
        root = &Element("root", nullptr);
        root->SetSizeDelta(Vector2(200.0f, 100.0f));
    }
    RectTransform& Element(const std::string& name, RectTransform* parent) {
        // CreateWith makes the object's own transform a RectTransform, which is what allows the
        // static_cast.
        auto object = engine::GameObject::CreateWith<RectTransform>(name);
        auto& element = static_cast<RectTransform&>(object->transform());
        // With false the local values are kept, instead of being recomputed to hold the world
        // position.
        if (parent != nullptr) element.SetParent(parent, false);
        return element;
    }
    RectTransform& Child(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 anchored, Vector2 size,
                         RectTransform* parent = nullptr) {
        // A null parent means the fixture's root here, whereas in Element it means no parent at
        // all.
        RectTransform& child = Element("child", parent != nullptr ? parent : root);
        child.SetAnchorMin(anchorMin);
        child.SetAnchorMax(anchorMax);
        child.SetPivot(pivot);
        child.SetSizeDelta(size);
        child.SetAnchoredPosition(anchored);
        return child;
    }
    // The corners in the parent's space: local corners moved by the local position.
    static Corners InParent(const RectTransform& element) {
        Corners corners;
        element.GetLocalCorners(corners);
        for (Vector3& corner : corners) corner = corner + element.localPosition();
        return corners;
    }
    // Lists the corners in the same order as GetLocalCorners, so the results can be compared index
    // by index.
    static Corners Box(float xMin, float yMin, float xMax, float yMax) {
        return {Vector3(xMin, yMin, 0), Vector3(xMin, yMax, 0), Vector3(xMax, yMax, 0),
                Vector3(xMax, yMin, 0)};
    }
    RectTransform* root = nullptr;
};

struct LayoutCase {
    const char* label;
    Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    Corners inParent;  // bottom-left, top-left, top-right, bottom-right
};

// All expected corners are for the 200 x 100 root. In the last case the width is 200 - 40 = 160.
// The pivot lies a quarter of the way between the anchors, at -50, plus 5, so at -45; the left
// edge is -45 - 0.25 * 160 = -85 and the right edge 75. Later tests pick cases by index, so a new
// case belongs at the end.
const LayoutCase kLayouts[] = {
    {"centred",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {50, 20},
     {Vector3(-25, -10, 0), Vector3(-25, 10, 0), Vector3(25, 10, 0), Vector3(25, -10, 0)}},
    {"stretched with a margin",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {0, 0},
     {-20, -10},
     {Vector3(-90, -45, 0), Vector3(-90, 45, 0), Vector3(90, 45, 0), Vector3(90, -45, 0)}},
    {"bottom-left corner",
     {0, 0},
     {0, 0},
     {0, 0},
     {10, 5},
     {30, 40},
     {Vector3(-90, -45, 0), Vector3(-90, -5, 0), Vector3(-60, -5, 0), Vector3(-60, -45, 0)}},
    {"top-right corner",
     {1, 1},
     {1, 1},
     {1, 1},
     {-10, -10},
     {40, 20},
     {Vector3(50, 20, 0), Vector3(50, 40, 0), Vector3(90, 40, 0), Vector3(90, 20, 0)}},
    {"stretched across, pivot off centre",
     {0, 0.5f},
     {1, 0.5f},
     {0.25f, 0.5f},
     {5, 0},
     {-40, 30},
     {Vector3(-85, -15, 0), Vector3(-85, 15, 0), Vector3(75, 15, 0), Vector3(75, -15, 0)}},
};

TEST_F(RectTransformTest, CornersFollowAnchorsPivotAndSize) {
    const engine::Rect parent = root->rect();
    for (const LayoutCase& c : kLayouts) {
        const RectTransform& child = Child(c.anchorMin, c.anchorMax, c.pivot, c.anchored, c.sizeDelta);
        ExpectCorners(InParent(child), c.inParent, c.label);
        // The local corners are the rectangle around the pivot.
        const engine::Rect r = child.rect();
        // The rectangle starts at minus pivot times size: for pivot 0.25 and width 160, x is -40.
        EXPECT_NEAR(r.x, -c.pivot.x * r.width, 1e-4f) << c.label;
        EXPECT_NEAR(r.y, -c.pivot.y * r.height, 1e-4f) << c.label;
        // The offsets are the corners' distances from their anchors.
        const Vector2 lowAnchor = parent.min() + parent.size() * c.anchorMin;
        const Vector2 highAnchor = parent.min() + parent.size() * c.anchorMax;
        // In the last case the left edge, -85, is 15 from its anchor at -100, so offsetMin.x is
        // 15. The right edge, 75, is 25 short of its anchor at 100, so offsetMax.x is -25.
        EXPECT_NEAR(c.inParent[0].x - lowAnchor.x, child.offsetMin().x, 1e-3f) << c.label;
        EXPECT_NEAR(c.inParent[0].y - lowAnchor.y, child.offsetMin().y, 1e-3f) << c.label;
        EXPECT_NEAR(c.inParent[2].x - highAnchor.x, child.offsetMax().x, 1e-3f) << c.label;
        EXPECT_NEAR(c.inParent[2].y - highAnchor.y, child.offsetMax().y, 1e-3f) << c.label;
        EXPECT_NEAR(child.anchoredPosition().x, c.anchored.x, 1e-4f) << c.label;
        EXPECT_NEAR(child.anchoredPosition().y, c.anchored.y, 1e-4f) << c.label;
    }
}

TEST_F(RectTransformTest, WorldCornersGoThroughTheWholeChain) {
    // The bottom-left case has its pivot and anchors in a corner, so no part of the chain cancels
    // out by symmetry.
    const LayoutCase& c = kLayouts[2];
    RectTransform& child = Child(c.anchorMin, c.anchorMax, c.pivot, c.anchored, c.sizeDelta);
    root->SetPosition(Vector3(10, 0, 3));
    root->SetRotation(engine::Quaternion::Euler(0, 0, 180));
    root->SetLocalScale(Vector3(2, 2, 2));
    Corners world;
    // The corner (-90, -45, 0) is doubled to (-180, -90, 0), turned to (180, 90, 0) and moved to
    // (190, 90, 3). The array keeps the element's own order, so its bottom-left corner stays first
    // although it now lies at the top right.
    child.GetWorldCorners(world);
    // Doubled, then turned half a turn in the plane, then moved.
    ExpectCorners(world, {Vector3(190, 90, 3), Vector3(190, 10, 3), Vector3(130, 10, 3), Vector3(130, 90, 3)},
                  "turned root");
}

TEST_F(RectTransformTest, ChildrenKeepTheirAnchoredPositionWhenTheParentChanges) {
    const LayoutCase& stretchedCase = kLayouts[1];
    const LayoutCase& cornerCase = kLayouts[3];
    RectTransform& stretched = Child(stretchedCase.anchorMin, stretchedCase.anchorMax, stretchedCase.pivot,
                                     stretchedCase.anchored, stretchedCase.sizeDelta);
    RectTransform& corner = Child(cornerCase.anchorMin, cornerCase.anchorMax, cornerCase.pivot,
                                  cornerCase.anchored, cornerCase.sizeDelta);
    // Under the stretched child, 4 units in from its bottom-left corner.
    RectTransform& grandchild = Child({0, 0}, {0, 0}, {0, 0}, {4, 4}, {10, 10}, &stretched);

    // The root now spans -200 to 200 and -150 to 150. The stretched child grows to 380 x 290,
    // while the corner child keeps its 40 x 20 and moves with the root's top-right corner.
    root->SetSizeDelta(Vector2(400, 300));
    ExpectCorners(InParent(stretched), Box(-190, -145, 190, 145), "stretched after resize");
    ExpectCorners(InParent(corner), Box(150, 120, 190, 140), "corner after resize");
    // The grandchild's numbers are relative to the stretched child: its left edge is -190 + 4 =
    // -186. The change at the root has to pass through two levels to get there.
    ExpectCorners(InParent(grandchild), Box(-186, -141, -176, -131), "grandchild after resize");

    // A pivot at the root's bottom-left moves its rectangle (the pivot stays where it is) and the
    // children with it.
    root->SetPivot(Vector2(0, 0));
    EXPECT_EQ(root->localPosition(), Vector3(0, 0, 0));
    // The root's rectangle now runs from 0 to 400 and 0 to 300, so the same margins give 10 to 390
    // and 5 to 295.
    ExpectCorners(InParent(stretched), Box(10, 5, 390, 295), "stretched after pivot");
    ExpectCorners(InParent(corner), Box(350, 270, 390, 290), "corner after pivot");
    EXPECT_NEAR(grandchild.anchoredPosition().x, 4.0f, 1e-4f);

    // Anchors of a child change its size; its own children follow.
    stretched.SetAnchorMax(Vector2(0.5f, 1.0f));
    // The anchors now span half the root, 200 units, and the size delta of -20 leaves a width of
    // 180.
    ExpectCorners(InParent(stretched), Box(10, 5, 190, 295), "half-stretched");
    // The parent's left edge is now at -90 from its pivot, so x becomes -90 + 4 = -86. Its height
    // did not change, so y stays as before.
    ExpectCorners(InParent(grandchild), Box(-86, -141, -76, -131), "grandchild of half-stretched");
}

TEST_F(RectTransformTest, OffsetsMoveOneCornerOnly) {
    // With the pivot off centre, a new offset has to change size and position together; changing
    // the size alone would move the opposite corner too. The child starts with offsetMin (6, 6)
    // and offsetMax (-14, -4).
    RectTransform& child = Child({0, 0}, {1, 1}, {0.3f, 0.6f}, {0, 0}, {-20, -10});
    const Corners before = InParent(child);
    child.SetOffsetMin(Vector2(30, 15));
    Corners after = InParent(child);
    // The bottom-left corner goes to (-100 + 30, -50 + 15) = (-70, -35), while the top-right one
    // must equal its earlier value.
    ExpectCorners({after[0], after[2]}, {Vector3(-70, -35, 0), before[2]}, "offsetMin");
    child.SetOffsetMax(Vector2(-50, -5));
    after = InParent(child);
    // Now the top-right corner moves, to (100 - 50, 50 - 5) = (50, 45), and the bottom-left one
    // stays.
    ExpectCorners({after[0], after[2]}, {Vector3(-70, -35, 0), Vector3(50, 45, 0)}, "offsetMax");
    EXPECT_NEAR(child.offsetMin().x, 30.0f, 1e-4f);
    EXPECT_NEAR(child.offsetMax().y, -5.0f, 1e-4f);
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsSetsTheRectangleSize) {
    RectTransform& child = Child({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10});
    child.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 50.0f);
    child.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 60.0f);
    EXPECT_EQ(child.rect(), engine::Rect(-25, -30, 50, 60));
    // The anchors span the whole 200 x 100 root, so the size delta is the wanted size less that
    // span: 50 - 200 = -150 and 60 - 100 = -40.
    EXPECT_EQ(child.sizeDelta(), Vector2(-150, -40));
}

TEST_F(RectTransformTest, AMoveThroughThePlainTransformIsSeenAsAnAnchoredPosition) {
    RectTransform& child = Child({1, 0}, {1, 0}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    child.SetLocalPosition(Vector3(80, -40, 7));
    // Both anchors sit at the root's bottom-right corner, (100, -50), so the local position (80,
    // -40) is (-20, 10) from there.
    EXPECT_EQ(child.anchoredPosition(), Vector2(-20, 10));
    EXPECT_EQ(child.anchoredPosition3D(), Vector3(-20, 10, 7));
    child.SetAnchoredPosition3D(Vector3(1, 2, 3));
    // The way back adds the anchor again: (100 + 1, -50 + 2). The z value passes through unchanged
    // both ways, as anchors act in the plane.
    EXPECT_EQ(child.localPosition(), Vector3(101, -48, 3));
}

TEST_F(RectTransformTest, WithoutARectangleParentTheSizeIsTheSizeDelta) {
    auto plain = engine::GameObject::Create("plain");
    RectTransform& orphan = Element("orphan", nullptr);
    // The parent has a plain transform without a rectangle, so the stretching anchors set next
    // have nothing to span and add no size.
    orphan.SetParent(&plain->transform(), false);
    orphan.SetAnchorMin(Vector2(0, 0));
    orphan.SetAnchorMax(Vector2(1, 1));
    orphan.SetSizeDelta(Vector2(30, 20));
    orphan.SetAnchoredPosition(Vector2(5, 6));
    EXPECT_EQ(orphan.parentRectTransform(), nullptr);
    EXPECT_EQ(orphan.rect(), engine::Rect(-15, -10, 30, 20));
    // With no anchor point to add, the anchored position is the local position.
    EXPECT_EQ(orphan.localPosition(), Vector3(5, 6, 0));
}

TEST_F(RectTransformTest, CopiesKeepTheRectangleKindAndLayout) {
    // This case stretches along one axis and has its pivot off centre, so a copy that fell back to
    // default anchors or pivot would give other corners.
    const LayoutCase& c = kLayouts[4];
    Child(c.anchorMin, c.anchorMax, c.pivot, c.anchored, c.sizeDelta);
    auto copy = engine::Resources::Instantiate(root->gameObject());
    ASSERT_TRUE(copy);
    // The dynamic_cast checks the kind of transform at run time; a copy with a plain transform
    // gives null, and the assertion ends the test before the pointer is used.
    auto* copiedRoot = dynamic_cast<RectTransform*>(&copy->transform());
    ASSERT_NE(copiedRoot, nullptr);
    EXPECT_EQ(copiedRoot->rect(), root->rect());
    ASSERT_EQ(copiedRoot->childCount(), 1);
    auto* copiedChild = dynamic_cast<RectTransform*>(copiedRoot->GetChild(0));
    ASSERT_NE(copiedChild, nullptr);
    ExpectCorners(InParent(*copiedChild), c.inParent, "copy");
}

}  // namespace
