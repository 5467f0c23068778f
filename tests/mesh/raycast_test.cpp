#include <gtest/gtest.h>

#include "mesh/outer_edges_finder.h"
#include "mesh/raycast2d.h"
#include "tests/support/allocation_counter.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using QORMesh::OuterEdgesFinder;
using QORMesh::Raycast2D;

TEST(OuterEdgesFinder, SharedDiagonalGivesOneLoop) {
    OuterEdgesFinder* f = OuterEdgesFinder::New();
    f->AddTriangle(0, 1, 2);
    f->AddTriangle(0, 2, 3);
    f->Process();
    EXPECT_TRUE(f->TriangleAt(0).GetEdge(2).IsSet());
    EXPECT_EQ(f->TriangleAt(0).GetEdge(2).otherTri, 1);
    f->CreateOpenEdgeLoops();
    ASSERT_EQ(f->loops.size(), 1u);
    EXPECT_EQ(f->loops[0], (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(f->GetOrientation(2), OuterEdgesFinder::EdgeOrientation::Top);
    f->Recycle();
}

TEST(OuterEdgesFinder, SameWindingOnASharedEdgeIsNotLinked) {
    OuterEdgesFinder* f = OuterEdgesFinder::New();
    f->AddTriangle(0, 1, 2);
    f->AddTriangle(0, 1, 3);
    f->Process();
    EXPECT_FALSE(f->TriangleAt(0).GetEdge(0).IsSet());
    EXPECT_FALSE(f->TriangleAt(1).GetEdge(0).IsSet());
    f->Recycle();
}

TEST(OuterEdgesFinder, StopsAfterTwentyTwoLoops) {
    OuterEdgesFinder* f = OuterEdgesFinder::New();
    for (int island = 0; island < 30; ++island) f->AddTriangle(3 * island, 3 * island + 1, 3 * island + 2);
    f->Process();
    f->CreateOpenEdgeLoops();
    EXPECT_EQ(static_cast<int>(f->loops.size()), OuterEdgesFinder::MaxLoops);
    EXPECT_EQ(f->loops[21], (std::vector<int>{63, 64, 65}));
    f->Recycle();
    // A returned finder is empty when it comes back.
    OuterEdgesFinder* again = OuterEdgesFinder::New();
    EXPECT_EQ(again->TriangleCount(), 0);
    EXPECT_TRUE(again->loops.empty());
    again->Recycle();
}

// A square ring: the outer square (-2..2) minus the inner square (-1..1), as eight clockwise
// triangles.
Raycast2D Ring() {
    Raycast2D r(1);
    auto& g = r.AddNewGroup(8);
    const Vector2 o[4] = {{-2, -2}, {-2, 2}, {2, 2}, {2, -2}};
    const Vector2 i[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    for (int k = 0; k < 4; ++k) {
        const int n = (k + 1) % 4;
        g.AddTriangle(o[k], o[n], i[n]);
        g.AddTriangle(o[k], i[n], i[k]);
    }
    r.CalcOOBB();
    return r;
}

TEST(Raycast2D, PointHitsTheRingNotTheHole) {
    Raycast2D r = Ring();
    Vector2 hit;
    EXPECT_TRUE(r.IsHit({1.5f, 0.0f}, hit));
    EXPECT_NEAR(hit.x, 1.5f, 1e-5f);
    EXPECT_NEAR(hit.y, 0.0f, 1e-5f);
    EXPECT_FALSE(r.IsHit({0.0f, 0.0f}, hit));
    EXPECT_EQ(hit, Vector2(0, 0));
    EXPECT_TRUE(r.IsHit({2.0f, 0.5f}, hit));  // on an outer edge
    EXPECT_FALSE(r.IsHit({2.5f, 0.0f}, hit));
    EXPECT_EQ(r.GetOOBB().Min, Vector2(-2, -2));
}

TEST(Raycast2D, SampleCounts) {
    EXPECT_EQ(Raycast2D::SampleCount({0, 0, 0}, {0, 0, 1}, 0.125f), 9);
    EXPECT_EQ(Raycast2D::SampleCount({0, 0, 0}, {0, 0, 0}, 0.125f), 2);
    EXPECT_EQ(Raycast2D::SampleCount({0, 0, 0}, {0, 0, 1}, 5.0f), 6);  // never wider than 0.2
}

TEST(Raycast2D, SegmentHitsInsideTheBandOnly) {
    Raycast2D r = Ring();
    Vector3 hit;
    // Through the ring from front to back, inside the band.
    EXPECT_TRUE(r.IsLineHit({1.2f, 0, -1}, {1.8f, 0, 1}, {-0.5f, 0.5f}, 0.1f, hit));
    // The first sample inside the band hits; its depth follows the segment.
    EXPECT_GT(hit.z, -0.5f);
    EXPECT_LT(hit.z, 0.5f);
    EXPECT_NEAR(hit.z, -1.0f + (hit.x - 1.2f) / 0.6f * 2.0f, 1e-4f);
    // Through the hole.
    EXPECT_FALSE(r.IsLineHit({0, 0, -1}, {0, 0, 1}, {-0.5f, 0.5f}, 0.1f, hit));
    EXPECT_EQ(hit, Vector3(0, 0, 0));
    // Over the ring but entirely outside the depth band: no hit.
    EXPECT_FALSE(r.IsLineHit({1.5f, 0, 2}, {1.6f, 0, 3}, {-0.5f, 0.5f}, 0.1f, hit));
}

TEST(Raycast2D, LeavingTheBandEndsTheTest) {
    Raycast2D r = Ring();
    Vector3 hit;
    // In the band over the hole, then over the ring only after leaving the band.
    EXPECT_FALSE(r.IsLineHit({0, 0, 0}, {3, 0, 3}, {-0.5f, 0.5f}, 0.05f, hit));
    // The same path with a deeper band reaches the ring.
    EXPECT_TRUE(r.IsLineHit({0, 0, 0}, {3, 0, 3}, {-0.5f, 1.5f}, 0.05f, hit));
    EXPECT_GE(hit.x, 1.0f);
}

// A solid square (-2..2) of two triangles.
Raycast2D SolidSquare() {
    Raycast2D r(1);
    auto& g = r.AddNewGroup(2);
    g.AddTriangle({-2, -2}, {-2, 2}, {2, 2});
    g.AddTriangle({-2, -2}, {2, 2}, {2, -2});
    r.CalcOOBB();
    return r;
}

TEST(Raycast2D, BandsThinnerThanTheStepAreNeverSkipped) {
    struct Case {
        float z0, z1;
        Vector2 band;
        float step;
    };
    // Spread evenly over the whole segment, these samples would all miss the band: two samples
    // on either side of it (the first two), or samples landing exactly on its faces (the third).
    const Case cases[] = {
        {-0.05f, 0.145f, {0.0f, 0.1f}, 0.098f},
        {-0.1f, 0.28f, {0.0f, 0.25f}, 0.2f},
        {-0.5f, 0.5f, {0.0f, 0.1f}, 0.2f},
        // The same crossings from the far side, and a sliver of a band.
        {0.145f, -0.05f, {0.0f, 0.1f}, 0.098f},
        {0.5f, -0.5f, {0.0f, 0.1f}, 0.2f},
        {-3.0f, 3.0f, {1.0f, 1.001f}, 0.2f},
    };
    Raycast2D r = SolidSquare();
    for (const Case& c : cases) {
        for (const float dx : {0.0f, 0.3f}) {  // straight into the depth, and slanted
            const Vector3 start(0.2f, -0.4f, c.z0);
            const Vector3 end(0.2f + dx, -0.4f, c.z1);
            Vector3 hit;
            EXPECT_TRUE(r.IsLineHit(start, end, c.band, c.step, hit))
                << "z " << c.z0 << " to " << c.z1 << ", band " << c.band.x << ".." << c.band.y << ", dx "
                << dx;
            if (dx != 0.0f) {
                // The hit lies where the segment is inside the band.
                EXPECT_GE(hit.z, c.band.x - 1e-5f);
                EXPECT_LE(hit.z, c.band.y + 1e-5f);
            }
        }
    }
}

TEST(Raycast2D, SegmentsThatDoNotEnterTheBandNeverHit) {
    struct Case {
        float z0, z1;
    };
    // Short of the band, touching only its near face, touching only its far face, lying in a face,
    // beyond it.
    const Case cases[] = {{-0.5f, -0.01f}, {-0.5f, 0.0f}, {0.1f, 0.4f}, {0.0f, 0.0f}, {0.2f, 0.3f}};
    Raycast2D r = SolidSquare();
    for (const Case& c : cases) {
        Vector3 hit;
        EXPECT_FALSE(r.IsLineHit({0.2f, 0.1f, c.z0}, {0.4f, 0.1f, c.z1}, {0.0f, 0.1f}, 0.05f, hit))
            << c.z0 << " to " << c.z1;
        EXPECT_EQ(hit, Vector3(0, 0, 0));
    }
    // An empty band takes nothing in.
    Vector3 hit;
    EXPECT_FALSE(r.IsLineHit({0, 0, -1}, {0, 0, 1}, {0.5f, 0.5f}, 0.05f, hit));
    EXPECT_FALSE(r.IsLineHit({0, 0, -1}, {0, 0, 1}, {0.5f, -0.5f}, 0.05f, hit));
}

TEST(Raycast2D, RealignMovesTrianglesAndBoxes) {
    Raycast2D r = Ring();
    r.RealignVerts({10, 0}, engine::Quaternion::identity(), 2.0f);
    Vector2 hit;
    EXPECT_TRUE(r.IsHit({-17, 0}, hit));  // (1.5 - 10) * 2
    EXPECT_FALSE(r.IsHit({1.5f, 0}, hit));
    EXPECT_EQ(r.GetOOBB().Min, Vector2(-24, -4));
}

TEST(Raycast2D, LineHitAllocatesNothing) {
    Raycast2D r(1);
    auto& g = r.AddNewGroup(200);
    for (int k = 0; k < 200; ++k) {
        const float x = static_cast<float>(k) * 0.1f;
        g.AddTriangle({x, 0}, {x, 1}, {x + 0.1f, 0});
    }
    r.CalcOOBB();
    Vector3 hit;
    r.IsLineHit({5, 5, -1}, {5, 5, 1}, {-0.5f, 0.5f}, 0.1f, hit);
    helixor::testing::AllocationScope scope;
    int hits = 0;
    for (int i = 0; i < 50; ++i) {
        hits += r.IsLineHit({static_cast<float>(i) * 0.4f, 0.5f, -1}, {static_cast<float>(i) * 0.4f, 0.5f, 1},
                            {-0.5f, 0.5f}, 0.1f, hit)
                    ? 1
                    : 0;
    }
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_GT(hits, 0);
}

}  // namespace
