// The gradient panel of the UI shape graphic: its layout, its stops and their limits, the outer
// bands' power, a glow after it, and a rect without extent. Also the subdivision routine.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/uikit/shape_graphic_support.h"
#include "tests/uikit/uikit_fixture.h"

namespace {

using engine::UIVertex;
using engine::Vector2;
using QORUI::Components::UIShapeSolid;
using uikit_test::MakeShape;
using uikit_test::ShapeUnderTest;
using Mode = UIShapeSolid::ShapeSolidMode;

// Builds gradient panels through Populate and compares the cached mesh with positions, powers and
// triangle areas worked out by hand. The gradient fixture sets mode, width and power pair before
// it populates, and the helpers then read the result back from the caches. The expectations lean
// on one vertex order: 0 to 7 are pairs that step across the panel, 8 to 15 are the copies that
// form the outer bands. The second fixture calls the subdivision routine directly, once a Populate
// has filled the segment cache.
constexpr float kFull = 1.0f - 1.0f / 64.0f;  // full power sits one lookup texel below the top

// The index is not range-checked here, so a test has to be sure of the vertex count before it asks
// for a position.
Vector2 P(const UIShapeSolid& shape, int i) {
    const UIVertex& v = shape.CachedVerts()[static_cast<std::size_t>(i)];
    return Vector2(v.position.x, v.position.y);
}
float Power(const UIShapeSolid& shape, int i) {
    return shape.CachedVerts()[static_cast<std::size_t>(i)].uv0.y;
}

// Signed area of each triangle (positive counter-clockwise).
std::vector<float> Areas(const UIShapeSolid& shape) {
    std::vector<float> out;
    const std::vector<int>& t = shape.CachedTriangles();
    // Adding to i instead of subtracting from the unsigned size() keeps the loop from wrapping
    // round on an empty list.
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        const Vector2 a = P(shape, t[i]), b = P(shape, t[i + 1]), c = P(shape, t[i + 2]);
        // Half the cross product of two edges. For (0,0), (0,1), (1,0) it is 0.5 * (0 * 0 - 1 * 1)
        // = -0.5, so a clockwise triangle comes out negative.
        out.push_back(0.5f * ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)));
    }
    return out;
}

class UIShapeGradientTest : public uikit_test::UikitFixture {
protected:
    // The gradient needs a shape name (an empty one draws nothing in every mode) but no shape.
    ShapeUnderTest& Gradient(Mode mode, int width, Vector2 powers, Vector2 size = {200, 100}) {
        ShapeUnderTest& shape = MakeShape("gradient", size);
        shape.shapeMode = mode;
        shape.gradientWidthInPixels = width;
        shape.gradientMinMaxValues = powers;
        // Comes after the assignments, because the mesh is built from the fields as they stand at
        // this call.
        shape.Populate();
        return shape;
    }
};

// The four columns of the panel make three quads, so 6 triangles; each band adds three more quads,
// which gives 6 + 2 * 6 = 18.
TEST_F(UIShapeGradientTest, AVerticalGradientHasEightPanelAndEightBandVerticesAndEighteenTriangles) {
    ShapeUnderTest& shape = Gradient(Mode::GradientVertical, 20, {0.2f, 1.0f});
    ASSERT_EQ(shape.CachedVerts().size(), 16u);
    ASSERT_EQ(shape.CachedTriangles().size(), 18u * 3u);
    // Two vertices share each column. A width of 20 on a rect from -100 to 100 puts the inner
    // stops at -80 and 80.
    const float xs[8] = {-100, -100, -80, -80, 80, 80, 100, 100};
    for (int i = 0; i < 8; ++i) {
        EXPECT_FLOAT_EQ(P(shape, i).x, xs[i]) << i;
        EXPECT_FLOAT_EQ(P(shape, i).y, i % 2 == 0 ? 50.0f : -50.0f) << "even on top, odd at the bottom " << i;
        const bool edge = i < 2 || i > 5;
        EXPECT_NEAR(Power(shape, i), (edge ? 0.2f : 1.0f) * kFull, 1e-6f) << i;
    }
    // Band copies: even vertices moved up by effectScale (8..11), odd ones down (12..15), all at
    // the edge power.
    for (int k = 0; k < 4; ++k) {
        // For k = 1, vertex 9 sits above panel vertex 2 at (-80, 51) and vertex 13 below panel
        // vertex 3 at (-80, -51).
        EXPECT_FLOAT_EQ(P(shape, 8 + k).x, xs[2 * k]);
        EXPECT_FLOAT_EQ(P(shape, 8 + k).y, 51.0f);
        EXPECT_FLOAT_EQ(P(shape, 12 + k).x, xs[2 * k + 1]);
        EXPECT_FLOAT_EQ(P(shape, 12 + k).y, -51.0f);
    }
    for (int i = 8; i < 16; ++i) EXPECT_NEAR(Power(shape, i), 0.2f * kFull, 1e-6f) << i;
}

