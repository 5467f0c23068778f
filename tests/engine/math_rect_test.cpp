/*
 * Pins down how Rect treats its edges when it is built from a corner plus a width and height that
 * may be negative. The tests go from construction and edge setters through point and overlap
 * queries to conversion between points and 0..1 coordinates. Each test builds its own rectangles,
 * so they can run in any order.
 */
#include "engine/math/rect.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Rect, EdgesCentreAndMinMaxConstruction) {
    const Rect r(1.0f, 2.0f, 4.0f, 6.0f);
    EXPECT_EQ(r.xMin(), 1.0f);
    EXPECT_EQ(r.xMax(), 5.0f);
    EXPECT_EQ(r.yMin(), 2.0f);
    EXPECT_EQ(r.yMax(), 8.0f);
    EXPECT_EQ(r.center(), Vector2(3.0f, 5.0f));
    EXPECT_EQ(r.size(), Vector2(4.0f, 6.0f));
    EXPECT_EQ(Rect::MinMaxRect(1.0f, 2.0f, 5.0f, 8.0f), r);
    EXPECT_EQ(Rect(Vector2(1.0f, 2.0f), Vector2(4.0f, 6.0f)), r);
}

TEST(Rect, EdgeSettersKeepTheOppositeEdge) {
    Rect r(10.0f, 20.0f, 10.0f, 10.0f);
    // The upper edge is 20 + 10 = 30. Moving the lower edge to 9 has to stretch the height to 21;
    // shifting the rectangle instead would put the upper edge at 19.
    r.SetYMin(79.0f - 70.0f);  // a vertical flip moves the lower edge below the upper one
    EXPECT_EQ(r.yMin(), 9.0f);
    EXPECT_EQ(r.yMax(), 30.0f);
    r.SetXMin(12.0f);
    EXPECT_EQ(r.xMax(), 20.0f);
    EXPECT_EQ(r.width, 8.0f);
    r.SetMax(Vector2(15.0f, 40.0f));
    EXPECT_EQ(r, Rect(12.0f, 9.0f, 3.0f, 31.0f));
    r.SetMin(Vector2(0.0f, 0.0f));
    EXPECT_EQ(r, Rect(0.0f, 0.0f, 15.0f, 40.0f));
    // Unlike the edge setters, this keeps the size: half of 15 x 40 is taken off the new centre,
    // which gives the corner (-7.5, -20).
    r.SetCenter(Vector2(0.0f, 0.0f));
    EXPECT_EQ(r, Rect(-7.5f, -20.0f, 15.0f, 40.0f));
}

TEST(Rect, ContainsIncludesNearEdgesOnly) {
    const Rect r(0.0f, 0.0f, 2.0f, 1.0f);
    struct Case {
        Vector2 point;
        bool inside;
    };
    const Case cases[] = {
        {{0.0f, 0.0f}, true},  {{1.0f, 0.5f}, true},     {{1.999f, 0.999f}, true}, {{2.0f, 0.5f}, false},
        {{1.0f, 1.0f}, false}, {{-0.001f, 0.5f}, false}, {{1.0f, -0.5f}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(r.Contains(c.point), c.inside) << c.point.x << ", " << c.point.y;
        EXPECT_EQ(r.Contains(Vector3(c.point.x, c.point.y, 99.0f)), c.inside) << "z is ignored";
    }
}

TEST(Rect, InvertedRectanglesNeedAllowInverse) {
    const Rect inverted(2.0f, 1.0f, -2.0f, -1.0f);  // covers [0, 2] x [0, 1] from its far corner
    const Vector3 middle(1.0f, 0.5f, 0.0f);
    // Here xMin is 2 and xMax is 0, so no x can be at or above the one and below the other unless
    // inverse is allowed.
    EXPECT_FALSE(inverted.Contains(middle));
    EXPECT_TRUE(inverted.Contains(middle, true));
    const Rect other(1.5f, 0.5f, 1.0f, 1.0f);
    EXPECT_FALSE(inverted.Overlaps(other));
    EXPECT_TRUE(inverted.Overlaps(other, true));
    EXPECT_FALSE(other.Overlaps(inverted));
    EXPECT_TRUE(other.Overlaps(inverted, true));
}

TEST(Rect, OverlapsNeedsASharedArea) {
    const Rect r(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_TRUE(r.Overlaps(Rect(0.5f, 0.5f, 1.0f, 1.0f)));
    EXPECT_TRUE(r.Overlaps(Rect(0.2f, 0.2f, 0.1f, 0.1f))) << "one inside the other";
    EXPECT_FALSE(r.Overlaps(Rect(1.0f, 0.0f, 1.0f, 1.0f))) << "touching edges";
    EXPECT_FALSE(r.Overlaps(Rect(0.0f, -1.0f, 1.0f, 1.0f)));
    EXPECT_FALSE(r.Overlaps(Rect(3.0f, 3.0f, 1.0f, 1.0f)));
}

TEST(Rect, NormalizedCoordinatesRoundTripAndClamp) {
    const Rect r(10.0f, -4.0f, 20.0f, 8.0f);
    EXPECT_EQ(Rect::NormalizedToPoint(r, Vector2(0.25f, 0.5f)), Vector2(15.0f, 0.0f));
    EXPECT_EQ(Rect::PointToNormalized(r, Vector2(15.0f, 0.0f)), Vector2(0.25f, 0.5f));
    // Unclamped, this would be (100 - 10) / 20 = 4.5 and (-100 + 4) / 8 = -12; both are cut to
    // 0..1.
    EXPECT_EQ(Rect::PointToNormalized(r, Vector2(100.0f, -100.0f)), Vector2(1.0f, 0.0f));
    EXPECT_EQ(Rect::NormalizedToPoint(r, Vector2(-1.0f, 2.0f)), Vector2(10.0f, 4.0f));
    // A flat rectangle has no normalised coordinate across its zero side.
    EXPECT_EQ(Rect::PointToNormalized(Rect(0.0f, 0.0f, 0.0f, 2.0f), Vector2(5.0f, 1.0f)),
              Vector2(0.0f, 0.5f));
}

}  // namespace
}  // namespace engine
