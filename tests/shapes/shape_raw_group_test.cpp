// Shape groups: the queue over the hierarchy, boolean steps, final placement, failures.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "shapes/shape_raw.h"
#include "shapes/shape_raw_group.h"
#include "tests/shapes/loop_test_support.h"
#include "tests/support/log_capture.h"

namespace {

using namespace shapes_test;
using QORMaths::QORLoopTools::BooleanMode;
using QORMaths::QORShape::ShapeNode;
using QORMaths::QORShape::ShapeRaw;
using QORMaths::QORShape::ShapeRawGroup;

// A group object with shape children built in code.
struct GroupFixture {
    ShapeNode root;
    // Nodes and shapes live on the heap because they point at each other and parents keep raw
    // child pointers; growing these vectors must not move them. The group points at root in the
    // same way, so the fixture itself has to stay where it is.
    std::vector<std::unique_ptr<ShapeNode>> nodes;
    std::vector<std::unique_ptr<ShapeRaw>> shapes;
    ShapeRawGroup group;

    GroupFixture() {
        root.name = "group";
        group.node = &root;
    }
    // Links node and shape in both directions and hangs the node under its parent. The position is
    // in world space, not relative to the parent, because localToWorld is set directly.
    ShapeRaw& Add(ShapeNode& parent, const std::string& name, BooleanMode mode, Vector2 scale, Vector2 at) {
        auto node = std::make_unique<ShapeNode>();
        auto shape = std::make_unique<ShapeRaw>();
        node->name = name;
        node->localToWorld = engine::Matrix4x4::Translate({at.x, at.y, 0});
        node->shape = shape.get();
        shape->node = node.get();
        shape->blending = mode;
        shape->preScale = scale;
        // The raw pointer is taken before ownership moves into the vector; after the move the
        // local variable is empty.
        parent.children.push_back(node.get());
        nodes.push_back(std::move(node));
        shapes.push_back(std::move(shape));
        return *shapes.back();
    }
    ShapeRaw& Add(const std::string& name, BooleanMode mode, Vector2 scale = {1, 1}, Vector2 at = {}) {
        return Add(root, name, mode, scale, at);
    }
    // The sum is signed: clockwise loops count as negative, so a plain square of side 2 gives -4.
    double Area() {
        double area = 0;
        for (EdgeStripInfo* loop : group.GetCurrentStrip_LastResult()) area += ShoelaceArea(PointsOf(*loop));
        return area;
    }
};

TEST(ShapeRawGroup, OneCircleGivesTheCircleInGroupSpace) {
    GroupFixture f;
    f.root.localToWorld = engine::Matrix4x4::Translate({3, 0, 0});
    f.root.localPosition = {3, 0, 0};
    ShapeRaw& circle = f.Add("circle", BooleanMode::Merge, {1, 1}, {3, 1});
    circle.subdivision = 12;
    ASSERT_TRUE(f.group.CreateBooleans());
    auto& loops = f.group.GetCurrentStrip_LastResult();
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_TRUE(loops[0]->IsCWStrip());
    EXPECT_EQ(loops[0]->Count(), 12);
    // The circle sits at x = 3 in the world and so does the group, so in group space its centre is
    // 3 - 3 = 0.
    EXPECT_NEAR(loops[0]->stripOOBB.Center().x, 0.0f, 1e-5f);
    EXPECT_NEAR(loops[0]->stripOOBB.Center().y, 1.0f, 1e-5f);
}

TEST(ShapeRawGroup, ASquareWithADrilledNotch) {
    GroupFixture f;
    f.Add("square", BooleanMode::Merge, {1.41421356f, 1.41421356f});         // side 2
    f.Add("notch", BooleanMode::Drill, {0.70710678f, 0.70710678f}, {1, 1});  // side 1 on the corner
    ASSERT_TRUE(f.group.CreateBooleans());
    ASSERT_EQ(f.group.GetCurrentStrip_LastResult().size(), 1u);
    EXPECT_TRUE(f.group.GetCurrentStrip_LastResult()[0]->IsCWStrip());
    // The notch reaches from 0.5 to 1.5 on both axes, so only its quarter of 0.5 x 0.5 = 0.25 lies
    // inside the square. That leaves 3.75, negative for a clockwise loop.
    EXPECT_NEAR(f.Area(), -(4.0 - 0.25), 1e-4);
}

TEST(ShapeRawGroup, AFirstDrillGivesNothingAndTheBuildReportsIt) {
    GroupFixture f;
    f.Add("lonely drill", BooleanMode::Drill);
    std::vector<std::string> lines;
    {
        helixor::testing::LogCapture log(engine::LogChannel::Shapes);
        EXPECT_FALSE(f.group.CreateBooleans());
        // Copied inside the block, since the capture ends with it and the checks come later.
        lines = log.Lines();
    }
    EXPECT_TRUE(f.group.GetCurrentStrip_LastResult().empty());
    ASSERT_EQ(lines.size(), 1u);
    // The message names the group's node in quotes, so a failed build can be traced to its object.
    EXPECT_NE(lines[0].find("\"group\""), std::string::npos);
}

TEST(ShapeRawGroup, AGroupWithoutShapesOrObjectBuildsNothingWithoutCrashing) {
    ShapeRawGroup unplaced;
    const helixor::testing::LogCapture quiet(engine::LogChannel::Shapes);
    // This group has no node at all, while the next one has a node without children; both must
    // return false.
    EXPECT_FALSE(unplaced.CreateBooleans());
    GroupFixture empty;
    EXPECT_FALSE(empty.group.CreateBooleans());
}

TEST(ShapeRawGroup, InactiveObjectsHideTheirSubtreeDisabledShapesOnlyThemselves) {
    GroupFixture f;
    ShapeRaw& parent = f.Add("parent", BooleanMode::Merge, {1, 1}, {0, 0});
    // Fetched before the child is added, as back() would then give the child. The reference stays
    // valid because the vector holds pointers.
    ShapeNode& parentNode = *f.nodes.back();
    f.Add(parentNode, "child", BooleanMode::Merge, {1, 1}, {10, 0});
    ASSERT_TRUE(f.group.CreateBooleans());
    // The child stands 10 units away, so merging cannot join the two shapes and each keeps its own
    // loop.
    EXPECT_EQ(f.group.GetCurrentStrip_LastResult().size(), 2u);
    parent.enabled = false;
    ASSERT_TRUE(f.group.CreateBooleans());
    // Disabling the shape leaves its node active, so the walk still reaches the child.
    EXPECT_EQ(f.group.GetCurrentStrip_LastResult().size(), 1u);
    // Enabled again so that the inactive node is the only reason for the failure below.
    parent.enabled = true;
    parentNode.activeSelf = false;
    const helixor::testing::LogCapture quiet(engine::LogChannel::Shapes);
    EXPECT_FALSE(f.group.CreateBooleans());
}

TEST(ShapeRawGroup, FinalAngleTurnsClockwiseAboutTheGroupPosition) {
    GroupFixture f;
    f.root.localPosition = {0, 0, 0};
    f.Add("bar", BooleanMode::Merge, {0.70710678f, 2.1213203f}, {0, 0});  // 1 wide, 3 high
    f.group.finalAngle = 90;
    ASSERT_TRUE(f.group.CreateBooleans());
    const auto& box = f.group.GetCurrentStrip_LastResult()[0]->stripOOBB;
    // The quarter turn swaps width and height, which also shows that the box is recomputed after
    // the final placement.
    EXPECT_NEAR(box.Width(), 3.0f, 1e-5f);
    EXPECT_NEAR(box.Height(), 1.0f, 1e-5f);
}

TEST(ShapeRawGroup, BatchingKey) {
    ShapeRawGroup group;
    group.falloff = 1;
    group.extrudeMode = ShapeRawGroup::ExtrudeDetailMode::New_Loop_On_Each_Weld_3D;
    group.color = 2;
    // Pins the exact number made from the three fields above, so changing how they are combined
    // breaks this test.
    EXPECT_EQ(group.GetIdentifier(), 771);
}

TEST(ShapeRawGroup, RebuildsReturnEveryRecordToItsPool) {
    GroupFixture f;
    f.Add("square", BooleanMode::Merge, {1.41421356f, 1.41421356f});
    f.Add("notch", BooleanMode::Drill, {0.70710678f, 0.70710678f}, {1, 1});
    ASSERT_TRUE(f.group.CreateBooleans());
    // The baseline is taken after the first build because the group keeps its last result. Each
    // rebuild must give back the previous loops and all intermediate records, or the counts would
    // grow.
    PoolCounts afterFirst;
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(f.group.CreateBooleans());
    EXPECT_EQ(PoolCounts(), afterFirst);
}

}  // namespace

