// Rim set-ups: the loop effects, the fill area, the loop budget and the star presets.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/decoration/rim_setup.h"
#include "game/world/world_bit.h"
#include "mesh/edge_mesh.h"
#include "tests/render/render_test_support.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using Helixor::RimSetup;
using Helixor::RimVertexRender;
using Effect = RimSetup::RimEffectType;

// Each test builds small rims from point pairs, sets one effect and compares the transformed
// points with values worked out by hand. The rims and the section live in the fixture, so they
// outlast the samples that point at them.
class RimSetups : public render_test::RecordingRenderTest {
protected:
    // A rim of the given edges (point pairs), one counted reference held by the test.
    RimSetup* Make(const std::vector<Vector2>& points) {
        // Points are taken two at a time as the start and end of an edge. A last point without a
        // partner is left out, and an empty list gives a rim without edges.
        std::vector<QORMesh::RimVertex> rims;
        for (std::size_t i = 0; i + 1 < points.size(); i += 2)
            QORMesh::ExtensionsRimVertex::debugAddEdgeAndDefaultUV(rims, points[i], points[i + 1]);
        RimSetup* r = RimSetup::NewRimSetup();
        r->EdgeMesh_Recycled(QORMesh::EdgeMesh::NewEdgeMesh_ClearRims(rims));
        // This reference is the one that teardown gives back, so a rim must enter the held list
        // exactly once.
        r->AddReference();
        held.push_back(r);
        return r;
    }
    void TearDown() override {
        // The rims are freed before the base class resets the renderer and restores the mesh
        // backend.
        for (RimSetup* r : held) r->FreeReference();
        RecordingRenderTest::TearDown();
    }
    // A sample at position t of a section numbered g (metres 0..25), at the origin, unturned.
    Helixor::LerperBaker::StoredLerp Sample(float t, int g) {
        // All samples share this one section, so making a new sample also changes the section seen
        // by older ones. Finish with a sample before asking for the next.
        section.startMeters_Norm = 0.0f;
        section.endMeters_Norm = 25.0f;
        section.bitGenerationIndex = g;
        Helixor::LerperBaker::StoredLerp s;
        s.GameMeter_Norm = 25.0f * t;
        s.debugMyBit = &section;
        return s;
    }
    std::vector<Vector2> Transformed(const RimSetup& r, const Helixor::LerperBaker::StoredLerp& s) {
        // Both buffers need one entry per rim vertex. The two-dimensional points are returned, so
        // a test can check an effect without the placement in the world.
        std::vector<RimVertexRender> to(static_cast<std::size_t>(r.RimVertexCount()));
        std::vector<Vector2> trim(to.size());
        r.TransformRim(s, to, trim);
        return trim;
    }
    std::vector<RimSetup*> held;
    Helixor::WorldBit section;
};

TEST_F(RimSetups, RollRunsOnWithoutAJumpAcrossASectionJoin) {
    RimSetup* r = Make({{0, 10}, {3, 10}});
    r->SetEffectTransform(Effect::Roll, 0.0f);
    // The end of section 4 and the start of section 5 are the same place in the tunnel. The first
    // sample is used up before the second overwrites the section number.
    const auto endOfFirst = Transformed(*r, Sample(1.0f, 4));
    const auto startOfNext = Transformed(*r, Sample(0.0f, 5));
    // Points are compared instead of angles, so rolls that differ by whole turns count as equal.
    for (std::size_t i = 0; i < endOfFirst.size(); ++i) {
        EXPECT_NEAR(endOfFirst[i].x, startOfNext[i].x, 1e-4f);
        EXPECT_NEAR(endOfFirst[i].y, startOfNext[i].y, 1e-4f);
    }
}

TEST_F(RimSetups, ScaleGrowsTheRimByAFifthAtMidSection) {
    RimSetup* r = Make({{0, 10}, {3, 10}});
    r->SetEffectTransform(Effect::Scale, 1.0f);
    // The growth is nothing at both ends, so neighbouring sections meet at the same size. Halfway
    // along, 10 x 1.2 = 12.
    EXPECT_NEAR(Transformed(*r, Sample(0.0f, 0))[0].y, 10.0f, 1e-5f);
    EXPECT_NEAR(Transformed(*r, Sample(1.0f, 0))[0].y, 10.0f, 1e-4f);
    EXPECT_NEAR(Transformed(*r, Sample(0.5f, 0))[0].y, 12.0f, 1e-4f);
}

TEST_F(RimSetups, WidthZeroShrinksEveryEdgeToAFifthAboutItsMiddle) {
    RimSetup* r = Make({{0, 10}, {4, 10}, {-2, -5}, {-2, 5}});
    r->SetEffectTransform(Effect::Width, 0.0f);
    const auto p = Transformed(*r, Sample(0.3f, 2));
    // The first edge runs from 0 to 4 with its middle at 2; a fifth of its half length 2 is 0.4,
    // giving 1.6 and 2.4. The upright edge from -5 to 5 shrinks about 0 to -1 and 1.
    EXPECT_NEAR(p[0].x, 1.6f, 1e-5f);
    EXPECT_NEAR(p[1].x, 2.4f, 1e-5f);
    EXPECT_NEAR(p[2].y, -1.0f, 1e-5f);
    EXPECT_NEAR(p[3].y, 1.0f, 1e-5f);
}

