// The glow of the UI shape graphic: corner placement, vertex and triangle counts per corner mode,
// mitred and rounded outer corners, glows whose corners coincide, and where the glow is centred.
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

constexpr float kSqrtHalf = 0.70710678f;

Vector2 P(const UIShapeSolid& shape, int i) {
    const UIVertex& v = shape.CachedVerts()[static_cast<std::size_t>(i)];
    return Vector2(v.position.x, v.position.y);
}

int TriangleCount(const UIShapeSolid& shape) { return static_cast<int>(shape.CachedTriangles().size()) / 3; }

class UIShapeGlowTest : public uikit_test::UikitFixture {
protected:
    void SetUp() override {
        UikitFixture::SetUp();
        BuildSquareStore();
    }
    // A glow alone: the shape name is not in the store, so nothing else is drawn and the glow is
    // centred on the 100 x 100 rect (pivot in the middle: centre at the origin).
    ShapeUnderTest& Glow(int smoothing, float inner = 16.0f, float outer = 80.0f) {
        ShapeUnderTest& shape = MakeShape("no such shape");
        shape.glowSegmentCount = 4;
        shape.glowInnerRadius = inner;
        shape.glowOuterRadius = outer;
        shape.glowCornerSmoothing = smoothing;
        shape.Populate();
        return shape;
    }
};