namespace {

TEST(ShapeRawGroup, TheFinalVertexMergeKeepsThreePoints) {
    GroupFixture f;
    // A square of side 0.0005: every point is within the merge distance (1e-3) of the next.
    f.Add("speck", BooleanMode::Merge, {0.00035355f, 0.00035355f});
    ASSERT_TRUE(f.group.CreateBooleans());
    ASSERT_EQ(f.group.GetCurrentStrip_LastResult().size(), 1u);
    // Even the diagonal, about 0.0007, is below the merge distance, so only the lower limit keeps
    // a loop here. It is three points in the group's final merge, against four in the modifier's
    // mergePoints.
    EXPECT_EQ(f.group.GetCurrentStrip_LastResult()[0]->Count(), 3);
    EXPECT_TRUE(f.group.GetCurrentStrip_LastResult()[0]->Validate());
}

TEST(ShapeRawGroup, AFlatResultIsNotSqueezedIntoNaN) {
    // All points lie on y = 0, so the box has no height and scaling by a share of that height
    // would mean dividing by zero.
    std::vector<EdgeStripInfo*> strips = {LoopOf({{0, 0}, {1, 0}, {2, 0}, {3, 0}})};
    QORMaths::QORShape::ShapeModifier squeeze;
    squeeze.effectType = QORMaths::QORShape::ShapeModifier::EffectType::Squeeze_Linear;
    {
        const helixor::testing::LogCapture quiet(engine::LogChannel::Shapes);
        squeeze.Evaluate(strips);
    }
    for (Vector2 p : PointsOf(*strips[0])) EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y));
    RecycleAll(strips);
}

}  // namespace
