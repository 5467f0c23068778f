// Strip groups: building from points, placement by matrices, change detection.
#include <gtest/gtest.h>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/scene/game_object.h"
#include "shapes/shape_log.h"
#include "tests/shapes/loop_test_support.h"

namespace {

using namespace shapes_test;
using engine::Matrix4x4;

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

TEST(StripGroupTransform, WithoutTransformsThePointsStayWhereTheyAre) {
    StripGroupTransform group;
    group.InitFromPoints(Rect(0, 0, 2, 1));
    group.UpdateNewMatrices(nullptr, nullptr);
    group.PrecalcNewEdgeTransforms();
    EXPECT_EQ(PointsOf(*group.myStrips[0]), Rect(0, 0, 2, 1));
    EXPECT_EQ(group.FullOOBB().Max, Vector2(2, 1));
    group.RecycleGroupData();
}

TEST(StripGroupTransform, PlacesLoopsIntoTheTargetSpaceOnceAfterAChange) {
    StripGroupTransform group;
    group.InitFromPoints(Rect(0, 0, 2, 1));
    Matrix4x4 my = Matrix4x4::Translate({10, 0, 0});
    Matrix4x4 target = Matrix4x4::Translate({0, 5, 0});
    group.UpdateNewMatrices(&my, &target);
    group.PrecalcNewEdgeTransforms();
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
    EXPECT_EQ(group.myStrips[0]->edgeStrip_recycled[1]->targetAligned_P0, Vector2(0.5f, 1));
    group.RecycleGroupData();
}

}  // namespace

namespace {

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
    auto previous = QORMaths::QORShape::ShapeLog::SetSink([](std::string_view) {});
    group.UpdateNewMatrices(nullptr, Matrix4x4::identity(), &targetObject->transform());
    QORMaths::QORShape::ShapeLog::SetSink(previous);
    EXPECT_FALSE(group.isMatricesChanged);
    group.RecycleGroupData();
}

}  // namespace
