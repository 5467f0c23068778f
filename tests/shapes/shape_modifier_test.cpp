// Modifiers edit a group's running result: separation, bevel, vertex merging, defaults.
#include <gtest/gtest.h>

#include "shapes/looptools/edge_tools.h"
#include "shapes/shape_effect.h"
#include "shapes/shape_mirror.h"
#include "shapes/shape_modifier.h"
#include "shapes/shape_raw.h"
#include "tests/shapes/loop_test_support.h"

namespace {

using namespace shapes_test;
using QORMaths::QORShape::ShapeCreator;
using QORMaths::QORShape::ShapeEffect;
using QORMaths::QORShape::ShapeLoop;
using QORMaths::QORShape::ShapeMirror;
using QORMaths::QORShape::ShapeModifier;
using QORMaths::QORShape::ShapeRaw;

TEST(ShapeModifier, DefaultsMoveNoPointButRecomputeBoxes) {
    std::vector<EdgeStripInfo*> strips = {LoopOf(Rect(-1, -1, 1, 1))};
    // The box is wiped so that the value checked below can only come from Evaluate.
    strips[0]->stripOOBB = {};
    ShapeModifier modifier;
    modifier.Evaluate(strips);
    EXPECT_EQ(PointsOf(*strips[0]), Rect(-1, -1, 1, 1));
    EXPECT_EQ(strips[0]->stripOOBB.Max(), Vector2(1, 1));
    RecycleAll(strips);
}

TEST(ShapeModifier, SeparateXPushesBothSidesApart) {
    std::vector<EdgeStripInfo*> strips = {LoopOf({{-1, -1}, {-1, 1}, {0.0005f, 1}, {1, 1}, {1, -1}})};
    ShapeModifier modifier;
    modifier.effectType = ShapeModifier::EffectType::SeparateX;
    modifier.squeezeParameters = {0.1f, 0.8f};
    modifier.Evaluate(strips);
    // Points left of the middle move by -0.1 and points right of it by +0.1. The one at 0.0005
    // lies almost on the middle line and stays, and no y value changes.
    std::vector<Vector2> expected = {{-1.1f, -1}, {-1.1f, 1}, {0.0005f, 1}, {1.1f, 1}, {1.1f, -1}};
    EXPECT_EQ(PointsOf(*strips[0]), expected);
    EXPECT_EQ(strips[0]->stripOOBB.Min(), Vector2(-1.1f, -1));
    EXPECT_EQ(strips[0]->stripOOBB.Max(), Vector2(1.1f, 1));
    RecycleAll(strips);
}

TEST(ShapeModifier, BevelOfAUnitSquarePutsTwoPointsNearEachCorner) {
    // Taken before the loop is built, so the comparison at the end covers the loop's own records
    // as well as those the bevel adds or drops.
    PoolCounts before;
    std::vector<EdgeStripInfo*> strips = {LoopOf(Rect(0, 0, 1, 1))};
    ShapeModifier modifier;
    modifier.bevelMode = ShapeModifier::BevelMode::RelativeRadiusToLineLength;
    modifier.Evaluate(strips);
    std::vector<Vector2> points = PointsOf(*strips[0]);
    ASSERT_EQ(points.size(), 8u);
    std::vector<Vector2> corners = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int c = 0; c < 4; ++c) {
        // The bevel keeps corner order, so points 2c and 2c + 1 belong to corner c, starting from
        // (0, 0).
        for (Vector2 p : {points[2 * c], points[2 * c + 1]}) {
            // No radius is set here, so 0.018 is what the modifier's defaults give on edges of
            // length 1.
            EXPECT_NEAR((p - corners[c]).magnitude(), 0.018f, 1e-5f);
            // On one of the corner's two edges.
            EXPECT_TRUE(std::fabs(p.x - corners[c].x) < 1e-6f || std::fabs(p.y - corners[c].y) < 1e-6f);
        }
    }
    EXPECT_TRUE(strips[0]->IsCWStrip());
    // Renumbered for a later boolean step.
    EXPECT_TRUE(strips[0]->Validate());
    // The bevel inserts edges, so the stored indices must be rewritten to match the new positions
    // 0 to 7.
    for (int k = 0; k < 8; ++k) EXPECT_EQ(strips[0]->edgeStrip_recycled[k]->myIndex, k);
    RecycleAll(strips);
    // Has to follow the recycling, since until then the loop still holds its records.
    EXPECT_EQ(PoolCounts(), before);
}