void ExpectNear(Vector2 a, Vector2 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

TEST_F(UIShapeGlowTest, FourCornersStartUpAndTurnClockwiseHalfAStepRotatedOrNot) {
    struct Case {
        bool halfRotate;
        std::vector<Vector2> corners;
    };
    const float d = 16.0f * kSqrtHalf;
    const Case cases[] = {
        {true, {{d, d}, {d, -d}, {-d, -d}, {-d, d}}},     // 45, 135, 225, 315 degrees
        {false, {{0, 16}, {16, 0}, {0, -16}, {-16, 0}}},  // up, right, down, left
    };
    for (const Case& c : cases) {
        ShapeUnderTest& shape = MakeShape("no such shape");
        shape.glowSegmentCount = 4;
        shape.glowHalfAngleRotate = c.halfRotate;
        shape.Populate();
        for (int i = 0; i < 4; ++i)
            ExpectNear(P(shape, i), c.corners[static_cast<std::size_t>(i)],
                       "half rotate " + std::to_string(c.halfRotate) + " corner " + std::to_string(i));
    }
}

TEST_F(UIShapeGlowTest, EachCornerModeAddsItsVerticesAndTriangles) {
    struct Case {
        int smoothing;
        int vertices;
        int triangles;
    };
    const Case cases[] = {
        {0, 8, 2 + 8},          // inner fan, ring
        {1, 8, 2 + 8},          // mitred: the same layout
        {2, 4 + 8, 2 + 8 + 4},  // edge bands, one triangle per corner
        {5, 24, 2 + 8 + 16},    // three arc points per corner
    };
    for (const Case& c : cases) {
        ShapeUnderTest& shape = Glow(c.smoothing);
        EXPECT_EQ(static_cast<int>(shape.CachedVerts().size()), c.vertices) << "smoothing " << c.smoothing;
        EXPECT_EQ(TriangleCount(shape), c.triangles) << "smoothing " << c.smoothing;
        for (int index : shape.CachedTriangles())
            ASSERT_LT(index, static_cast<int>(shape.CachedVerts().size())) << "smoothing " << c.smoothing;
    }
}

TEST_F(UIShapeGlowTest, InnerCornersCarryTheBrightnessAndOuterOnesBlack) {
    ShapeUnderTest& shape = MakeShape("no such shape");
    shape.glowSegmentCount = 4;
    shape.glowCornerSmoothing = 5;
    shape.glowBrightnessScale = 0.5f;
    shape.Populate();
    ASSERT_EQ(shape.CachedVerts().size(), 24u);
    for (int i = 0; i < 24; ++i) {
        const float v = shape.CachedVerts()[static_cast<std::size_t>(i)].uv0.y;
        if (i < 4)
            EXPECT_NEAR(v, 0.5f * (1.0f - 1.0f / 64.0f), 1e-6f) << i;
        else
            EXPECT_EQ(v, 0.0f) << i;
    }
}

TEST_F(UIShapeGlowTest, PlainCornersGoOutRadiallyAndMitredOnesByOneOverCosine) {
    ShapeUnderTest& plain = Glow(0);
    ShapeUnderTest& mitred = Glow(1);
    for (int i = 0; i < 4; ++i) {
        const Vector2 inner = P(plain, i);
        const Vector2 radial = inner.normalized();
        ExpectNear(P(plain, 4 + i), inner + radial * 64.0f, "plain corner " + std::to_string(i));
        EXPECT_NEAR(P(plain, 4 + i).magnitude(), 80.0f, 1e-3f);
        // A square's mitre points along its corner's radius, 64 / cos 45 degrees long.
        ExpectNear(P(mitred, 4 + i), inner + radial * (64.0f / kSqrtHalf),
                   "mitred corner " + std::to_string(i));
    }
    // The ring: corner i, outer i, outer i + 1 and outer i + 1, inner i + 1, inner i.
    const std::vector<int>& tris = plain.CachedTriangles();
    EXPECT_EQ(std::vector<int>(tris.begin() + 6, tris.begin() + 12), (std::vector<int>{0, 4, 5, 5, 1, 0}));
}

TEST_F(UIShapeGlowTest, RoundedCornersPutEveryArcPointAtTheBandWidthFromItsCorner) {
    ShapeUnderTest& shape = Glow(5);
    // Corner fill f belongs to corner g = f + 1; its three arc points follow the 12 band vertices.
    for (int f = 0; f < 4; ++f) {
        const Vector2 corner = P(shape, (f + 1) % 4);
        for (int k = 0; k < 3; ++k) {
            const int index = 12 + 3 * f + k;
            EXPECT_NEAR(Vector2::Distance(P(shape, index), corner), 64.0f, 1e-3f) << "arc point " << index;
        }
        // The arc runs from the end of the band before the corner to the start of the one after it.
        const Vector2 bandEnd = P(shape, 4 + 2 * f + 1);
        const Vector2 bandStart = P(shape, 4 + 2 * ((f + 1) % 4));
        EXPECT_NEAR(Vector2::Distance(bandEnd, corner), 64.0f, 1e-3f);
        EXPECT_NEAR(Vector2::Distance(bandStart, corner), 64.0f, 1e-3f);
        EXPECT_LT(Vector2::Distance(P(shape, 12 + 3 * f), bandEnd),
                  Vector2::Distance(P(shape, 12 + 3 * f), bandStart));
    }
}

TEST_F(UIShapeGlowTest, CoincidingCornersStayFiniteWithTheRingAtTheOuterRadius) {
    struct Case {
        int smoothing;
        float aspect;
        bool halfRotate;
    };
    const Case cases[] = {
        {1, 1.0f, true}, {5, 1.0f, true}, {2, 1.0f, false}, {1, 0.0f, false}, {5, 0.0f, true}};
    for (const Case& c : cases) {
        ShapeUnderTest& shape = MakeShape("no such shape");
        shape.glowSegmentCount = 4;
        shape.glowInnerRadius = c.aspect == 0.0f ? 16.0f : 0.0f;
        shape.glowAspect = c.aspect;
        shape.glowHalfAngleRotate = c.halfRotate;
        shape.glowCornerSmoothing = c.smoothing;
        shape.Populate();
        const std::string what =
            "smoothing " + std::to_string(c.smoothing) + " aspect " + std::to_string(c.aspect);
        ASSERT_TRUE(uikit_test::AllFinite(shape)) << what;
        for (const UIShapeSolid::GlowPoint& corner : UIShapeSolid::CornerPoints()) {
            EXPECT_TRUE(std::isfinite(corner.miterNorm.x) && std::isfinite(corner.miterNorm.y)) << what;
        }
        if (c.aspect == 0.0f) continue;
        // Inner radius 0: no inner fan, plain ring corners, the ring a disc of radius 80.
        EXPECT_EQ(shape.CachedVerts().size(), 8u) << what;
        EXPECT_EQ(TriangleCount(shape), 8) << what;
        for (int i = 4; i < 8; ++i) EXPECT_NEAR(P(shape, i).magnitude(), 80.0f, 1e-3f) << what;
    }
}

TEST_F(UIShapeGlowTest, AGlowFollowsTheDrawnShapeAroundItsBoxCentre) {
    ShapeUnderTest& shape = MakeShape("square", {200, 100});
    shape.fitMode = UIShapeSolid::FitMode::FitArea;
    shape.rectTransform().SetPivot(Vector2(0.0f, 0.0f));
    shape.glowSegmentCount = 4;
    shape.glowHalfAngleRotate = false;
    shape.glowCenterOffset = Vector2(5.0f, 0.0f);
    shape.Populate();
    const std::vector<UIVertex>& verts = shape.CachedVerts();
    ASSERT_GT(verts.size(), 8u);
    const int c0 = static_cast<int>(verts.size()) - 8;
    Vector2 lo = P(shape, 0), hi = P(shape, 0);
    for (int i = 1; i < c0; ++i) {
        lo = Vector2::Min(lo, P(shape, i));
        hi = Vector2::Max(hi, P(shape, i));
    }
    // The fill lies in the rect 0..200 x 0..100, so its box centre is far from the rect's origin.
    const Vector2 centre = (lo + hi) * 0.5f + Vector2(5.0f, 0.0f);
    EXPECT_NEAR(centre.x, 105.0f, 5.0f);
    EXPECT_NEAR(centre.y, 50.0f, 5.0f);
    ExpectNear(P(shape, c0), centre + Vector2(0, 16), "top corner");
    ExpectNear(P(shape, c0 + 1), centre + Vector2(16, 0), "right corner");
    // The glow's indices start after the fill's vertices.
    const std::vector<int>& tris = shape.CachedTriangles();
    const int glowTris = 10;
    const std::size_t firstGlow = tris.size() - 3 * glowTris;
    EXPECT_EQ(tris[firstGlow], c0);
    for (std::size_t i = firstGlow; i < tris.size(); ++i) EXPECT_GE(tris[i], c0);
}

TEST_F(UIShapeGlowTest, WithNothingDrawnTheGlowIsCentredOnTheRectInItsOwnSpace) {
    ShapeUnderTest& shape = MakeShape("no such shape", {100, 60});
    shape.rectTransform().SetPivot(Vector2(0.0f, 0.0f));
    shape.rectTransform().SetAnchoredPosition(Vector2(300.0f, -40.0f));
    shape.glowSegmentCount = 4;
    shape.glowHalfAngleRotate = false;
    shape.Populate();
    ExpectNear(P(shape, 0), Vector2(50, 30 + 16), "top corner around the rect's centre");
}

}  // namespace
