// Primitive outlines: snapping, winding, cloning, flips and refused editor values.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "shapes/shape_raw.h"
#include "tests/support/log_capture.h"

namespace {

using engine::Vector2;
using QORMaths::QORShape::ShapeCreator;
using QORMaths::QORShape::ShapeLoop;
using QORMaths::QORShape::ShapeNode;
using QORMaths::QORShape::ShapeRaw;

// Collects the modeller's log lines written while it lives.
struct LogCapture : helixor::testing::LogCapture {
    // Bound to the Shapes channel, so the line count tested further down concerns that channel.
    LogCapture() : helixor::testing::LogCapture(engine::LogChannel::Shapes) {}
};

// Passing x before y to atan2 measures from +y, clockwise: (0, 1) gives 0, (1, 0) gives 90, and
// (-1, 0) gives -90, which becomes 270.
float AngleFromUp(Vector2 v) {
    float a = std::atan2(v.x, v.y) * 57.2957795f;
    return a < 0 ? a + 360 : a;
}

// The middle of the loop's bounding box, not the average of its points.
Vector2 Centre(const ShapeLoop& loop) { return ShapeCreator::CalcOOBB(loop).Center(); }

TEST(ShapeRaw, DefaultIsAnExactlySymmetricClockwiseSquare) {
    ShapeRaw raw;
    const auto& loops = raw.FullShapeRef();
    ASSERT_EQ(loops.size(), 1u);
    const ShapeLoop& square = loops[0];
    ASSERT_EQ(square.size(), 4u);
    EXPECT_TRUE(ShapeCreator::IsCW(square));
    for (Vector2 p : square) {
        // Compared exactly, with no tolerance, so a rounding difference between corners fails the
        // test.
        EXPECT_EQ(std::fabs(p.x), 0.70710677f);
        EXPECT_EQ(std::fabs(p.y), 0.70710677f);
    }
    EXPECT_EQ(square[0].x, -square[2].x);
    EXPECT_EQ(square[1].y, -square[3].y);
}

TEST(ShapeRaw, ATriangleStartsStraightUpWithALevelBase) {
    ShapeRaw raw;
    raw.subdivision = 3;
    // The second value sets the outline's radius here: the first corner is expected at (0, 2).
    raw.radiusInnerOuter = {0.8f, 2.0f};
    const ShapeLoop& triangle = raw.FullShapeRef()[0];
    EXPECT_EQ(triangle[0], Vector2(0, 2));
    EXPECT_EQ(triangle[1].y, triangle[2].y);
    EXPECT_EQ(triangle[1].x, -triangle[2].x);
}

TEST(ShapeRaw, HalfSubdivisionTurnsAHexagonBy30Degrees) {
    ShapeRaw raw;
    raw.subdivision = 6;
    raw.rotateHalfSubdivisionAngle = true;
    const ShapeLoop& hexagon = raw.FullShapeRef()[0];
    ASSERT_EQ(hexagon.size(), 6u);
    std::vector<float> angles;
    for (Vector2 p : hexagon) angles.push_back(AngleFromUp(p));
    // Sorting frees the check from the starting corner. The expected angles run from 30 to 330,
    // clear of the jump from 360 to 0.
    std::sort(angles.begin(), angles.end());
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(angles[k], 30.0f + 60.0f * k, 1e-3f);
}

TEST(ShapeRaw, FlipsKeepTheWinding) {
    for (auto flip :
         {ShapeRaw::HelperFlip::Flip_X, ShapeRaw::HelperFlip::Flip_Y, ShapeRaw::HelperFlip::Flip_90}) {
        // A fresh shape for each flip, since a shape already built would not pick up a new
        // flipMode.
        ShapeRaw raw;
        raw.subdivision = 5;
        raw.flipMode = flip;
        EXPECT_TRUE(ShapeCreator::IsCW(raw.FullShapeRef()[0]));
    }
    // Up, then right: clockwise. Mirroring x alone would make it counter-clockwise, so the flip
    // must also reverse the point order.
    ShapeLoop loop = {{0, 0}, {0, 1}, {2, 1}};
    ShapeCreator::FlipX(loop);
    EXPECT_TRUE(ShapeCreator::IsCW(loop));
}

TEST(ShapeRaw, RadialClonesOverAFullTurnAndOverHalfATurn) {
    struct Case {
        Vector2 range;
        std::vector<float> angles;
    };
    // On a full turn both ends coincide, so four clones step by 360 / 4 = 90. On half a turn both
    // ends are used, so the step is 180 / 3 = 60.
    for (const Case& c : {Case{{0, 360}, {0, 90, 180, 270}}, Case{{0, 180}, {0, 60, 120, 180}}}) {
        ShapeRaw raw;
        raw.cloneType = ShapeRaw::CloneType::Radial;
        raw.cloneCount = 4;
        raw.cloneSpacing = {0, 3};
        raw.cloneAngleRange = c.range;
        raw.radiusInnerOuter = {0.8f, 0.2f};
        const auto& loops = raw.FullShapeRef();
        ASSERT_EQ(loops.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            // The small offset wraps a first clone that rounds to just under 360: 359.9999 becomes
            // 0.0004, near the expected 0.
            EXPECT_NEAR(std::fmod(AngleFromUp(Centre(loops[i])) + 0.0005f, 360.0f), c.angles[i], 1e-2f) << i;
            EXPECT_TRUE(ShapeCreator::IsCW(loops[i]));
        }
    }
}

TEST(ShapeRaw, LinearClonesStepAndCentre) {
    for (bool centred : {false, true}) {
        ShapeRaw raw;
        raw.cloneType = ShapeRaw::CloneType::Linear;
        raw.cloneCount = 3;
        raw.cloneSpacing = {1, 0};
        raw.cloneCenterResultAfter = centred;
        const auto& loops = raw.FullShapeRef();
        ASSERT_EQ(loops.size(), 3u);
        // Uncentred clones stand at 0, 1 and 2; centring subtracts the row's middle, 1, giving -1,
        // 0 and 1.
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(Centre(loops[i]).x, centred ? i - 1.0f : i, 1e-6f);
    }
}

TEST(ShapeRaw, PlacedShapesAreInWorldSpaceAndBuiltOnce) {
    ShapeNode node;
    node.name = "placed";
    node.localToWorld = engine::Matrix4x4::Translate({5, -2, 0});
    ShapeRaw raw;
    // Set before the first request, because that request builds the outline with the node's matrix
    // as it then stands.
    raw.node = &node;
    EXPECT_NEAR(Centre(raw.FullShapeRef()[0]).x, 5.0f, 1e-6f);
    // A second request does not rebuild (the node's move is not seen) until reinitialised.
    node.localToWorld = engine::Matrix4x4::identity();
    EXPECT_NEAR(Centre(raw.FullShapeRef()[0]).x, 5.0f, 1e-6f);
    raw.CleanAllAndReInit();
    // Reads shapeList directly, so the reinitialising call itself must have rebuilt the outline.
    EXPECT_NEAR(Centre(raw.shapeList[0]).x, 0.0f, 1e-6f);
}

TEST(ShapeRaw, PieSliceIsTheOuterArcAndTheCentre) {
    ShapeLoop pie;
    // Three arc points, from (0, 2) at 0 degrees to (2, 0) at 90, and the centre make four.
    ShapeCreator::GetArc(pie, 2.0f, 0.0f, 0.0f, 90.0f, 0.0f, 0.0f, 3);
    ASSERT_EQ(pie.size(), 4u);
    EXPECT_NEAR(pie[0].y, 2.0f, 1e-6f);
    EXPECT_NEAR(pie[2].x, 2.0f, 1e-6f);
    EXPECT_EQ(pie[3], Vector2());
    EXPECT_TRUE(ShapeCreator::IsCW(pie));
}

TEST(ShapeRaw, EditorValuesThatWouldDivideByZeroAreRefusedByName) {
    ShapeNode node;
    node.name = "bad grid";
    ShapeRaw grid;
    grid.node = &node;
    grid.cloneType = ShapeRaw::CloneType::Grid;
    grid.cloneCount = 4;
    grid.cloneColumns = 0;
    // Must exist before the request below, as the refusal is logged during the build.
    LogCapture log;
    EXPECT_TRUE(grid.FullShapeRef().empty());
    // An assertion, because the next line indexes the first entry.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("bad grid"), std::string::npos);

    ShapeRaw flatFit;
    flatFit.fitType = QORMaths::QORShape::RegionFitMode::FitCentered;
    // No height to fit by, and no node either, so the refusal must also work without a name.
    flatFit.preScale = {1, 0};
    EXPECT_TRUE(flatFit.FullShapeRef().empty());
    for (const ShapeLoop& loop : flatFit.shapeList) {
        for (Vector2 p : loop) EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y));
    }
}

}  // namespace
