// Union, subtraction and intersection of loops: the worked examples, nesting, touching and
// shared edges, identical loops, targets with holes, long walks, output ownership and the
// pools' balance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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

// The loops' region: pieces count their area, holes take theirs away. Union and subtraction
// pieces are clockwise, intersection pieces counter-clockwise.
struct Region {
    int pieces = 0;
    int holes = 0;
    double area = 0.0;
    Region(BooleanMode mode, const Operation& op) {
        for (std::size_t i = 0; i < op.points.size(); ++i) {
            bool piece = op.clockwise[i] == (mode != BooleanMode::Common);
            double a = std::fabs(ShoelaceArea(op.points[i]));
            (piece ? pieces : holes) += 1;
            area += piece ? a : -a;
        }
    }
};

std::vector<Vector2> Reversed(std::vector<Vector2> loop) {
    std::reverse(loop.begin(), loop.end());
    return loop;
}

std::vector<Vector2> Heptagon(float radius) {
    std::vector<Vector2> points;
    for (int i = 0; i < 7; ++i) {
        double a = -2.0 * 3.14159265358979 * i / 7.0;
        points.push_back(
            {static_cast<float>(radius * std::cos(a)), static_cast<float>(radius * std::sin(a))});
    }
    return points;
}

TEST(BooleanOperations, TouchingSharedAndIdenticalLoopsGiveTheExactRegion) {
    const std::vector<Vector2> square = Rect(0, 0, 2, 2);
    const std::vector<Vector2> diamond = {{0, 1}, {1, 2}, {2, 1}, {1, 0}};
    // A quad standing on the heptagon's first edge, outside it.
    std::vector<Vector2> heptagon = Heptagon(2.0f);
    Vector2 p = heptagon[0], q = heptagon[1];
    Vector2 out = Vector2(-(q - p).y, (q - p).x) * 0.4f;
    std::vector<Vector2> quad = {p, p + out, q + out, q};
    double heptagonArea = std::fabs(ShoelaceArea(heptagon));
    double quadArea = std::fabs(ShoelaceArea(quad));
    struct Case {
        const char* name;
        BooleanMode mode;
        std::vector<Vector2> target;
        std::vector<Vector2> other;
        int pieces;
        double area;
    };
    std::vector<Case> cases = {
        {"squares sharing an edge merge", BooleanMode::Merge, Rect(0, 0, 1, 1), Rect(1, 0, 2, 1), 1, 2.0},
        {"a quad on a heptagon's edge merges", BooleanMode::Merge, heptagon, quad, 1,
         heptagonArea + quadArea},
        {"a quad on a heptagon's edge cuts nothing", BooleanMode::Drill, heptagon, quad, 1, heptagonArea},
        {"a quad on a heptagon's edge shares no area", BooleanMode::Common, heptagon, quad, 0, 0.0},
        {"squares meeting at a corner stay two", BooleanMode::Merge, Rect(0, 0, 1, 1), Rect(1, 1, 2, 2), 2,
         2.0},
        {"a corner on an edge from outside",
         BooleanMode::Merge,
         Rect(0, 0, 2, 2),
         {{3, 0}, {2, 1}, {3, 2}},
         2,
         5.0},
        {"identical squares unite to one", BooleanMode::Merge, square, square, 1, 4.0},
        {"identical squares intersect to one", BooleanMode::Common, square, square, 1, 4.0},
        {"identical squares subtract to nothing", BooleanMode::Drill, square, square, 0, 0.0},
        {"the same square walked the other way", BooleanMode::Common, square, Reversed(square), 1, 4.0},
        {"a diamond inscribed in a square is subtracted", BooleanMode::Drill, square, diamond, 4, 2.0},
        {"a diamond inscribed in a square unites to it", BooleanMode::Merge, square, diamond, 1, 4.0},
        {"a diamond inscribed in a square is their intersection", BooleanMode::Common, square, diamond, 1,
         2.0},
        {"a square inside sharing two sides is cut out", BooleanMode::Drill, square, Rect(0, 0, 1, 1), 1,
         3.0},
    };
    for (const Case& c : cases) {
        Operation op(c.mode, {c.target}, {c.other});
        ASSERT_TRUE(op.ok) << c.name;
        Region region(c.mode, op);
        EXPECT_EQ(region.pieces, c.pieces) << c.name;
        EXPECT_EQ(region.holes, 0) << c.name;
        EXPECT_NEAR(region.area, c.area, 1e-5) << c.name;
    }
}

