#include "engine/math/bounds.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Bounds, CentreAndSizeDescribeTheCorners) {
    const Bounds b(Vector3(1.0f, 2.0f, 3.0f), Vector3(2.0f, 4.0f, 6.0f));
    EXPECT_EQ(b.extents, Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(b.size(), Vector3(2.0f, 4.0f, 6.0f));
    EXPECT_EQ(b.min(), Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(b.max(), Vector3(2.0f, 4.0f, 6.0f));

    Bounds moved = b;
    moved.SetMin(Vector3(-2.0f, 0.0f, 0.0f));
    EXPECT_EQ(moved.max(), b.max()) << "setting the min corner keeps the max corner";
    EXPECT_EQ(moved.center, Vector3(0.0f, 2.0f, 3.0f));
    moved.SetMax(Vector3(0.0f, 1.0f, 1.0f));
    EXPECT_EQ(moved.min(), Vector3(-2.0f, 0.0f, 0.0f));
    moved.SetSize(Vector3(1.0f, 1.0f, 1.0f));
    EXPECT_EQ(moved.extents, Vector3(0.5f, 0.5f, 0.5f));
}

TEST(Bounds, GrowsFromAPointByEncapsulation) {
    // The way the mesh code builds a box: start at the first point, encapsulate the rest.
    const Vector3 points[] = {
        {1.0f, 1.0f, 1.0f}, {-2.0f, 0.5f, 3.0f}, {0.0f, 4.0f, -1.0f}, {0.5f, 0.5f, 0.5f}};
    Bounds b(points[0], Vector3::zero());
    EXPECT_EQ(b.size(), Vector3::zero());
    for (const Vector3& p : points) b.Encapsulate(p);
    EXPECT_EQ(b.min(), Vector3(-2.0f, 0.5f, -1.0f));
    EXPECT_EQ(b.max(), Vector3(1.0f, 4.0f, 3.0f));
    for (const Vector3& p : points) EXPECT_TRUE(b.Contains(p));

    Bounds merged(Vector3(10.0f, 0.0f, 0.0f), Vector3(2.0f, 2.0f, 2.0f));
    merged.Encapsulate(b);
    EXPECT_EQ(merged.min(), Vector3(-2.0f, -1.0f, -1.0f));
    EXPECT_EQ(merged.max(), Vector3(11.0f, 4.0f, 3.0f));

    Bounds expanded = b;
    expanded.Expand(2.0f);
    EXPECT_EQ(expanded.size(), b.size() + Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_EQ(expanded.center, b.center);
}

TEST(Bounds, ContainsAndIntersectsIncludeTheFaces) {
    const Bounds unit(Vector3::zero(), Vector3(2.0f, 2.0f, 2.0f));
    struct Case {
        Vector3 point;
        bool inside;
    };
    const Case cases[] = {{{0.0f, 0.0f, 0.0f}, true},   {{1.0f, 1.0f, 1.0f}, true},
                          {{-1.0f, 0.0f, 0.5f}, true},  {{1.001f, 0.0f, 0.0f}, false},
                          {{0.0f, -1.5f, 0.0f}, false}, {{0.0f, 0.0f, 2.0f}, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(unit.Contains(c.point), c.inside) << c.point.x << ", " << c.point.y << ", " << c.point.z;
    }
    EXPECT_TRUE(unit.Intersects(Bounds(Vector3(2.0f, 0.0f, 0.0f), Vector3(2.0f, 2.0f, 2.0f)))) << "touching";
    EXPECT_TRUE(unit.Intersects(Bounds(Vector3(0.5f, 0.5f, 0.5f), Vector3::zero())));
    EXPECT_FALSE(unit.Intersects(Bounds(Vector3(0.0f, 2.5f, 0.0f), Vector3(1.0f, 0.9f, 1.0f))));
}

TEST(Bounds, ClosestPointAndSquaredDistance) {
    const Bounds box(Vector3::zero(), Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_EQ(box.ClosestPoint(Vector3(0.5f, -0.5f, 0.0f)), Vector3(0.5f, -0.5f, 0.0f));
    EXPECT_EQ(box.ClosestPoint(Vector3(3.0f, 0.0f, -4.0f)), Vector3(1.0f, 0.0f, -1.0f));
    EXPECT_EQ(box.SqrDistance(Vector3(3.0f, 0.0f, -4.0f)), 4.0f + 9.0f);
    EXPECT_EQ(box.SqrDistance(Vector3(0.2f, 0.3f, 0.4f)), 0.0f);
    // A box turned inside out (negative extents) gives an answer, not undefined behaviour.
    Bounds inverted;
    inverted.extents = Vector3(-1.0f, -1.0f, -1.0f);
    EXPECT_EQ(inverted.ClosestPoint(Vector3(5.0f, 5.0f, 5.0f)), Vector3(1.0f, 1.0f, 1.0f));
}

}  // namespace
}  // namespace engine
