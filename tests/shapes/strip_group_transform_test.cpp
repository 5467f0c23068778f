// Strip groups: building from points, placement by matrices, change detection.
#include <gtest/gtest.h>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/scene/game_object.h"
#include "shapes/looptools/edge_tools.h"
#include "tests/shapes/loop_test_support.h"
#include "tests/support/log_capture.h"

namespace {

using namespace shapes_test;
using engine::Matrix4x4;
using QORMaths::QORLoopTools::EdgeTools;
using QORMaths::QORLoopTools::LoopList;
using QORMaths::QORLoopTools::OOBB_2D_Thin;

// With y up, the points run right, down, left and up, which is clockwise. Each edge holds the
// index of its end point in i1, so the four edges end at 1, 2, 3 and, closing the loop, back at 0.
TEST(StripGroupTransform, FourPointsMakeOneClosedClockwiseLoop) {
    StripGroupTransform group;
    group.InitFromPoints({{-1, 1}, {1, 1}, {1, -1}, {-1, -1}});
    ASSERT_EQ(group.myStrips.size(), 1u);
    EdgeStripInfo* loop = group.myStrips[0];
    EXPECT_TRUE(loop->imOriginal);
    EXPECT_TRUE(loop->Validate());
    EXPECT_TRUE(loop->IsCWStrip());
    std::vector<int> ends;
    for (EdgePoints* edge : loop->edgeStrip_recycled) ends.push_back(edge->i1);
    EXPECT_EQ(ends, (std::vector<int>{1, 2, 3, 0}));
    group.RecycleGroupData();
}

// A null on both sides stands for no placement, yet PrecalcNewEdgeTransforms still has to run,
// since the checks below read the placed points and box. The box's Max is then the rectangle's own
// corner (2, 1).
TEST(StripGroupTransform, WithoutTransformsThePointsStayWhereTheyAre) {
    StripGroupTransform group;
    group.InitFromPoints(Rect(0, 0, 2, 1));
    group.UpdateNewMatrices(nullptr, nullptr);
    group.PrecalcNewEdgeTransforms();
    EXPECT_EQ(PointsOf(*group.myStrips[0]), Rect(0, 0, 2, 1));
    EXPECT_EQ(group.FullOOBB().Max, Vector2(2, 1));
    group.RecycleGroupData();
}

// Points go out through the group's own matrix and back through the inverse of the target's: (0,
// 0) becomes (0 + 10, 0 - 5) = (10, -5), and (2, 1) becomes (12, -4).
TEST(StripGroupTransform, PlacesLoopsIntoTheTargetSpaceOnceAfterAChange) {
    StripGroupTransform group;
    group.InitFromPoints(Rect(0, 0, 2, 1));
    Matrix4x4 my = Matrix4x4::Translate({10, 0, 0});
    Matrix4x4 target = Matrix4x4::Translate({0, 5, 0});
    group.UpdateNewMatrices(&my, &target);
    group.PrecalcNewEdgeTransforms();
    // The precalculation consumes the change flag, so the check after the second update can tell
    // whether that update raised it again.
    EXPECT_FALSE(group.isMatricesChanged);
    EXPECT_EQ(PointsOf(*group.myStrips[0]), Rect(10, -5, 12, -4));
    EXPECT_EQ(group.myStrips[0]->stripOOBB.Min(), Vector2(10, -5));
    // The same placement again changes nothing.
    group.UpdateNewMatrices(&my, &target);
    EXPECT_FALSE(group.isMatricesChanged);
    group.RecycleGroupData();
}

TEST(StripGroupTransform, AChangeOfAnyAffineEntryMarksTheGroupChanged) {
    StripGroupTransform group;
    group.InitFromPoints(Rect(0, 0, 2, 1));
    Matrix4x4 my = Matrix4x4::identity();
    group.UpdateNewMatrices(&my, nullptr);
    group.PrecalcNewEdgeTransforms();
    // Only entry (0, 1) differs (a shear, as a rotation changes it): still a change.
    my(0, 1) = 0.5f;
    group.UpdateNewMatrices(&my, nullptr);
    EXPECT_TRUE(group.isMatricesChanged);
    group.PrecalcNewEdgeTransforms();
    // The shear adds half of y to x. Edge 1 starts at the corner (0, 1), which therefore lands at
    // (0 + 0.5 * 1, 1) = (0.5, 1).
    EXPECT_EQ(group.myStrips[0]->edgeStrip_recycled[1]->targetAligned_P0, Vector2(0.5f, 1));
    group.RecycleGroupData();
}

}  // namespace