TEST(BooleanOperations, IdenticalSquaresUniteToTheSquareItself) {
    Operation op(BooleanMode::Merge, {kFirst}, {kFirst});
    ASSERT_EQ(op.points.size(), 1u);
    EXPECT_EQ(op.points[0], kFirst);
}

TEST(BooleanOperations, TargetsWithHolesKeepTheirHolesInUnionsAndIntersections) {
    // A square with a square hole, as a union leaves it: the hole winds counter-clockwise.
    const std::vector<std::vector<Vector2>> ring = {Rect(0, 0, 10, 10), Reversed(Rect(3, 3, 7, 7))};
    struct Case {
        const char* name;
        BooleanMode mode;
        std::vector<Vector2> other;
        int pieces;
        int holes;
        double area;
    };
    std::vector<Case> cases = {
        {"a bar through the hole meets the ring twice", BooleanMode::Common, Rect(-1, 4, 11, 6), 2, 0, 12.0},
        {"a square around the hole keeps it", BooleanMode::Common, Rect(1, 1, 9, 9), 1, 1, 48.0},
        {"a square inside the hole is no part of the ring", BooleanMode::Common, Rect(4, 4, 5, 5), 0, 0, 0.0},
        {"an island in the hole", BooleanMode::Merge, Rect(4, 4, 5, 5), 2, 1, 85.0},
        {"a patch over the hole fills it", BooleanMode::Merge, Rect(2, 2, 8, 8), 1, 0, 100.0},
        {"a bar across the hole splits it", BooleanMode::Merge, Rect(-1, 4, 11, 6), 1, 2, 100.0 + 4.0 - 8.0},
        // A subtraction builds no holes: the ring's own hole is filled too.
        {"a notch in the rim", BooleanMode::Drill, Rect(-1, -1, 1, 1), 1, 0, 99.0},
    };
    for (const Case& c : cases) {
        Operation op(c.mode, ring, {c.other});
        ASSERT_TRUE(op.ok) << c.name;
        Region region(c.mode, op);
        EXPECT_EQ(region.pieces, c.pieces) << c.name;
        EXPECT_EQ(region.holes, c.holes) << c.name;
        EXPECT_NEAR(region.area, c.area, 1e-5) << c.name;
    }
}

TEST(BooleanOperations, AHoleTouchingTheOutlineAtACornerIsALoopOfItsOwn) {
    // The lower and the upper part of a square around a triangular hole whose corner (0, 2)
    // lies on the square's left side: the outline passes that corner once, the hole once, and
    // neither loop runs through it twice.
    std::vector<Vector2> lower = {{0, 0}, {0, 2}, {2, 1}, {2, 2}, {4, 2}, {4, 0}};
    std::vector<Vector2> upper = {{0, 2}, {0, 4}, {4, 4}, {4, 2}, {2, 2}, {2, 3}};
    for (bool lowerFirst : {true, false}) {
        Operation op(BooleanMode::Merge, {lowerFirst ? lower : upper}, {lowerFirst ? upper : lower});
        ASSERT_TRUE(op.ok);
        Region region(BooleanMode::Merge, op);
        EXPECT_EQ(region.pieces, 1);
        EXPECT_EQ(region.holes, 1);
        EXPECT_NEAR(region.area, 16.0 - 2.0, 1e-6);
        for (const auto& loop : op.points) {
            int atCorner = static_cast<int>(std::count(loop.begin(), loop.end(), Vector2(0, 2)));
            EXPECT_LE(atCorner, 1);
        }
    }
}

