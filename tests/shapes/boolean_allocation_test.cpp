// Once the pools and scratch lists are warm, merging and drilling UI-sized loops allocates
// nothing.
#include <gtest/gtest.h>

#include <cmath>

#include "shapes/looptools/edge_tools.h"
#include "tests/shapes/loop_test_support.h"
#include "tests/support/allocation_counter.h"

namespace {

using namespace shapes_test;
using QORMaths::QORLoopTools::BooleanMode;
using QORMaths::QORLoopTools::EdgeTools;
using QORMaths::QORLoopTools::GroupList;
using QORMaths::QORLoopTools::LoopList;
using QORMaths::QORLoopTools::OOBB_2D_Thin;

std::vector<Vector2> Circle(Vector2 centre, float radius, int count) {
    std::vector<Vector2> points;
    for (int i = 0; i < count; ++i) {
        float a = -static_cast<float>(i) / static_cast<float>(count) * 6.2831853f + 0.1f;
        points.push_back(centre + Vector2(std::cos(a), std::sin(a)) * radius);
    }
    return points;
}

TEST(BooleanAllocation, WarmMergeAndDrillAllocateNothing) {
    EdgePoints::Warmup(2000);
    EdgeStripInfo::Warmup(100);
    LoopIntersection::Warmup(100);
    // A button outline with two round cut-outs, as a UI cut-out would have.
    // Drilling leaves its targets counter-clockwise, so the union gets a panel of its own.
    auto panel = GroupOf({Rect(0, 0, 120, 40)});
    auto drilledPanel = GroupOf({Rect(0, 0, 120, 40)});
    auto holes = GroupOf({Circle({20, 20}, 25, 24), Circle({100, 20}, 25, 24)});
    auto badge = GroupOf({Circle({60, 40}, 10, 16)});
    LoopList output;
    OOBB_2D_Thin box;
    auto runBoth = [&] {
        ASSERT_TRUE(EdgeTools::MergeAll({panel.get(), badge.get()}, output, box));
        EXPECT_EQ(output.size(), 1u);
        RecycleAll(output);
        LoopList targets = drilledPanel->myStrips;
        GroupList drillers = {holes.get()};
        // The target list is the caller's: built before the measured part.
        ASSERT_TRUE(EdgeTools::MergeDualListWithMode(BooleanMode::Drill, targets, &drillers, output, box));
        // The middle piece and the four corners the round cut-outs leave.
        EXPECT_EQ(output.size(), 5u);
        RecycleAll(output);
    };
    // The pools hand records out first-in first-out, so every record in rotation must have
    // served once before its lists have their working sizes.
    for (int i = 0; i < 100; ++i) runBoth();
    output.reserve(10);
    LoopList targets;
    targets.reserve(10);
    GroupList drillers = {holes.get()};
    GroupList united = {panel.get(), badge.get()};
    PoolCounts before;
    {
        helixor::testing::AllocationScope scope;
        ASSERT_TRUE(EdgeTools::MergeAll(united, output, box));
        RecycleAll(output);
        targets.assign(drilledPanel->myStrips.begin(), drilledPanel->myStrips.end());
        ASSERT_TRUE(EdgeTools::MergeDualListWithMode(BooleanMode::Drill, targets, &drillers, output, box));
        RecycleAll(output);
        EXPECT_EQ(scope.Count(), 0u);
    }
    EXPECT_EQ(PoolCounts(), before);
    panel->RecycleGroupData();
    drilledPanel->RecycleGroupData();
    holes->RecycleGroupData();
    badge->RecycleGroupData();
}

}  // namespace
