// Union, subtraction and intersection of loops: the worked examples, nesting, touching loops,
// output ownership and the pools' balance.
#include <gtest/gtest.h>

#include "shapes/looptools/edge_tools.h"
#include "tests/shapes/loop_test_support.h"

namespace {

using namespace shapes_test;
using QORMaths::QORLoopTools::BooleanMode;
using QORMaths::QORLoopTools::EdgeTools;
using QORMaths::QORLoopTools::GroupList;
using QORMaths::QORLoopTools::LoopList;
using QORMaths::QORLoopTools::OOBB_2D_Thin;

const std::vector<Vector2> kFirst = {{0, 0}, {0, 2}, {2, 2}, {2, 0}};
const std::vector<Vector2> kSecond = {{1, 1}, {1, 3}, {3, 3}, {3, 1}};

// Runs one operation on a target group and a second group; checks the pools come back level
// once the output is recycled.
struct Operation {
    LoopList output;
    OOBB_2D_Thin box;
    bool ok = false;

    Operation(BooleanMode mode, const std::vector<std::vector<Vector2>>& targets,
              const std::vector<std::vector<Vector2>>& others) {
        PoolCounts before;
        {
            auto targetGroup = GroupOf(targets);
            auto otherGroup = GroupOf(others);
            GroupList drillers = {otherGroup.get()};
            LoopList culled = targetGroup->myStrips;
            ok = EdgeTools::MergeDualListWithMode(mode, culled, &drillers, output, box);
            for (EdgeStripInfo* loop : output) {
                points.push_back(PointsOf(*loop));
                clockwise.push_back(loop->IsCWStrip());
                EXPECT_FALSE(loop->imOriginal);
            }
            RecycleAll(output);
            targetGroup->RecycleGroupData();
            otherGroup->RecycleGroupData();
        }
        EXPECT_EQ(PoolCounts(), before);
    }
    std::vector<std::vector<Vector2>> points;
    std::vector<bool> clockwise;
};

TEST(BooleanOperations, MergeAllOfTwoOverlappingSquares) {
    PoolCounts before;
    auto a = GroupOf({kFirst});
    auto b = GroupOf({kSecond});
    LoopList output;
    OOBB_2D_Thin box;
    ASSERT_TRUE(EdgeTools::MergeAll({a.get(), b.get()}, output, box));
    ASSERT_EQ(output.size(), 1u);
    std::vector<Vector2> expected = {{1, 2}, {1, 3}, {3, 3}, {3, 1}, {2, 1}, {2, 0}, {0, 0}, {0, 2}};
    EXPECT_EQ(PointsOf(*output[0]), expected);
    EXPECT_TRUE(output[0]->IsCWStrip());
    EXPECT_EQ(box.Min, Vector2(0, 0));
    EXPECT_EQ(box.Max, Vector2(3, 3));
    // The groups' own loops are untouched by ownership: still theirs, still marked.
    EXPECT_TRUE(a->myStrips[0]->imOriginal);
    RecycleAll(output);
    a->RecycleGroupData();
    b->RecycleGroupData();
    EXPECT_EQ(PoolCounts(), before);
}

TEST(BooleanOperations, MergeAllWithASquareInsideGivesACopyOfTheOuter) {
    auto a = GroupOf({kFirst});
    auto b = GroupOf({Rect(0.5f, 0.5f, 1.5f, 1.5f)});
    LoopList output;
    OOBB_2D_Thin box;
    ASSERT_TRUE(EdgeTools::MergeAll({a.get(), b.get()}, output, box));
    ASSERT_EQ(output.size(), 1u);
    EXPECT_NE(output[0], a->myStrips[0]);
    EXPECT_EQ(PointsOf(*output[0]), kFirst);
    RecycleAll(output);
    a->RecycleGroupData();
    b->RecycleGroupData();
}

TEST(BooleanOperations, MergeAllOfEmptyGroupsClearsTheOutput) {
    StripGroupTransform empty;
    LoopList output = {nullptr};
    OOBB_2D_Thin box;
    box.Init(Vector2(5, 5));
    EXPECT_TRUE(EdgeTools::MergeAll({&empty}, output, box));
    EXPECT_TRUE(output.empty());
    EXPECT_EQ(box.Min, Vector2());
    EXPECT_EQ(box.Max, Vector2());
    EXPECT_EQ(EdgeTools::CalcFullOOBB({}).Max, Vector2());
}

TEST(BooleanOperations, DrillGivesTheL) {
    Operation drill(BooleanMode::Drill, {kFirst}, {kSecond});
    ASSERT_TRUE(drill.ok);
    ASSERT_EQ(drill.points.size(), 1u);
    std::vector<Vector2> expected = {{2, 0}, {0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}};
    EXPECT_EQ(drill.points[0], expected);
    EXPECT_TRUE(drill.clockwise[0]);
}

TEST(BooleanOperations, DrillWithASquareInsideMakesNoHole) {
    Operation drill(BooleanMode::Drill, {kFirst}, {Rect(0.5f, 0.5f, 1.5f, 1.5f)});
    ASSERT_EQ(drill.points.size(), 1u);
    EXPECT_EQ(drill.points[0], kFirst);
    EXPECT_TRUE(drill.clockwise[0]);
}

TEST(BooleanOperations, DrillByABarCutsTheRectangleInTwo) {
    Operation drill(BooleanMode::Drill, {Rect(0, 0, 4, 2)}, {Rect(1.5f, -1, 2.5f, 3)});
    ASSERT_EQ(drill.points.size(), 2u);
    double areas = 0;
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(drill.clockwise[i]);
        areas += ShoelaceArea(drill.points[i]);
        EXPECT_NEAR(ShoelaceArea(drill.points[i]), -3.0, 1e-5);
    }
    EXPECT_NEAR(areas, -6.0, 1e-5);
}