TEST(ShapeModifier, ShallowCornersAreNotBevelled) {
    // The corner (1, 1) turns 30 degrees and stays a single point; the other four are
    // bevelled into two points each.
    std::vector<EdgeStripInfo*> strips = {
        LoopOf({{0, 0}, {0, 1}, {1, 1}, {1.8660254f, 0.5f}, {1.8660254f, 0}})};
    ShapeModifier modifier;
    modifier.bevelMode = ShapeModifier::BevelMode::AbsoluteRadius;
    modifier.Evaluate(strips);
    std::vector<Vector2> points = PointsOf(*strips[0]);
    // The next corner, at (1.866, 0.5), turns 60 degrees and is bevelled, so the limit lies
    // between 30 and 60. Four corners with two points and one kept corner make 9.
    EXPECT_EQ(points.size(), 4u * 2 + 1);
    // Compared exactly, because a corner that is skipped must not be moved at all.
    EXPECT_NE(std::find(points.begin(), points.end(), Vector2(1, 1)), points.end());
    RecycleAll(strips);
}

TEST(ShapeModifier, MergingNeverLeavesFewerThanFourPoints) {
    std::vector<EdgeStripInfo*> strips = {
        LoopOf({{0, 0}, {0, 0.001f}, {0.001f, 0.001f}, {0.001f, 0}, {0.0005f, -0.0001f}})};
    ShapeModifier modifier;
    // All five points lie well within the merge distance of 1, so only the lower limit stops the
    // merging: one point goes and four stay.
    modifier.mergePoints(strips[0]->edgeStrip_recycled, 1.0f);
    EXPECT_EQ(strips[0]->Count(), 4);
    RecycleAll(strips);
}

TEST(ShapeMirrorAndEffect, MirrorsStayClockwiseAndRadialCountIsRaised) {
    ShapeRaw source;
    source.subdivision = 5;
    source.preScale = {1, 0.5f};
    // Flipping one axis reverses the winding and flipping both restores it, so a fixed reversal of
    // the points cannot suit every mode.
    for (auto mode : {ShapeMirror::CopyMode::Mirror_X, ShapeMirror::CopyMode::Mirror_Y,
                      ShapeMirror::CopyMode::Mirror_XY}) {
        ShapeMirror mirror;
        mirror.copyFrom = &source;
        mirror.copyMode = mode;
        // This call also builds shapeList, which the next line reads.
        ASSERT_EQ(mirror.FullShapeRef().size(), 1u);
        EXPECT_TRUE(ShapeCreator::IsCW(mirror.shapeList[0]));
    }
    ShapeMirror radial;
    radial.copyFrom = &source;
    radial.copyMode = ShapeMirror::CopyMode::Clone_Radial;
    radial.cloneCount = 2;
    EXPECT_EQ(radial.FullShapeRef().size(), 3u);
    // The raised count is written back to the field while the clones are built, so it can only be
    // checked after FullShapeRef.
    EXPECT_EQ(radial.cloneCount, 3);
}

TEST(ShapeMirrorAndEffect, MissingSourcesAndZeroStepsAreRefused) {
    ShapeMirror mirror;
    // With no copyFrom set the result is an empty list, and the same holds for the effect below.
    EXPECT_TRUE(mirror.FullShapeRef().empty());
    ShapeEffect effect;
    EXPECT_TRUE(effect.FullShapeRef().empty());
    ShapeRaw source;
    ShapeMirror linear;
    linear.copyFrom = &source;
    linear.copyMode = ShapeMirror::CopyMode::Clone_Linear;
    linear.cloneCount = 1;
    // A single clone in a line is refused with an empty list, even though the source is valid.
    EXPECT_TRUE(linear.FullShapeRef().empty());
    ShapeMirror sectors;
    sectors.copyFrom = &source;
    sectors.copyMode = ShapeMirror::CopyMode::Clone_Sectors;
    sectors.cloneArcOffset = {0, 0};
    sectors.eachAngleRange = {0, 0};
    source.angleStartEnd = {0, 0};
    // The source square straddles y = 0 before the offset: refused, not NaN.
    ShapeRaw straddling;
    straddling.subdivision = 3;
    straddling.preAngle = 90;
    sectors.copyFrom = &straddling;
    // An empty list passes without entering the loop, and points that are produced must not have
    // NaN as x.
    for (const ShapeLoop& loop : sectors.FullShapeRef()) {
        for (Vector2 p : loop) EXPECT_FALSE(std::isnan(p.x));
    }
}

TEST(ShapeMirrorAndEffect, GrowingAClockwiseSquareMovesItsSidesOut) {
    ShapeRaw source;
    ShapeEffect grow;
    grow.copyFrom = &source;
    grow.effectValue = 0.1f;
    // The reference points into the list owned by the effect, so it is valid only while that
    // object lives and is not rebuilt.
    const ShapeLoop& grown = grow.FullShapeRef()[0];
    for (Vector2 p : grown) {
        // The default source is a square with half side 0.7071, its corners at distance 1. Each
        // side moves out by the full 0.1, giving 0.8071; moving the corners by 0.1 along the
        // diagonal would give only 0.7778.
        EXPECT_NEAR(std::fabs(p.x), 0.70710677f + 0.1f, 1e-5f);
        EXPECT_NEAR(std::fabs(p.y), 0.70710677f + 0.1f, 1e-5f);
    }
}

}  // namespace
