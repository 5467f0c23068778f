// Lines and caps of the UI shape graphic: vertex and triangle layout, mitres, caps, line modes,
// the glow pass, pixel widths and outlines that turn straight back.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/screen_resizer.h"
#include "engine/platform/screen.h"
#include "helpers/engine/extensions_rect_transforms.h"
#include "tests/uikit/shape_graphic_support.h"
#include "tests/uikit/uikit_fixture.h"

namespace {

using engine::UIVertex;
using engine::Vector2;
using QORUI::Components::UIShapeSolid;
using uikit_test::MakeShape;
using uikit_test::ShapeUnderTest;
using LineMode = UIShapeSolid::ShapeLineMode;

// Draws outlines of a stored square without any fill and checks the line mesh vertex by vertex.
// Each outline point yields four vertices, two for the core and two for the fringe, and each open
// line is followed by two caps of four. The fixture looks up the stored strip and its box, and the
// tests map its points through the shape's own transform to get the expected corners. Some tests
// go through Populate and the caches, while others hand a strip straight to rebuildOneStrip with
// vectors of their own.
class UIShapeLinesTest : public uikit_test::UikitFixture {
protected:
    void SetUp() override {
        UikitFixture::SetUp();
        BuildSquareStore();
        QORMaths::OOBB_3D_Thin meshBox;
        ASSERT_NE(Helixor::GUISetups::GetOriginal("square", strips, meshBox, box), nullptr);
        // The tests address corners 0 to 3 and wrap edge ends with % 4, so any other point count
        // would make their expectations meaningless.
        ASSERT_EQ(strips->front().size(), 4u);
    }
    // A square outline of 100 x 100 drawn as lines only (no fill), widths in rect units.
    ShapeUnderTest& Lines(LineMode mode, int value = 0) {
        ShapeUnderTest& shape = MakeShape("square", {100, 100});
        shape.fitMode = UIShapeSolid::FitMode::FitArea;
        shape.shapeMode = UIShapeSolid::ShapeSolidMode::None;
        shape.lineMode = mode;
        shape.lineModeValue = value;
        shape.lineWidth = 2.0f;
        // The fringe lies outside the core, so the outer border is 2 + 3 = 5 units from the centre
        // line, the figure used throughout the tests.
        shape.lineAntialiasWidth = 3.0f;
        return shape;
    }
    // Uses the shape's own mapping, so the result depends on its rect and fit mode; the shape must
    // be configured before this is called.
    Vector2 Corner(ShapeUnderTest& shape, int i) const {
        return shape.transformPoint_gloop(strips->front()[static_cast<std::size_t>(i)], box);
    }
    static Vector2 P(const UIVertex& v) { return Vector2(v.position.x, v.position.y); }
    // The two core vertices lie on opposite sides of the line, so their midpoint is the outline
    // point whatever the line width is.
    static Vector2 Mid(const UIShapeSolid& s, int a, int b) {
        return (P(s.CachedVerts()[static_cast<std::size_t>(a)]) +
                P(s.CachedVerts()[static_cast<std::size_t>(b)])) *
               0.5f;
    }
    const Helixor::GUISetups::Strips* strips = nullptr;
    QORMaths::OOBB_2D_Thin box;
};

void ExpectNear(Vector2 a, Vector2 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

TEST_F(UIShapeLinesTest, AClosedSquareGivesFourVerticesPerCornerAndSixTrianglesPerEdgeWithMitredCorners) {
    ShapeUnderTest& shape = Lines(LineMode::LineLoops);
    shape.linePower = 0.5f;
    shape.Populate();
    ASSERT_EQ(shape.CachedVerts().size(), 16u);
    ASSERT_EQ(shape.CachedTriangles().size(), 24u * 3u);
    for (int i = 0; i < 4; ++i) {
        const Vector2 corner = Corner(shape, i);
        ExpectNear(Mid(shape, 4 * i, 4 * i + 1), corner, "the core is centred on the corner");
        const auto& v = shape.CachedVerts();
        // The mitre keeps the width square to each edge, so along the diagonal it is sqrt(2) wider.
        EXPECT_NEAR((P(v[4 * i]) - corner).magnitude(), 2.0f * std::sqrt(2.0f), 1e-3f);
        // Core and fringe together are 5 units wide on each side, which the right-angled mitre
        // stretches to about 7.07 along the diagonal.
        EXPECT_NEAR((P(v[4 * i + 2]) - corner).magnitude(), 5.0f * std::sqrt(2.0f), 1e-3f);
        EXPECT_NEAR((P(v[4 * i + 3]) - corner).magnitude(), 5.0f * std::sqrt(2.0f), 1e-3f);
        EXPECT_FLOAT_EQ(v[4 * i].uv0.y, 0.5f * 0.984375f) << "half-texel core power";
        EXPECT_FLOAT_EQ(v[4 * i + 1].uv0.y, 0.5f * 0.984375f);
        EXPECT_EQ(v[4 * i + 2].uv0.y, 0.0f) << "fringe fades to black";
        EXPECT_EQ(v[4 * i + 3].uv0.y, 0.0f);
        EXPECT_EQ(v[4 * i].uv0.x, 1.0f);
    }
    // The last edge joins back to the first corner: its core triangles reach vertices 0 and 1.
    const std::vector<int> lastEdge(shape.CachedTriangles().begin() + 54, shape.CachedTriangles().end());
    // Each edge takes 18 indices, so the fourth starts at 3 * 18 = 54. It runs from vertices 12 to
    // 15 back to 0 to 3; a closed loop adds no second copy of its first point.
    EXPECT_EQ(lastEdge, (std::vector<int>{12, 13, 1, 12, 1, 0, 13, 14, 2, 13, 2, 1, 12, 0, 3, 15, 12, 3}));
}

// A glow doubles the square's 16 vertices to 32. With line power 0 the line mesh is still built,
// at 16 vertices, but the glow is left out even though its own power is 0.5.
TEST_F(UIShapeLinesTest, TheGlowPassIsBuiltOnlyWhenBothPowersAreAboveZero) {
    struct Case {
        float linePower, glowPower;
        std::size_t vertices;
    };
    for (const Case c : {Case{1.0f, 0.5f, 32u}, Case{1.0f, 0.0f, 16u}, Case{0.0f, 0.5f, 16u}}) {
        ShapeUnderTest& shape = Lines(LineMode::LineLoops);
        shape.linePower = c.linePower;
        shape.lineGlowPower = c.glowPower;
        shape.lineGlowWidth = 4.0f;
        shape.Populate();
        EXPECT_EQ(shape.CachedVerts().size(), c.vertices) << c.linePower << " " << c.glowPower;
        // The division comes first and is exact: 32 / 16 * 72 = 144 indices for two passes of 24
        // triangles.
        EXPECT_EQ(shape.CachedTriangles().size(), c.vertices / 16u * 72u);
        if (c.vertices == 32u) {
            // The glow's core is hair-thin with the glow's fringe and power.
            const auto& v = shape.CachedVerts();
            const Vector2 corner = Corner(shape, 0);
            // The glow follows the line's 16 vertices, so 16 and 18 are its first core and fringe
            // vertices. Its fringe ends at 0.01 + 4 = 4.01 units from the centre line, before the
            // mitre.
            EXPECT_NEAR((P(v[16]) - corner).magnitude(), 0.01f * std::sqrt(2.0f), 1e-3f);
            EXPECT_NEAR((P(v[18]) - corner).magnitude(), 4.01f * std::sqrt(2.0f), 1e-3f);
            EXPECT_FLOAT_EQ(v[16].uv0.y, 0.5f * 0.984375f);
        }
    }
}

TEST_F(UIShapeLinesTest, AnOpenSegmentHasEightStripVerticesAndTwoCapsOfFourVerticesAndSevenTriangles) {
    ShapeUnderTest& shape = Lines(LineMode::SingleLine, 0);
    shape.Populate();
    ASSERT_EQ(shape.CachedVerts().size(), 16u);
    // Six triangles for the strip plus seven for each cap. In the index list the strip takes 0 to
    // 17, the head 18 to 38 and the tail 39 to 59.
    ASSERT_EQ(shape.CachedTriangles().size(), 20u * 3u);
    const std::vector<int> strip(shape.CachedTriangles().begin(), shape.CachedTriangles().begin() + 18);
    EXPECT_EQ(strip, (std::vector<int>{0, 1, 5, 0, 5, 4, 1, 2, 6, 1, 6, 5, 0, 4, 7, 3, 0, 7}));
    const std::vector<int> head(shape.CachedTriangles().begin() + 18, shape.CachedTriangles().begin() + 39);
    // The head's new vertices 8 to 11 are tied to the strip's first point (0 to 3); the tail's 12
    // to 15 are tied to its last point (4 to 7).
    EXPECT_EQ(head, (std::vector<int>{8, 0, 1, 8, 9, 1, 9, 2, 1, 3, 10, 0, 8, 0, 10, 8, 11, 9, 8, 10, 11}));
    const std::vector<int> tail(shape.CachedTriangles().begin() + 39, shape.CachedTriangles().end());
    EXPECT_EQ(tail,
              (std::vector<int>{12, 4, 5, 5, 6, 13, 13, 12, 5, 4, 12, 14, 14, 7, 4, 12, 13, 15, 12, 15, 14}));
    const auto& v = shape.CachedVerts();
    const Vector2 a = Corner(shape, 0), b = Corner(shape, 1);
    // Points from head to tail, so the head's cap extends along -d and the tail's along +d.
    const Vector2 d = (b - a).normalized();
    const float sx = 2.0f, outer = 5.0f;
    ExpectNear(P(v[8]), a - d * sx, "the core ends in a point beyond the head");
    ExpectNear(P(v[11]), a - d * outer, "the head's tip");
    ExpectNear(P(v[12]), b + d * sx, "the core ends in a point beyond the tail");
    ExpectNear(P(v[15]), b + d * outer, "the tail's tip");
    for (int k : {9, 10})
        EXPECT_NEAR((P(v[k]) - a).magnitude(), outer, 0.01f) << "half octagon around the head";
    for (int k : {13, 14})
        EXPECT_NEAR((P(v[k]) - b).magnitude(), outer, 0.01f) << "half octagon around the tail";
    // Only the inner cap point carries power. The rim is at 0, so the line's end fades out just as
    // its sides do.
    EXPECT_GT(v[8].uv0.y, 0.0f);
    for (int k : {9, 10, 11, 13, 14, 15}) EXPECT_EQ(v[k].uv0.y, 0.0f);
}

// A single line's value wraps round the four edges, so 5 picks 5 % 4 = edge 1. For every second
// line the value picks the parity: 1 gives edges 1 and 3, 0 gives 0 and 2.
TEST_F(UIShapeLinesTest, LineModesPickTheEdgesTheirValueNames) {
    struct Case {
        LineMode mode;
        int value;
        std::vector<int> edgeStarts;
    };
    const Case cases[] = {{LineMode::SingleLine, 5, {1}},
                          {LineMode::SingleLine, 3, {3}},
                          {LineMode::Every2ndLine, 1, {1, 3}},
                          {LineMode::Every2ndLine, 0, {0, 2}}};
    for (const Case& c : cases) {
        ShapeUnderTest& shape = Lines(c.mode, c.value);
        shape.Populate();
        ASSERT_EQ(shape.CachedVerts().size(), 16u * c.edgeStarts.size());
        for (std::size_t e = 0; e < c.edgeStarts.size(); ++e) {
            const int from = c.edgeStarts[e];
            // Every chosen edge is an open line of its own with both caps, so the next one starts
            // 16 vertices later. Offsets 0 and 4 within it are the start and end points.
            const int base = static_cast<int>(16 * e);
            ExpectNear(Mid(shape, base, base + 1), Corner(shape, from), "edge start");
            // Edge 3 ends at corner 0, hence the wrap.
            ExpectNear(Mid(shape, base + 4, base + 5), Corner(shape, (from + 1) % 4), "edge end");
        }
    }
}

TEST_F(UIShapeLinesTest, AnOutlineThatTurnsStraightBackKeepsFiniteVerticesOnThePlainNormal) {
    ShapeUnderTest& shape = Lines(LineMode::LineLoops);
    shape.Populate();
    std::vector<UIVertex> verts;
    std::vector<int> tris;
    // Out along x and back again: at the middle point the two directions cancel.
    const UIShapeSolid::Strip back = {Vector2(-0.4f, 0.0f), Vector2(0.4f, 0.0f), Vector2(-0.4f, 0.0f)};
    shape.rebuildOneStrip(back, box, true, engine::Vector3(2.0f, 3.0f, 1.0f), verts, tris);
    // Three points of four vertices each, plus two caps of four: the strip is drawn open although
    // its first and last points coincide.
    ASSERT_EQ(verts.size(), 12u + 8u);
    for (const UIVertex& v : verts) {
        // Opposite directions add up to a zero vector, and normalizing that by plain division
        // would give NaN, which then spreads into the positions.
        ASSERT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y));
    }
    // The turning point's core: the current segment runs towards -x, its right normal is +y.
    const Vector2 turn = shape.transformPoint_gloop(back[1], box);
    ExpectNear(P(verts[4]), turn + Vector2(0.0f, 2.0f), "plain right normal");
    ExpectNear(P(verts[5]), turn - Vector2(0.0f, 2.0f), "plain right normal");
    for (int index : tris) ASSERT_LT(index, static_cast<int>(verts.size()));
}