TEST(BooleanOperations, ASubtractionKeepsANotchThatMeetsTheOutlineAtAPoint) {
    // A triangle inside the square touching its left side at (0, 2): the notch is reached
    // from outside through that point, so it is no hole to fill. The one loop passes the point
    // twice without crossing itself there.
    Operation op(BooleanMode::Drill, {Rect(0, 0, 4, 4)}, {{{0, 2}, {2, 3}, {2, 1}}});
    ASSERT_TRUE(op.ok);
    ASSERT_EQ(op.points.size(), 1u);
    EXPECT_TRUE(op.clockwise[0]);
    EXPECT_NEAR(std::fabs(ShoelaceArea(op.points[0])), 16.0 - 2.0, 1e-6);
    EXPECT_EQ(std::count(op.points[0].begin(), op.points[0].end(), Vector2(0, 2)), 2);
    // Just inside the side, the triangle is a hole, and a subtraction builds none.
    Operation inside(BooleanMode::Drill, {Rect(0, 0, 4, 4)}, {{{0.5f, 2}, {2, 3}, {2, 1}}});
    ASSERT_TRUE(inside.ok);
    ASSERT_EQ(inside.points.size(), 1u);
    EXPECT_EQ(inside.points[0], Rect(0, 0, 4, 4));
}

TEST(BooleanOperations, ASliverNarrowerThanAFloatStepLeavesNoSpike) {
    // Two rectangles sharing an edge, every corner moved by a few float steps: the shared
    // edges cross at a tiny angle, and the sliver between them rounds to a spike of no width.
    const std::vector<Vector2> lower = {{3.57627869e-07f, 2},
                                        {-1.1920929e-07f, 4.99999952f},
                                        {2.00000072f, 4.99999905f},
                                        {2.00000048f, 1.99999928f}};
    const std::vector<Vector2> upper = {{1.1920929e-07f, 4.99999952f},
                                        {1.1920929e-07f, 6.99999905f},
                                        {2, 6.99999857f},
                                        {1.99999976f, 4.99999905f}};
    Operation op(BooleanMode::Merge, {lower}, {upper});
    ASSERT_TRUE(op.ok);
    ASSERT_EQ(op.points.size(), 1u);
    EXPECT_NEAR(std::fabs(ShoelaceArea(op.points[0])),
                std::fabs(ShoelaceArea(lower)) + std::fabs(ShoelaceArea(upper)), 1e-5);
}

TEST(BooleanOperations, LongWalksAndManyCrossingsAreFollowedToTheEnd) {
    // A 1000-corner circle with a small square across its rim: the walk along the circle
    // passes almost all of its edges between the two crossings.
    std::vector<Vector2> circle;
    for (int i = 0; i < 1000; ++i) {
        double a = 0.3 - 2.0 * 3.14159265358979 * i / 1000.0;
        circle.push_back({static_cast<float>(10.0 * std::cos(a)), static_cast<float>(10.0 * std::sin(a))});
    }
    Operation small(BooleanMode::Merge, {circle}, {Rect(9.8f, -0.2f, 10.2f, 0.2f)});
    ASSERT_TRUE(small.ok);
    ASSERT_EQ(small.points.size(), 1u);
    EXPECT_GT(small.points[0].size(), 990u);
    double circleArea = std::fabs(ShoelaceArea(circle));
    EXPECT_GT(std::fabs(ShoelaceArea(small.points[0])), circleArea);
    EXPECT_LT(std::fabs(ShoelaceArea(small.points[0])), circleArea + 0.16);

    // A comb of 60 teeth under a bar across them all: 120 crossings.
    std::vector<Vector2> comb = {{0, 0}};
    for (int i = 0; i < 60; ++i) {
        float x = static_cast<float>(i);
        comb.insert(comb.end(), {{x, 4}, {x + 0.5f, 4}});
        if (i + 1 < 60) comb.insert(comb.end(), {{x + 0.5f, 1}, {x + 1, 1}});
    }
    comb.push_back({59.5f, 0});
    std::vector<Vector2> bar = Rect(-1, 2, 61, 3);
    double combArea = 59.5 + 60 * 1.5;
    Operation unite(BooleanMode::Merge, {comb}, {bar});
    ASSERT_TRUE(unite.ok);
    EXPECT_NEAR(Region(BooleanMode::Merge, unite).area, combArea + 62 - 30, 1e-4);
    Operation cut(BooleanMode::Drill, {comb}, {bar});
    ASSERT_TRUE(cut.ok);
    Region cutRegion(BooleanMode::Drill, cut);
    EXPECT_EQ(cutRegion.pieces, 61);  // the base with the teeth's stumps, and 60 tips
    EXPECT_NEAR(cutRegion.area, combArea - 30, 1e-4);
}

}  // namespace
