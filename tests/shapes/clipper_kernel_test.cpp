// The clipper's kernel: ray crossing counts, the relation of two loops, pair merges.
#include <gtest/gtest.h>

#include <algorithm>

#include "shapes/looptools/edge_tools.h"
#include "tests/shapes/loop_test_support.h"

namespace {

using namespace shapes_test;
using QORMaths::QORLoopTools::EdgeTools;
using Relation = EdgeTools::ConnectionResult;

TEST(ClipperKernel, HitCountParity) {
    EXPECT_FALSE(EdgeTools::IsHitCountInside(0));
    EXPECT_TRUE(EdgeTools::IsHitCountInside(3));
    EXPECT_FALSE(EdgeTools::IsHitCountInside(4));
}

TEST(ClipperKernel, CrossingCountsOfASquare) {
    EdgeStripInfo* square = LoopOf(Rect(0, 0, 2, 2));
    struct Case {
        Vector2 point;
        int crossings;
    };
    // On the top edge counts inside, on the bottom edge outside; level with a corner the ray
    // meets the two edges there as one crossing or as two.
    for (Case c : {Case{{1, 1}, 1}, Case{{3, 1}, 0}, Case{{1, 2}, 1}, Case{{1, 0}, 0}, Case{{-1, 2}, 2},
                   Case{{-1, 0}, 2}}) {
        EXPECT_EQ(EdgeTools::isPointInsideLoop(c.point, *square), c.crossings)
            << c.point.x << ", " << c.point.y;
    }
    square->Recycle();
}

TEST(ClipperKernel, RayThroughAVertexCountsPassingOnceAndTouchingEvenly) {
    // A diamond: the ray at the height of the left and right corners passes through the loop
    // there; at the top corner it only touches.
    EdgeStripInfo* diamond = LoopOf({{0, 0}, {1, 1}, {2, 0}, {1, -1}});
    EXPECT_EQ(EdgeTools::isPointInsideLoop({-1, 0}, *diamond) % 2, 0);
    EXPECT_EQ(EdgeTools::isPointInsideLoop({0.5f, 0}, *diamond), 1);
    EXPECT_EQ(EdgeTools::isPointInsideLoop({0, 1}, *diamond) % 2, 0);
    diamond->Recycle();
}

TEST(ClipperKernel, PointInsideLoopsSumsOnlyLoopsWhoseBoxHoldsThePoint) {
    std::vector<EdgeStripInfo*> loops = {LoopOf(Rect(0, 0, 2, 2)), LoopOf(Rect(5, 0, 7, 2))};
    int hits = 0;
    EdgeTools::IsPointInsideLoops({1, 1}, loops, hits);
    EXPECT_EQ(hits, 1);
    hits = 0;
    EdgeTools::IsPointInsideLoops({4, 1}, loops, hits);
    EXPECT_EQ(hits, 0);
    RecycleAll(loops);
}

TEST(ClipperKernel, RelationOfTwoLoops) {
    struct Case {
        const char* name;
        std::vector<Vector2> a;
        std::vector<Vector2> b;
        Relation expected;
    };
    std::vector<Vector2> many;  // 12 corners: exercises the box-side shortcut
    for (int i = 0; i < 12; ++i) {
        float a = -static_cast<float>(i) / 12.0f * 6.2831853f;
        many.push_back({5 + 0.5f * std::cos(a), 5 + 0.5f * std::sin(a)});
    }
    std::vector<Case> cases = {
        {"inside", Rect(0, 0, 10, 10), Rect(2, 2, 3, 3), Relation::OtherIsInside},
        {"swapped", Rect(2, 2, 3, 3), Rect(0, 0, 10, 10), Relation::Inversed},
        {"overlapping", Rect(0, 0, 2, 2), Rect(1, 1, 3, 3), Relation::Intersects},
        {"apart", Rect(0, 0, 1, 1), Rect(3, 3, 4, 4), Relation::None},
        {"boxes overlap, loops apart", {{0, 0}, {0, 4}, {4, 0}}, Rect(3, 3, 4, 4), Relation::None},
        {"many corners inside", Rect(0, 0, 10, 10), many, Relation::OtherIsInside},
        {"inside many corners",
         many,
         {{4.9f, 4.9f}, {4.9f, 5.1f}, {5.1f, 5.1f}, {5.1f, 4.9f}},
         Relation::OtherIsInside},
    };
    for (Case& c : cases) {
        EdgeStripInfo* a = LoopOf(c.a);
        EdgeStripInfo* b = LoopOf(c.b);
        EXPECT_EQ(EdgeTools::TestIntersectionType(*a, *b), c.expected) << c.name;
        a->Recycle();
        b->Recycle();
    }
}

TEST(ClipperKernel, ACrossingThroughACornerIsTakenExactlyWithoutMovingEitherLoop) {
    // Both triangles have an edge through the square's corner (0, 0), the end of the square's
    // bottom edge. The first only touches the square there: the union is the two loops as they
    // are. The second runs on into the square: one loop of 4 + 2 - 0.5.
    struct Case {
        const char* name;
        std::vector<Vector2> triangle;
        std::vector<double> areas;
    };
    std::vector<Case> cases = {
        {"touching", {{-1, -1}, {-1, 1}, {1, -1}}, {-4.0, -2.0}},
        {"crossing", {{-1, -1}, {-1, 1}, {1, 1}}, {-5.5}},
    };
    for (const Case& c : cases) {
        EdgeStripInfo* main = LoopOf(Rect(0, 0, 2, 2));
        EdgeStripInfo* other = LoopOf(c.triangle);
        PoolCounts before;
        std::vector<EdgeStripInfo*> results;
        EXPECT_EQ(EdgeTools::TryMerge2GivenLoops(*main, *other, false, results), EdgeTools::PairMerge::Merged)
            << c.name;
        std::vector<double> areas;
        for (EdgeStripInfo* loop : results) areas.push_back(ShoelaceArea(PointsOf(*loop)));
        std::sort(areas.begin(), areas.end());
        EXPECT_EQ(areas, c.areas) << c.name;
        // Neither loop was moved to get round the corner.
        EXPECT_EQ(PointsOf(*main), Rect(0, 0, 2, 2)) << c.name;
        EXPECT_EQ(PointsOf(*other), c.triangle) << c.name;
        EXPECT_EQ(other->stripOOBB.Min(), Vector2(-1, -1)) << c.name;
        RecycleAll(results);
        EXPECT_EQ(PoolCounts(), before) << c.name;
        main->Recycle();
        other->Recycle();
    }
}

TEST(ClipperKernel, PairWithoutCrossingsMergesNothing) {
    EdgeStripInfo* a = LoopOf(Rect(0, 0, 1, 1));
    EdgeStripInfo* b = LoopOf(Rect(3, 3, 4, 4));
    std::vector<EdgeStripInfo*> results;
    EXPECT_EQ(EdgeTools::TryMerge2GivenLoops(*a, *b, false, results), EdgeTools::PairMerge::NoCrossing);
    EXPECT_TRUE(results.empty());
    a->Recycle();
    b->Recycle();
}

}  // namespace