TEST_F(UIShapeLinesTest, AnOpenStripUnderTwoPointsDrawsNothingWithOneLogLine) {
    ShapeUnderTest& shape = Lines(LineMode::LineLoops);
    shape.Populate();
    std::vector<UIVertex> verts;
    std::vector<int> tris;
    // The message is logged once only, so an earlier test could already have used it up. After
    // this reset the first call below logs and the second stays silent.
    engine::Log::ResetOnce();
    log.clear();
    shape.rebuildOneStrip({Vector2(0.1f, 0.1f)}, box, true, engine::Vector3(2, 3, 1), verts, tris);
    shape.rebuildOneStrip({Vector2(0.1f, 0.1f)}, box, true, engine::Vector3(2, 3, 1), verts, tris);
    EXPECT_TRUE(verts.empty());
    EXPECT_TRUE(tris.empty());
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(UIShapeLinesTest, PixelWidthsFollowTheVerticalPixelSizeAndTheCanvasScale) {
    engine::Screen::SetSize(1280, 720);
    QORCore::ScreenResizer::Reset();
    // The pixel size has to be worked out again after the new screen size is set, since the
    // expected widths below are built from it.
    QORCore::ScreenResizer::UpdateScreenResizing();
    const float f = QORCore::ScreenResizer::GUIPixelSize().y;
    ASSERT_GT(f, 0.0f);
    // Drops the cached root canvas so that one found in an earlier test cannot decide the scale
    // used here.
    QORHelpers::ExtensionsRectTransforms::RootCanvasCache::rootCanvasInitialized = false;
    ShapeUnderTest& shape = Lines(LineMode::LineLoops);
    shape.lineWidthMode = UIShapeSolid::LineWidthMode::InPixels;
    shape.rectTransform().SetLocalScale(engine::Vector3(2.0f, 2.0f, 1.0f));
    shape.Populate();
    const auto& v = shape.CachedVerts();
    ASSERT_EQ(v.size(), 16u);
    // Two pixels of core at the graphic's scale 2: f / 2 rect units per pixel.
    EXPECT_NEAR((P(v[0]) - Corner(shape, 0)).magnitude(), 2.0f * f / 2.0f * std::sqrt(2.0f), 1e-3f);
    EXPECT_NEAR((P(v[3]) - Corner(shape, 0)).magnitude(), 5.0f * f / 2.0f * std::sqrt(2.0f), 1e-3f);
    // The canvas cache and the resizer are shared by the whole process, so they are put back for
    // the tests that follow.
    QORHelpers::ExtensionsRectTransforms::RootCanvasCache::rootCanvasInitialized = false;
    QORCore::ScreenResizer::Reset();
}

}  // namespace