TEST(BooleanOperations, DrillByTwoBarsCutsTheRectangleInThree) {
    Operation drill(BooleanMode::Drill, {Rect(0, 0, 5, 2)}, {Rect(1, -1, 2, 3), Rect(3, -1, 4, 3)});
    ASSERT_EQ(drill.points.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(drill.clockwise[i]);
        EXPECT_NEAR(ShoelaceArea(drill.points[i]), -2.0, 1e-5);
    }
}

TEST(BooleanOperations, TargetWhollyInsideADrillerIsCutAway) {
    Operation drill(BooleanMode::Drill, {Rect(1, 1, 2, 2)}, {Rect(0, 0, 3, 3)});
    EXPECT_TRUE(drill.ok);
    EXPECT_TRUE(drill.points.empty());
}

TEST(BooleanOperations, CommonOfTwoSquares) {
    Operation common(BooleanMode::Common, {kFirst}, {kSecond});
    ASSERT_EQ(common.points.size(), 1u);
    std::vector<Vector2> expected = {{2, 1}, {2, 2}, {1, 2}, {1, 1}};
    EXPECT_EQ(common.points[0], expected);
    EXPECT_FALSE(common.clockwise[0]);
}

TEST(BooleanOperations, CommonOfNestedSquaresIsTheInnerOne) {
    for (bool innerIsTarget : {false, true}) {
        std::vector<Vector2> inner = Rect(0.5f, 0.5f, 1.5f, 1.5f);
        Operation common(BooleanMode::Common, {innerIsTarget ? inner : kFirst},
                         {innerIsTarget ? kFirst : inner});
        ASSERT_EQ(common.points.size(), 1u) << innerIsTarget;
        EXPECT_FALSE(common.clockwise[0]);
        EXPECT_NEAR(ShoelaceArea(common.points[0]), 1.0, 1e-6);
    }
}

TEST(BooleanOperations, UnionOfSquaresTouchingSideBySideKeepsBothAreas) {
    // The touching pair has no clean crossing: the kernel nudges one square by (0.001, 0.001).
    // Nudged into the other, the two merge; nudged away, the nudged one is kept on its own.
    // Either way the union holds both areas (less the nudge's sliver).
    for (bool leftFirst : {true, false}) {
        PoolCounts before;
        auto a = GroupOf({Rect(0, 0, 1, 1)});
        auto b = GroupOf({Rect(1, 0, 2, 1)});
        LoopList output;
        OOBB_2D_Thin box;
        GroupList groups = leftFirst ? GroupList{a.get(), b.get()} : GroupList{b.get(), a.get()};
        ASSERT_TRUE(EdgeTools::MergeAll(groups, output, box));
        double area = 0;
        for (EdgeStripInfo* loop : output) area += ShoelaceArea(PointsOf(*loop));
        EXPECT_NEAR(area, -2.0, 0.002) << leftFirst;
        RecycleAll(output);
        a->RecycleGroupData();
        b->RecycleGroupData();
        EXPECT_EQ(PoolCounts(), before);
    }
}

TEST(BooleanOperations, UnmarkedTargetsReachTheOutputThemselvesOrAreLeftToTheCaller) {
    PoolCounts before;
    // A running result (unmarked) merged with a group: the target itself may come back.
    LoopList targets = {LoopOf(kFirst)};
    auto other = GroupOf({kSecond});
    GroupList groups = {other.get()};
    LoopList output;
    OOBB_2D_Thin box;
    ASSERT_TRUE(EdgeTools::MergeDualListWithMode(BooleanMode::Merge, targets, &groups, output, box));
    ASSERT_EQ(output.size(), 1u);
    // The caller recycles every target that is not in the output, then the output.
    for (EdgeStripInfo* loop : targets) {
        if (std::find(output.begin(), output.end(), loop) == output.end()) loop->Recycle();
    }
    RecycleAll(output);
    other->RecycleGroupData();
    EXPECT_EQ(PoolCounts(), before);
}

TEST(BooleanOperations, UnionOfARingMadeOfTwoUShapes) {
    // Two U shapes that close into a ring: the union is the outer outline and, since holes are
    // not made, the inner outline as a counter-clockwise loop of its own.
    std::vector<Vector2> lower = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {3, 1}, {3, 2}, {4, 2}, {4, 0}};
    std::vector<Vector2> upper = {{-0.5f, 1.5f}, {-0.5f, 4}, {4.5f, 4}, {4.5f, 1.5f},
                                  {2.5f, 1.5f},  {2.5f, 3},  {1.5f, 3}, {1.5f, 1.5f}};
    auto a = GroupOf({lower});
    auto b = GroupOf({upper});
    LoopList output;
    OOBB_2D_Thin box;
    ASSERT_TRUE(EdgeTools::MergeAll({a.get(), b.get()}, output, box));
    double area = 0;
    int clockwise = 0;
    for (EdgeStripInfo* loop : output) {
        area += ShoelaceArea(PointsOf(*loop));
        clockwise += loop->IsCWStrip() ? 1 : 0;
    }
    EXPECT_EQ(output.size(), 2u);
    EXPECT_EQ(clockwise, 1);
    // The union covers 6 + 11 - 1 = 16; the outer outline holds it and the 2.5 of the hole,
    // whose loop counts positive.
    EXPECT_NEAR(area, -16.0, 1e-4);
    RecycleAll(output);
    a->RecycleGroupData();
    b->RecycleGroupData();
}

}  // namespace