// The sign check catches a flipped triangle, and the two sums catch one that is missing or drawn
// twice. The split relies on the panel's six triangles coming before those of the bands.
TEST_F(UIShapeGradientTest, TrianglesCoverThePanelAndBothBandsOnceWithOneWinding) {
    for (Mode mode : {Mode::GradientVertical, Mode::GradientHorizontal}) {
        ShapeUnderTest& shape = Gradient(mode, 20, {0.2f, 1.0f});
        const std::vector<float> areas = Areas(shape);
        ASSERT_EQ(areas.size(), 18u);
        float panel = 0.0f, bands = 0.0f;
        for (std::size_t i = 0; i < areas.size(); ++i) {
            EXPECT_LT(areas[i], 0.0f) << "clockwise, triangle " << i;
            (i < 6 ? panel : bands) += std::abs(areas[i]);
        }
        EXPECT_NEAR(panel, 200.0f * 100.0f, 1e-2f);
        // Bands run along the sides where the columns end: the 200-unit top and bottom for a
        // vertical gradient (area 400 in all), the 100-unit left and right for a horizontal one
        // (200).
        const float bandLength = mode == Mode::GradientVertical ? 200.0f : 100.0f;
        EXPECT_NEAR(bands, 2.0f * bandLength * 1.0f, 1e-2f);
    }
}

// On a 200-unit panel 0.1 % is 0.2 units and 49.9 % is 99.8. Width 150 would be 75 % and make the
// stops cross; held, they stay at -0.2 and 0.2. Widths 0 and -10 share the same stops but not the
// same edge power: only 0 makes the panel flat.
TEST_F(UIShapeGradientTest, StopsAreHeldInsideATenthOfAPercentAndHalfThePanel) {
    struct Case {
        int width;
        float stopLeft;
        float edgePower;
    };
    const Case cases[] = {
        {0, -100.0f + 0.2f, 1.0f},     // no band: flat at power 1, stops at 0.1 % and 99.9 %
        {150, -100.0f + 99.8f, 0.2f},  // wider than half: held at 49.9 %
        {-10, -100.0f + 0.2f, 0.2f},   // a negative width is held like 0
    };
    for (const Case& c : cases) {
        ShapeUnderTest& shape = Gradient(Mode::GradientVertical, c.width, {0.2f, 1.0f});
        EXPECT_NEAR(P(shape, 2).x, c.stopLeft, 1e-3f) << c.width;
        // The right stop mirrors the left one, so a single expected value serves both.
        EXPECT_NEAR(P(shape, 4).x, -c.stopLeft, 1e-3f) << c.width;
        EXPECT_NEAR(Power(shape, 0), c.edgePower * kFull, 1e-6f) << c.width;
        EXPECT_NEAR(Power(shape, 8), c.edgePower * kFull, 1e-6f) << c.width;
    }
}

TEST_F(UIShapeGradientTest, AHorizontalGradientRunsUpwardsWithBandsLeftAndRight) {
    ShapeUnderTest& shape = Gradient(Mode::GradientHorizontal, 20, {0.2f, 1.0f});
    shape.effectScale = 1.0f;
    // The stops now run along the height, so 20 of 100 units moves the first inner pair from -50
    // to -30.
    const float ys[8] = {-50, -50, -30, -30, 30, 30, 50, 50};
    for (int i = 0; i < 8; ++i) {
        EXPECT_FLOAT_EQ(P(shape, i).y, ys[i]) << i;
        EXPECT_FLOAT_EQ(P(shape, i).x, i % 2 == 0 ? -100.0f : 100.0f) << "even on the left " << i;
    }
    EXPECT_FLOAT_EQ(P(shape, 8).x, -101.0f);
    EXPECT_FLOAT_EQ(P(shape, 12).x, 101.0f);
}

// The bands take the first value of the pair, not the smaller one. With the usual 0.2 and 1.0 the
// two readings could not be told apart.
TEST_F(UIShapeGradientTest, BandsCarryTheEdgePowerAlsoWhenItIsTheHigherOne) {
    ShapeUnderTest& shape = Gradient(Mode::GradientVertical, 20, {1.0f, 0.2f});
    for (int i = 8; i < 16; ++i) EXPECT_NEAR(Power(shape, i), 1.0f * kFull, 1e-6f) << i;
    EXPECT_NEAR(Power(shape, 2), 0.2f * kFull, 1e-6f);
}

TEST_F(UIShapeGradientTest, AGlowAfterTheGradientIndexesPastItsSixteenVertices) {
    ShapeUnderTest& shape = MakeShape("gradient", {200, 100});
    shape.shapeMode = Mode::GradientVertical;
    shape.glowSegmentCount = 4;
    shape.Populate();
    ASSERT_EQ(shape.CachedVerts().size(), 16u + 8u);
    const std::vector<int>& tris = shape.CachedTriangles();
    // Four glow segments bring 8 vertices and 10 triangles on top of the gradient's 16 and 18.
    ASSERT_EQ(tris.size(), (18u + 10u) * 3u);
    // The first 54 indices belong to the gradient and stay below 16. A glow that forgot its base
    // offset would tie its triangles to the panel's vertices and fail the second loop.
    for (std::size_t i = 0; i < 18 * 3; ++i) EXPECT_LT(tris[i], 16);
    for (std::size_t i = 18 * 3; i < tris.size(); ++i) EXPECT_GE(tris[i], 16);
}

