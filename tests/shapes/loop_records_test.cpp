// Pooled loop records: release resets, winding, validation, wrapped access, buckets, fitting.
#include <gtest/gtest.h>

#include "shapes/looptools/edge_loop_tools_extensions.h"
#include "shapes/looptools/edge_strip_info.h"
#include "tests/shapes/loop_test_support.h"

namespace {

using namespace shapes_test;
using QORMaths::QORLoopTools::EdgeLoopToolsExtensions;
using QORMaths::QORShape::RegionFitMode;

// Every field is set to something other than its reset value, which is 1 for the inverse height
// and zero or empty for the others. In the loop each edge goes back before the next is taken, so
// the queue rotates and the dirtied edge comes up once those waiting ahead of it have had their
// turn.
TEST(LoopRecords, ReleasedEdgeComesBackReset) {
    EdgePoints* edge = EdgePoints::New();
    edge->targetAligned_P0 = {1, 2};
    edge->origP1 = {3, 4};
    edge->i0 = 5;
    edge->cacheInverseHeight = 7;
    edge->cacheWidth = 2;
    edge->intersectionsWhenTraversingLoop.push_back(nullptr);
    edge->Recycle();
    // The pool is FIFO: warm it so the next New gives any released edge; check all of them.
    for (int i = 0; i < 50; ++i) {
        EdgePoints* again = EdgePoints::New();
        EXPECT_EQ(again->targetAligned_P0, Vector2());
        EXPECT_EQ(again->origP1, Vector2());
        EXPECT_EQ(again->i0, 0);
        EXPECT_EQ(again->cacheInverseHeight, 1.0f);
        EXPECT_EQ(again->cacheWidth, 0.0f);
        EXPECT_TRUE(again->intersectionsWhenTraversingLoop.empty());
        again->Recycle();
    }
}

TEST(LoopRecords, RecyclingALoopReturnsItsEdges) {
    PoolCounts before;
    EdgeStripInfo* loop = LoopOf(Rect(0, 0, 2, 2));
    // One edge per corner: the loop's record holds four edges, and recycling the loop has to
    // return them along with it.
    EXPECT_EQ(EdgePoints::OutstandingCount(), before.edges + 4);
    loop->Recycle();
    EXPECT_EQ(PoolCounts(), before);
}

TEST(LoopRecords, WindingAndValidation) {
    EdgeStripInfo* cw = LoopOf(Rect(0, 0, 2, 2));
    EXPECT_TRUE(cw->Validate());
    EXPECT_TRUE(cw->IsCWStrip());
    cw->debugInvert();
    cw->DirtyCache();
    EXPECT_FALSE(cw->IsCWStrip());
    EXPECT_TRUE(cw->Validate());
    // Turning the loop round reorders its edges, so each one's stored index must match its new
    // place in the strip.
    for (int k = 0; k < cw->Count(); ++k) EXPECT_EQ(cw->edgeStrip_recycled[k]->myIndex, k);
    cw->Recycle();

    // A single point makes one edge, which is not a loop.
    StripGroupTransform group;
    group.InitFromPoints({{1, 1}});
    EXPECT_TRUE(group.myStrips.empty());
}

// Covers both ways of adding points. The counts are compared after the inner scope, when the group
// itself is gone too.
TEST(LoopRecords, InvalidLoopsDroppedFromAGroupGoBackToThePool) {
    PoolCounts before;
    {
        StripGroupTransform group;
        group.InitFromPoints({{1, 1}});
        group.AppendFromPoints({{2, 2}});
        EXPECT_TRUE(group.myStrips.empty());
    }
    EXPECT_EQ(PoolCounts(), before);
}

TEST(LoopRecords, GetAtWraps) {
    EdgeStripInfo* loop = LoopOf(Rect(0, 0, 1, 1));
    const auto& edges = loop->edgeStrip_recycled;
    struct Case {
        int index;
        int position;
    };
    // With four edges, -5 leaves a remainder of -1 and wraps to 3. The -4 case catches a wrap that
    // adds the count to every negative index's remainder, which would give 4, one past the end.
    for (Case c : {Case{-1, 3}, Case{4, 0}, Case{-4, 0}, Case{-5, 3}, Case{6, 2}, Case{0, 0}}) {
        EXPECT_EQ(EdgeLoopToolsExtensions::GetAt(edges, c.index), edges[c.position]) << c.index;
    }
    EXPECT_EQ(EdgeLoopToolsExtensions::GetAtOrNull({}, 3), nullptr);
    loop->Recycle();
}

TEST(LoopRecords, BucketCounts) {
    EdgeStripInfo* triangle = LoopOf({{0, 0}, {1, 2}, {2, 0}});
    triangle->recalcRaycastCache();
    // Two slots per edge here, but the 40-edge circle below gets 41, so the count does not simply
    // grow as twice the edges.
    EXPECT_EQ(triangle->treeSlotCount, 6);
    triangle->Recycle();

    std::vector<Vector2> many;
    for (int i = 0; i < 40; ++i) {
        // The negative angle runs the corners clockwise, the same winding as Rect.
        float a = -static_cast<float>(i) / 40.0f * 6.2831853f;
        many.push_back({std::cos(a), std::sin(a)});
    }
    EdgeStripInfo* circle = LoopOf(many);
    circle->recalcRaycastCache();
    EXPECT_EQ(circle->treeSlotCount, 41);
    circle->Recycle();

    // Only 0.005 high, so a single slot takes all three edges. The factor expected is 100, not the
    // 200 that 1 / 0.005 would give.
    EdgeStripInfo* flat = LoopOf({{0, 0}, {1, 0.005f}, {2, 0}});
    flat->recalcRaycastCache();
    EXPECT_EQ(flat->treeSlotCount, 1);
    EXPECT_FLOAT_EQ(flat->treeHeight1Per, 100.0f);
    EXPECT_EQ(flat->treeEdgeY[0].size(), 3u);
    flat->Recycle();
}

TEST(LoopRecords, HorizontalEdgeRayCache) {
    EdgePoints* edge = EdgePoints::New();
    edge->targetAligned_P0 = {1, 3};
    edge->targetAligned_P1 = {5, 3};
    edge->calcRaycache();
    // A level edge has no height to invert, so the cache holds 1 and the lookup at its own height
    // gives the start point's x.
    EXPECT_EQ(edge->cacheInverseHeight, 1.0f);
    EXPECT_EQ(edge->GetX4Y(3), 1.0f);
    edge->targetAligned_P1 = {3, 1};
    // The cache has to be rebuilt after an end point moves. At y = 2 the edge from (1, 3) to (3,
    // 1) is half way, so x is 2.
    edge->calcRaycache();
    EXPECT_FLOAT_EQ(edge->GetX4Y(2), 2.0f);
    edge->Recycle();
}

TEST(LoopRecords, FitRectangleOrigoToUpRight) {
    // The loop is 4 by 2 and the area 2 by 1, so both axes halve: (-3, 5) goes to (0, 0) and (1,
    // 7) to (2, 1). As the proportions match, this case does not tell uniform scaling from scaling
    // each axis by itself.
    EdgeStripInfo* loop = LoopOf(Rect(-3, 5, 1, 7));
    loop->FitToCenteredArea(RegionFitMode::FitRectangle_OrigoToUpRight, {2, 1});
    std::vector<Vector2> expected = Rect(0, 0, 2, 1);
    EXPECT_EQ(PointsOf(*loop), expected);
    // End points follow the moved start points.
    for (int k = 0; k < 4; ++k) {
        // For the last edge the index wraps to corner 0, so the loop must still be closed.
        EXPECT_EQ(loop->edgeStrip_recycled[k]->targetAligned_P1, expected[(k + 1) % 4]);
    }
    loop->Recycle();
}

}  // namespace
