// The lighting-UV rule (brightness u, profile place v, black at v <= 0, the half-texel pull of v) and
// the rim-list edits of the decoration generators: mirroring keeps the winding, scaling reaches the
// tunnel's size, and a duplicate scales every edge about its midpoint by one shared random factor.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/decoration/visual_helpers.h"
#include "game/world/world_creator.h"
#include "mesh/rim_vertex.h"

namespace {

using engine::Vector2;
using Helixor::VisualHelpers;
using QORMesh::RimVertex;

// One edge a -> b with the shading fields set to tell the vertices apart.
void AddEdge(std::vector<RimVertex>& rims, Vector2 a, Vector2 b, float brightness) {
    // The second vertex starts as a copy of the first, so only point and edgeV differ between the
    // ends. After an edit, an edgeV of 0.1 or 0.9 tells which end a vertex came from.
    RimVertex first;
    first.point = a;
    first.normal = {0.5f, -0.25f};
    first.tangent = b - a;
    first.customBrightness = brightness;
    first.edgeV = 0.1f;
    first.secondaryV = 0.2f;
    first.tangentWidth = 0.3f;
    RimVertex second = first;
    second.point = b;
    second.edgeV = 0.9f;
    rims.push_back(first);
    rims.push_back(second);
}

TEST(VisualHelpers, TheLightingUvIsBrightnessAndProfilePlaceAndZeroIsBlack) {
    EXPECT_EQ(VisualHelpers::CalcLightingUV(0.0f), Vector2(1.0f, 0.0f));
    EXPECT_TRUE(VisualHelpers::IsLightingUVBlack(VisualHelpers::CalcLightingUV(0.0f)));
    EXPECT_EQ(VisualHelpers::CalcLightingUV(1.0f), Vector2(1.0f, 1.0f));
    EXPECT_FALSE(VisualHelpers::IsLightingUVBlack(VisualHelpers::CalcLightingUV(1.0f)));
    EXPECT_TRUE(VisualHelpers::IsLightingUVBlack({1.0f, -0.01f}));
    EXPECT_FALSE(VisualHelpers::IsLightingUVBlack({0.0f, 0.01f})) << "u is brightness, not black";
    EXPECT_EQ(VisualHelpers::CalcLightingUV(0.25f, 0.75f), Vector2(0.25f, 0.75f));
    // v = 1 lands one texel of the 64 below the top.
    EXPECT_EQ(VisualHelpers::CalcLightingUV_HalfTexelFix(1.0f), Vector2(1.0f, 0.984375f));
    // The pull leaves v = 0 at exactly 0, so a black vertex is still black after the fix.
    EXPECT_EQ(VisualHelpers::CalcLightingUV_HalfTexelFix(0.0f), Vector2(1.0f, 0.0f));
}

// A reflection alone would turn the winding round, so each mirrored edge also swaps its ends. Here
// (1, 0) -> (1, 1) reflects to (-1, 0) -> (-1, 1) and is stored as (-1, 1) -> (-1, 0).
TEST(VisualHelpers, MirroringAppendsTheEdgesBackwardsWithEndsSwappedSoTheWindingStays) {
    std::vector<RimVertex> rims;
    AddEdge(rims, {1.0f, 0.0f}, {1.0f, 1.0f}, 0.7f);
    VisualHelpers::MirrorLeftRight(rims);
    ASSERT_EQ(rims.size(), 4u);
    const Vector2 points[] = {{1.0f, 0.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}, {-1.0f, 0.0f}};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(rims[i].point, points[i]) << i;
    // The mirrored start is the given end: its shading comes with it; normal and tangent are mirrored.
    EXPECT_EQ(rims[2].edgeV, 0.9f);
    EXPECT_EQ(rims[3].edgeV, 0.1f);
    EXPECT_EQ(rims[2].normal, Vector2(-0.5f, -0.25f));
    // The tangent is reflected but not reversed: the stored edge runs down from (-1, 1) to (-1,
    // 0), yet its tangent still points up.
    EXPECT_EQ(rims[2].tangent, Vector2(0.0f, 1.0f));
    EXPECT_EQ(rims[3].customBrightness, 0.7f);
    EXPECT_EQ(rims[3].secondaryV, 0.2f);
    EXPECT_EQ(rims[3].tangentWidth, 0.3f);

    // Two edges: the mirrored ones follow in reverse order.
    std::vector<RimVertex> two;
    AddEdge(two, {0.0f, 1.0f}, {1.0f, 2.0f}, 1.0f);
    AddEdge(two, {1.0f, 2.0f}, {3.0f, 4.0f}, 1.0f);
    // The given path is (0, 1) -> (1, 2) -> (3, 4). Taking its last edge first keeps the appended
    // edges joined at (1, -2); in the given order they would not meet end to start.
    VisualHelpers::MirrorTopBottom(two);
    ASSERT_EQ(two.size(), 8u);
    const Vector2 mirrored[] = {{3.0f, -4.0f}, {1.0f, -2.0f}, {1.0f, -2.0f}, {0.0f, -1.0f}};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(two[4 + i].point, mirrored[i]) << i;

    std::vector<RimVertex> none;
    VisualHelpers::mirror(none, {-1.0f, 1.0f});
    EXPECT_TRUE(none.empty());
}

TEST(VisualHelpers, ScalingTakesUnitPointsToTheTunnelsWidthAndHeight) {
    // WorldCreator holds the dimensions, so they must be set before the scaling reads them: (0.5,
    // -0.5) becomes (0.5 * 8, -0.5 * 6) = (4, -3).
    Helixor::WorldCreator::NewTunnelDim(8.0f, 6.0f);
    std::vector<RimVertex> rims;
    AddEdge(rims, {0.5f, -0.5f}, {-1.0f, 1.0f}, 1.0f);
    VisualHelpers::ScaleRims2WorldDimension(rims);
    EXPECT_EQ(rims[0].point, Vector2(4.0f, -3.0f));
    EXPECT_EQ(rims[1].point, Vector2(-8.0f, 6.0f));
    EXPECT_EQ(rims[0].normal, Vector2(0.5f, -0.25f)) << "only the points change";
    // This call works on points already scaled, so the factors compound: x = 4 * 8 * 0.5 = 16 and
    // y = -3 * 6 * 2 = -36.
    VisualHelpers::ScaleRims2WorldDimension(rims, {0.5f, 2.0f});
    EXPECT_EQ(rims[0].point, Vector2(16.0f, -36.0f));
    // The dimensions outlive the test and would otherwise stay at 8 by 6 for the next one.
    Helixor::WorldCreator::ResetTunnelDim();
}

TEST(VisualHelpers, ADuplicateScalesEveryEdgeAboutItsMidpointByOneSharedFactor) {
    std::vector<RimVertex> source;
    AddEdge(source, {0.0f, 0.0f}, {2.0f, 0.0f}, 1.0f);
    AddEdge(source, {1.0f, 1.0f}, {1.0f, 5.0f}, 0.5f);
    AddEdge(source, {-3.0f, 2.0f}, {-1.0f, 4.0f}, 0.25f);
    const std::vector<RimVertex> before = source;

    std::vector<RimVertex> same;
    VisualHelpers::DuplicateWithOffset(source, same, 1.0f);
    ASSERT_EQ(same.size(), source.size());
    for (std::size_t i = 0; i < source.size(); ++i) {
        EXPECT_EQ(same[i].point, source[i].point) << i;
        EXPECT_EQ(same[i].customBrightness, source[i].customBrightness) << i;
    }

    for (int call = 0; call < 20; ++call) {
        std::vector<RimVertex> out;
        VisualHelpers::DuplicateWithSmallOffset(source, out);
        ASSERT_EQ(out.size(), source.size());
        // Negative means no edge has been measured yet; a ratio of two lengths cannot fall below
        // zero.
        float shared = -1.0f;
        for (std::size_t e = 0; e < source.size(); e += 2) {
            const Vector2 from = source[e + 1].point - source[e].point;
            const Vector2 to = out[e + 1].point - out[e].point;
            const float r = to.magnitude() / from.magnitude();
            // The ratio comes from rounded points, so the range gets a little slack at both ends.
            // At 1.22 the first edge would run from (-0.22, 0) to (2.22, 0), a length of 2.44
            // against 2.
            EXPECT_GE(r, 0.58f - 1e-5f);
            EXPECT_LE(r, 1.22f + 1e-5f);
            if (shared < 0.0f) shared = r;
            EXPECT_NEAR(r, shared, 1e-5f) << "one factor for the whole call";
            // A ratio of lengths hides the sign: a factor of -1 would swap the two ends and still
            // measure 1, and the midpoint would not move either.
            EXPECT_GT(Vector2::Dot(from, to), 0.0f) << "the edge keeps its direction";
            const Vector2 middle = (out[e].point + out[e + 1].point) * 0.5f;
            const Vector2 given = (source[e].point + source[e + 1].point) * 0.5f;
            EXPECT_NEAR(middle.x, given.x, 1e-5f);
            EXPECT_NEAR(middle.y, given.y, 1e-5f);
            EXPECT_EQ(out[e].edgeV, source[e].edgeV);
            EXPECT_EQ(out[e + 1].edgeV, source[e + 1].edgeV);
        }
    }
    for (std::size_t i = 0; i < source.size(); ++i)
        EXPECT_EQ(source[i].point, before[i].point) << "unchanged";
}

}  // namespace