// The stops run along the side that is zero here. Dividing by that extent would give infinity for
// width 20 and NaN for width 0, so both widths are tried.
TEST_F(UIShapeGradientTest, ARectWithoutWidthOrHeightGivesAFinitePanel) {
    struct Case {
        Mode mode;
        Vector2 size;
    };
    const Case cases[] = {{Mode::GradientVertical, {0, 100}}, {Mode::GradientHorizontal, {200, 0}}};
    for (const Case& c : cases) {
        for (int width : {0, 20}) {
            ShapeUnderTest& shape = Gradient(c.mode, width, {0.2f, 1.0f}, c.size);
            ASSERT_EQ(shape.CachedVerts().size(), 16u);
            EXPECT_TRUE(uikit_test::AllFinite(shape)) << width;
        }
    }
}

TEST_F(UIShapeGradientTest, AnEmptyShapeNameDrawsNoGradient) {
    ShapeUnderTest& shape = MakeShape("", {200, 100});
    shape.shapeMode = Mode::GradientVertical;
    shape.Populate();
    EXPECT_TRUE(shape.CachedVerts().empty());
}

// Subdivision: four vertices per step of a cached line segment, no triangles, the step count logged.
class UIShapeSubdivisionTest : public uikit_test::UikitFixture {
protected:
    void SetUp() override {
        UikitFixture::SetUp();
        BuildSquareStore();
    }
};

TEST_F(UIShapeSubdivisionTest, StepsOfHalfAUnitFromAQuarterUnitInAlongTheSegment) {
    ShapeUnderTest& shape = MakeShape("square", {100, 100});
    shape.fitMode = UIShapeSolid::FitMode::FitArea;
    shape.shapeMode = Mode::None;
    shape.lineMode = UIShapeSolid::ShapeLineMode::LineLoops;
    shape.Populate();  // fills the segment cache with the square's four 100-unit edges
    const Helixor::GUISetups::Strips* strips = nullptr;
    QORMaths::OOBB_3D_Thin meshBox;
    QORMaths::OOBB_2D_Thin box;
    // Must succeed before the next step, which dereferences strips and maps a point with the box
    // filled in here.
    ASSERT_NE(Helixor::GUISetups::GetOriginal("square", strips, meshBox, box), nullptr);
    const Vector2 start = shape.transformPoint_gloop(strips->front()[0], box);
    const std::size_t triangles = shape.CachedTriangles().size();
    struct Case {
        int step;
        int k;
        float startAlong;
    };
    // The step is measured against the 100-unit edge: 20 fits 5 times, 60 once and 250 not at all.
    // A step of 0 has to yield no vertices too.
    const Case cases[] = {{20, 5, 0.25f}, {60, 1, 0.5f}, {250, 0, 0.0f}, {0, 0, 0.0f}};
    for (const Case& c : cases) {
        shape.lineSubdivision = c.step;
        std::vector<UIVertex> verts;
        // Starts at 3 rather than 0 to show that the routine adds to the caller's count and does
        // not overwrite it.
        int added = 3;
        log.clear();
        shape.doSubdivision(verts, 0, engine::Vector3(2.0f, 1.0f, 1.0f), added);
        EXPECT_EQ(static_cast<int>(verts.size()), 4 * c.k) << c.step;
        EXPECT_EQ(added, 3 + c.k) << c.step;
        ASSERT_EQ(log.size(), 1u) << c.step;
        if (c.step > 0) {
            EXPECT_EQ(log[0], "UI shape subdivision: " + std::to_string(c.k));
        }
        // Without a step there are no vertices, and the indexing below would run past the end of
        // the vector.
        if (c.k == 0) continue;
        // Across the line: core at 2, fringe at 3 on each side, around a centre moving 0.5 a step.
        const Vector2 a(verts[0].position.x, verts[0].position.y),
            d(verts[3].position.x, verts[3].position.y);
        const Vector2 centre = (a + d) * 0.5f;
        EXPECT_NEAR(Vector2::Distance(centre, start), c.startAlong, 1e-4f) << c.step;
        EXPECT_NEAR(Vector2::Distance(a, d), 4.0f, 1e-4f);
        EXPECT_NEAR(Vector2::Distance(Vector2(verts[1].position.x, verts[1].position.y),
                                      Vector2(verts[2].position.x, verts[2].position.y)),
                    6.0f, 1e-4f);
        EXPECT_EQ(verts[1].uv0.y, 0.0f);
        if (c.k > 1) {
            // Vertices 4 and 7 are the core pair of the second step, so they exist only from two
            // steps on.
            const Vector2 next = (Vector2(verts[4].position.x, verts[4].position.y) +
                                  Vector2(verts[7].position.x, verts[7].position.y)) *
                                 0.5f;
            EXPECT_NEAR(Vector2::Distance(centre, next), 0.5f, 1e-4f);
        }
    }
    EXPECT_EQ(shape.CachedTriangles().size(), triangles) << "the mesh is left alone";
}

}  // namespace
