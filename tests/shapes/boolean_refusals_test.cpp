// Inputs the booleans do not take: loops without area are left out, loops that cross
// themselves (or hold a corner that is not a number) make the operation fail. Either way one
// log line names the caller's shape, and a failed operation hands back nothing, changes none
// of its inputs and returns every pooled record it made.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "shapes/looptools/edge_tools.h"
#include "tests/shapes/loop_test_support.h"
#include "tests/support/log_capture.h"

namespace {

using namespace shapes_test;
using QORMaths::QORLoopTools::BooleanMode;
using QORMaths::QORLoopTools::EdgeTools;
using QORMaths::QORLoopTools::GroupList;
using QORMaths::QORLoopTools::LoopList;
using QORMaths::QORLoopTools::OOBB_2D_Thin;

constexpr const char* kCaller = "wall_bars";

// Runs one operation with an unmarked target (as a shape group's running result is) and one
// group of other loops, capturing the log.
struct Attempt {
    std::vector<std::string> lines;
    bool ok = false;
    std::vector<std::vector<Vector2>> result;
    std::vector<Vector2> targetAfter;
    OOBB_2D_Thin box;

    Attempt(BooleanMode mode, const std::vector<Vector2>& target, const std::vector<Vector2>& other) {
        PoolCounts before;
        {
            helixor::testing::LogCapture log(engine::LogChannel::Shapes);
            LoopList targets = {LoopOf(target)};
            auto group = GroupOf({other});
            GroupList groups = {group.get()};
            LoopList output;
            box.Init(Vector2(7, 7));
            ok = EdgeTools::MergeDualListWithMode(mode, targets, &groups, output, box, kCaller);
            targetAfter = PointsOf(*targets[0]);
            for (EdgeStripInfo* loop : output) result.push_back(PointsOf(*loop));
            for (EdgeStripInfo* loop : targets) {
                if (std::find(output.begin(), output.end(), loop) == output.end()) loop->Recycle();
            }
            RecycleAll(output);
            group->RecycleGroupData();
            lines = log.Lines();
        }
        EXPECT_EQ(PoolCounts(), before);
    }
    double Area() const {
        double area = 0.0;
        for (const auto& loop : result) area += std::fabs(ShoelaceArea(loop));
        return area;
    }
};

bool Mentions(const std::string& line, const char* what) {
    return line.find(kCaller) != std::string::npos && line.find(what) != std::string::npos;
}

TEST(BooleanRefusals, ALoopWithoutAreaIsLeftOutWithALineNamingTheCaller) {
    const std::vector<Vector2> square = Rect(0, 0, 4, 4);
    struct Case {
        const char* name;
        BooleanMode mode;
        std::vector<Vector2> target;
        std::vector<Vector2> other;
        double area;
    };
    const std::vector<Vector2> line = {{1, 1}, {2, 2}, {3, 3}};
    const std::vector<Vector2> point = {{2, 2}, {2, 2}, {2, 2}, {2, 2}};
    std::vector<Case> cases = {
        {"a line in a union", BooleanMode::Merge, square, line, 16.0},
        {"a point in a union", BooleanMode::Merge, square, point, 16.0},
        {"a line cut out", BooleanMode::Drill, square, line, 16.0},
        {"a line intersected", BooleanMode::Common, square, line, 0.0},
        {"a line as the target", BooleanMode::Drill, line, square, 0.0},
        // Along the square's own edge, back and forth.
        {"a slit on the border", BooleanMode::Merge, square, {{0, 0}, {0, 4}, {0, 2}}, 16.0},
    };
    for (const Case& c : cases) {
        Attempt run(c.mode, c.target, c.other);
        EXPECT_TRUE(run.ok) << c.name;
        EXPECT_NEAR(run.Area(), c.area, 1e-6) << c.name;
        ASSERT_EQ(run.lines.size(), 1u) << c.name;
        EXPECT_TRUE(Mentions(run.lines[0], "no area")) << c.name << ": " << run.lines[0];
    }
}

TEST(BooleanRefusals, ALoopCrossingItselfFailsTheOperationAndChangesNothing) {
    const std::vector<Vector2> square = Rect(0, 0, 4, 4);
    // A bow tie has no signed area at all, yet it is no flat loop: it crosses itself.
    const std::vector<Vector2> bowTie = {{0, 0}, {2, 2}, {2, 0}, {0, 2}};
    const std::vector<Vector2> figureEight = {{1, -1}, {1, 5},  {3, 5}, {3, 3},
                                              {-1, 3}, {-1, 1}, {3, 1}, {3, -1}};
    const std::vector<Vector2> spike = {{1, 1}, {1, 3}, {3, 3}, {2, 3}, {3, 3}, {3, 1}};
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Vector2> notANumber = {{1, 1}, {1, nan}, {3, 3}};
    struct Case {
        const char* name;
        std::vector<Vector2> target;
        std::vector<Vector2> other;
        const char* line;
    };
    std::vector<Case> cases = {
        {"a bow tie driller", square, bowTie, "crosses or overlaps itself"},
        {"a bow tie target", bowTie, square, "crosses or overlaps itself"},
        {"a figure eight", square, figureEight, "crosses or overlaps itself"},
        {"a spike", spike, square, "crosses or overlaps itself"},
        {"a corner that is not a number", square, notANumber, "not a number"},
    };
    for (const Case& c : cases) {
        for (BooleanMode mode : {BooleanMode::Merge, BooleanMode::Drill, BooleanMode::Common}) {
            Attempt run(mode, c.target, c.other);
            EXPECT_FALSE(run.ok) << c.name;
            EXPECT_TRUE(run.result.empty()) << c.name;
            EXPECT_EQ(run.box.Max, Vector2()) << c.name;
            // The caller's loop is as it was, winding included.
            EXPECT_EQ(run.targetAfter, c.target) << c.name;
            ASSERT_EQ(run.lines.size(), 1u) << c.name;
            EXPECT_TRUE(Mentions(run.lines[0], c.line)) << c.name << ": " << run.lines[0];
        }
    }
}

TEST(BooleanRefusals, ASucceedingOperationLeavesItsInputsAsTheyWere) {
    // A subtraction walks its target counter-clockwise and an intersection both loops, but
    // neither turns the caller's loops round.
    for (BooleanMode mode : {BooleanMode::Merge, BooleanMode::Drill, BooleanMode::Common}) {
        Attempt run(mode, Rect(0, 0, 2, 2), Rect(1, 1, 3, 3));
        EXPECT_TRUE(run.ok);
        EXPECT_TRUE(run.lines.empty());
        EXPECT_EQ(run.targetAfter, Rect(0, 0, 2, 2)) << static_cast<int>(mode);
    }
}

}  // namespace