namespace {

// The same rule with scene transforms in place of matrices: (0, 0) goes to (0 + 4, 0 - 1) = (4,
// -1), and (1, 1) to (5, 0).
TEST(StripGroupTransform, PlacedByTransformsIntoTheTargetsSpace) {
    auto loopObject = engine::GameObject::Create("loop");
    auto targetObject = engine::GameObject::Create("target");
    loopObject->transform().SetLocalPosition({4, 0, 0});
    targetObject->transform().SetLocalPosition({0, 1, 0});
    StripGroupTransform group;
    group.InitFromPoints(Rect(0, 0, 1, 1));
    group.UpdateNewMatrices(&loopObject->transform(), &targetObject->transform());
    group.PrecalcNewEdgeTransforms();
    EXPECT_EQ(PointsOf(*group.myStrips[0]), Rect(4, -1, 5, 0));
    // Missing transforms leave the group as it was.
    {
        const helixor::testing::LogCapture quiet(engine::LogChannel::Shapes);
        group.UpdateNewMatrices(nullptr, Matrix4x4::identity(), &targetObject->transform());
    }
    // The flag was already cleared by the precalculation above, so false here means that the call
    // with a null transform did not raise it.
    EXPECT_FALSE(group.isMatricesChanged);
    group.RecycleGroupData();
}

TEST(StripGroupTransform, AnAppendedLoopStaysTheGroupsOwnThroughAThousandUnions) {
    // The appended square touches nothing, so the union hands it out untouched: as a copy, since
    // it is the group's own. Were it handed out itself, the caller and the group would both
    // return it to the pool, and the counts and areas would drift.
    StripGroupTransform group;
    group.InitFromPoints(Rect(0, 0, 2, 2));
    group.AppendFromPoints(Rect(5, 0, 6, 1));
    group.UpdateNewMatrices(nullptr, nullptr);
    group.PrecalcNewEdgeTransforms();
    ASSERT_EQ(group.myStrips.size(), 2u);
    EXPECT_TRUE(group.myStrips[1]->imOriginal);
    auto other = GroupOf({Rect(1, 1, 3, 3)});
    LoopList output;
    OOBB_2D_Thin box;
    // Taken once both groups are built, so their own loops belong to the baseline and only what a
    // union leaves behind would show as a difference.
    PoolCounts before;
    for (int i = 0; i < 1000; ++i) {
        ASSERT_TRUE(EdgeTools::MergeAll({&group, other.get()}, output, box)) << i;
        double area = 0.0;
        for (EdgeStripInfo* loop : output) {
            EXPECT_NE(loop, group.myStrips[1]);
            area += ShoelaceArea(PointsOf(*loop));
        }
        // The squares of area 4 overlap in the 1 by 1 square from (1, 1) to (2, 2), and the loop
        // standing apart adds 1, which gives 8. The sign is negative because the loops run
        // clockwise.
        ASSERT_NEAR(area, -(4.0 + 4.0 - 1.0 + 1.0), 1e-9) << i;
        // The output goes back to the pool before the counts are compared, or its loops would
        // still be missing there.
        RecycleAll(output);
        ASSERT_EQ(PoolCounts(), before) << i;
    }
    group.RecycleGroupData();
    other->RecycleGroupData();
}

}  // namespace