TEST_F(RimSetups, SlideAndWidthKeepTheSourceUVs) {
    RimSetup* r = Make({{1, 10}, {4, 10}});
    // The source rim is held by reference, so the effects' output is compared with the very UVs it
    // was built from.
    const auto& rim = r->EdgeMesh_Recycled()->Rim();
    for (Effect e : {Effect::Slide, Effect::Width, Effect::Splines}) {
        r->SetEffectTransform(e, 0.7f);
        std::vector<RimVertexRender> to(2);
        std::vector<Vector2> trim(2);
        r->TransformRim(Sample(0.4f, 3), to, trim);
        EXPECT_EQ(to[0].mainUV, rim[0].MainUV());
        EXPECT_EQ(to[1].secUV, rim[1].SecUV());
    }
}

TEST_F(RimSetups, ThePlacedPointIsTheSamplesPositionPlusItsTurnedPoint) {
    RimSetup* r = Make({{1, 2}, {3, 4}});
    auto s = Sample(0.5f, 0);
    s.Pos = Vector3(10, 0, 50);
    // The quarter turn about y carries the point's x into z. Leaving out the rotation, or turning
    // the position as well, would miss the expected point.
    s.Rot = engine::Quaternion::Euler(0, 90, 0);
    std::vector<RimVertexRender> to(2);
    std::vector<Vector2> trim(2);
    r->TransformRim(s, to, trim);
    const Vector3 expected = s.Pos + s.Rot * Vector3(1, 2, 0);
    EXPECT_NEAR((to[0].vertex - expected).magnitude(), 0.0f, 1e-5f);
}

TEST_F(RimSetups, TheFillAreaCountsEachEdgesAngleOverlapsIncluded) {
    RimSetup* r = Make({{1, 0}, {0, 1}});
    r->ProcessLightingData(RimSetup::RimShadowMode_OBSOLETE::Auto);
    // From (1, 0) to (0, 1) is 90 of 360 degrees, so 0.25. The doubled edge counts twice and gives
    // 0.5, while a rim without edges gives exactly 0.
    EXPECT_NEAR(r->rimTotalFillArea, 0.25f, 1e-6f);
    RimSetup* twice = Make({{1, 0}, {0, 1}, {1, 0}, {0, 1}});
    twice->ProcessLightingData(RimSetup::RimShadowMode_OBSOLETE::NoShadowing);
    EXPECT_NEAR(twice->rimTotalFillArea, 0.5f, 1e-6f);
    RimSetup* none = Make({});
    none->ProcessLightingData(RimSetup::RimShadowMode_OBSOLETE::Auto);
    EXPECT_EQ(none->rimTotalFillArea, 0.0f);
    EXPECT_EQ(none->RimVertexCount(), 0);
}

TEST_F(RimSetups, TheLoopBudgetFollowsTheEdgeCount) {
    std::vector<Vector2> points;
    // 64 points make 32 edges; cutting the list to 40 points leaves 20.
    for (int i = 0; i < 64; ++i) points.push_back({static_cast<float>(i), 1.0f});
    RimSetup* thirtyTwo = Make(points);
    points.resize(40);
    RimSetup* twenty = Make(points);
    // An edge has two vertices, and one loop is kept back: (1120 - 40) / 40 = 27, and (1120 - 64)
    // / 64 = 16.5, cut to 16. A rim without edges has nothing to divide by and returns the vertex
    // count itself.
    EXPECT_EQ(twenty->MaxFullLoops4VertexCount(1120), 27);
    EXPECT_EQ(thirtyTwo->MaxFullLoops4VertexCount(1120), 16);
    EXPECT_EQ(Make({})->MaxFullLoops4VertexCount(1120), 1120);
}

TEST_F(RimSetups, TheWarmUpMakesThirtyNamedStarsOnce) {
    Helixor::RimSetups::Warmup();
    Helixor::RimSetups* stars = Helixor::RimSetups::instance();
    ASSERT_NE(stars, nullptr);
    EXPECT_EQ(stars->rimSetups.size(), 30u);
    for (int i = 0; i < 30; ++i) {
        auto found = stars->rimSetups.find("star_" + std::to_string(i));
        ASSERT_NE(found, stars->rimSetups.end()) << i;
        EXPECT_EQ(found->second->RimEdgeCount(), 1);
        EXPECT_EQ(found->second->rimGroup, RimSetup::RimType::RoofFloor);
    }
    // A second warm-up must keep the same instance, so pointers to it stay valid.
    Helixor::RimSetups::Warmup();
    EXPECT_EQ(Helixor::RimSetups::instance(), stars);
    // A star edge is starWidth degrees wide at its distance.
    const auto v = Helixor::RimSetups::createStar(0.0f, 2.0f);
    // Angle 0 lies along the y axis, which is why atan2 takes x first. The edge's other end is 3
    // degrees away, about 0.0524 radians.
    EXPECT_NEAR(v[0].point.y, 2.0f, 1e-6f);
    EXPECT_NEAR(std::atan2(v[1].point.x, v[1].point.y), 3.0f * 0.017453292f, 1e-5f);
}

}  // namespace
