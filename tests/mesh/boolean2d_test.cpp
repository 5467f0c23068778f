#include "shapes/geometry/boolean2d.h"

#include <gtest/gtest.h>

#include <cmath>

#include "mesh/geometry/trigonometry.h"
#include "shapes/looptools/edge_tools.h"

namespace {

using engine::Color32;
using engine::Vector2;
using engine::Vector3;
using QORMaths::QORLoopTools::EdgeTools;
using QORMaths::QORLoopTools::StripGroupTransform;
using QORMesh::FastMeshData;
using QORMesh::QORGeometry::Boolean2D;
using QORMesh::QORGeometry::CutLoopList;
using QORMesh::QORGeometry::CutVertex;
using QORMesh::QORGeometry::TriangleGroup;

double TriangleArea(const Vector3& a, const Vector3& b, const Vector3& c) {
    return 0.5 * std::fabs((static_cast<double>(b.x) - a.x) * (static_cast<double>(c.y) - a.y) -
                           (static_cast<double>(c.x) - a.x) * (static_cast<double>(b.y) - a.y));
}

double MeshArea(const FastMeshData& m) {
    double sum = 0.0;
    for (int k = 0; k + 2 < m.IndexCount(); k += 3) {
        sum +=
            TriangleArea(m.finalVerts.Get(m.finalIndices.Get(k)), m.finalVerts.Get(m.finalIndices.Get(k + 1)),
                         m.finalVerts.Get(m.finalIndices.Get(k + 2)));
    }
    return sum;
}

bool AllClockwise(const FastMeshData& m) {
    for (int k = 0; k + 2 < m.IndexCount(); k += 3) {
        const Vector3 a = m.finalVerts.Get(m.finalIndices.Get(k)),
                      b = m.finalVerts.Get(m.finalIndices.Get(k + 1)),
                      c = m.finalVerts.Get(m.finalIndices.Get(k + 2));
        if (!QORMesh::QORGeometry::Trigonometry::IsCW({a.x, a.y}, {b.x, b.y}, {c.x, c.y})) return false;
    }
    return true;
}

// One clockwise triangle (0,0), (0,4), (4,0) as a UI stream.
std::vector<CutVertex> Triangle() {
    return {{{0, 0, 0}, {0, 0}, Color32(255, 0, 0, 255)},
            {{0, 4, 0}, {0, 1}, Color32(255, 0, 0, 255)},
            {{4, 0, 0}, {1, 0}, Color32(255, 0, 0, 255)}};
}

class Boolean2DTest : public ::testing::Test {
protected:
    std::vector<StripGroupTransform*> groups;
    CutLoopList* merged = nullptr;

    void AddLoop(const std::vector<Vector2>& clockwise) {
        auto* g = new StripGroupTransform();
        g->InitFromPoints(clockwise);
        g->UpdateNewMatrices(nullptr, nullptr);  // placed in the mesh's own space
        groups.push_back(g);
    }
    // Runs the UI caller's sequence and returns the cut mesh.
    const FastMeshData& Cut(TriangleGroup& group) {
        EdgeTools::PreProcessAll(groups);
        group.StartDrill(groups, merged);
        group.DrillWith(merged);
        group.DrillEnd(merged);
        return Boolean2D::finalMeshData();
    }
    void TearDown() override {
        for (auto* g : groups) {
            g->RecycleGroupData();
            delete g;
        }
        delete merged;
    }
};

TEST_F(Boolean2DTest, NoLoopsLeaveTheMeshUnchanged) {
    TriangleGroup group;
    ASSERT_TRUE(group.InitFromUIStream(Triangle()));
    const FastMeshData& out = Cut(group);
    EXPECT_EQ(out.IndexCount(), 3);
    EXPECT_EQ(out.VertexCount(), 3);
    EXPECT_EQ(out.finalIndices.Get(2), 2);
    EXPECT_EQ(out.finalColors.Get(1), Color32(255, 0, 0, 255));
}

TEST_F(Boolean2DTest, NotchAcrossOneEdgeRemovesTheCoveredArea) {
    TriangleGroup group;
    ASSERT_TRUE(group.InitFromUIStream(Triangle()));
    // A clockwise square (-1..1) x (1..2) crossing only edge 0 (the left side x = 0).
    AddLoop({{-1, 1}, {-1, 2}, {1, 2}, {1, 1}});
    const FastMeshData& out = Cut(group);
    // The source triple is collapsed, the pieces follow as new vertices.
    EXPECT_EQ(out.finalIndices.Get(1), out.finalIndices.Get(0));
    EXPECT_EQ(out.finalIndices.Get(2), out.finalIndices.Get(0));
    ASSERT_GT(out.IndexCount(), 3);
    EXPECT_EQ(out.finalIndices.Get(3), 3);  // new vertices start at the source vertex count
    EXPECT_NEAR(MeshArea(out), 8.0 - 1.0, 1e-4);
    EXPECT_TRUE(AllClockwise(out));
}

TEST_F(Boolean2DTest, LoopEnclosingACornerRemovesIt) {
    TriangleGroup group;
    ASSERT_TRUE(group.InitFromUIStream(Triangle()));
    // Around corner (0, 0): the square (-1..1) x (-1..1) covers a right triangle of area 0.5.
    AddLoop({{-1, -1}, {-1, 1}, {1, 1}, {1, -1}});
    const FastMeshData& out = Cut(group);
    EXPECT_NEAR(MeshArea(out), 8.0 - 1.0, 1e-4);  // (0..1) x (0..1) lies inside the triangle
    EXPECT_TRUE(AllClockwise(out));
}

TEST_F(Boolean2DTest, ThinBandSplitsTheTriangleInTwo) {
    TriangleGroup group;
    ASSERT_TRUE(group.InitFromUIStream(Triangle()));
    // A horizontal band 1 <= y <= 1.5 across the whole triangle.
    AddLoop({{-1, 1}, {-1, 1.5f}, {5, 1.5f}, {5, 1}});
    const FastMeshData& out = Cut(group);
    // The band covers the trapezoid between y = 1 and y = 1.5: widths 3 and 2.5.
    EXPECT_NEAR(MeshArea(out), 8.0 - 0.5 * (3.0 + 2.5) * 0.5, 1e-4);
    // Two separate pieces: one below y = 1, one above y = 1.5, no vertex in between.
    bool below = false, above = false;
    for (int v = 3; v < out.VertexCount(); ++v) {
        const float y = out.finalVerts.Get(v).y;
        EXPECT_FALSE(y > 1.0f + 1e-5f && y < 1.5f - 1e-5f);
        below |= y < 1.0f - 1e-5f;
        above |= y > 1.5f + 1e-5f;
    }
    EXPECT_TRUE(below);
    EXPECT_TRUE(above);
}

TEST_F(Boolean2DTest, TriangleInsideALoopCollapsesWithoutNewVertices) {
    TriangleGroup group;
    ASSERT_TRUE(group.InitFromUIStream(Triangle()));
    AddLoop({{-1, -1}, {-1, 10}, {10, 10}, {10, -1}});
    const FastMeshData& out = Cut(group);
    EXPECT_EQ(out.IndexCount(), 3);
    EXPECT_EQ(out.VertexCount(), 3);
    EXPECT_EQ(out.finalIndices.Get(1), out.finalIndices.Get(0));
    EXPECT_NEAR(MeshArea(out), 0.0, 1e-9);
}

TEST_F(Boolean2DTest, SmallLoopInsideOneTriangleChangesNothing) {
    TriangleGroup group;
    ASSERT_TRUE(group.InitFromUIStream(Triangle()));
    AddLoop({{0.5f, 0.5f}, {0.5f, 1}, {1, 1}, {1, 0.5f}});
    const FastMeshData& out = Cut(group);
    EXPECT_EQ(out.IndexCount(), 3);
    EXPECT_NEAR(MeshArea(out), 8.0, 1e-6);
}

TEST_F(Boolean2DTest, EdgeAlignedLoopIsRetriedAndCornersRestored) {
    TriangleGroup group;
    ASSERT_TRUE(group.InitFromUIStream(Triangle()));
    // The loop's right side runs along the triangle's edge 0 (x = 0).
    AddLoop({{-1, 1}, {-1, 2}, {0, 2}, {0, 1}});
    const FastMeshData& out = Cut(group);
    // The loop only touches the triangle. The retry cut the triangle enlarged by 0.002 on every
    // side (perimeter about 13.7), so the pieces are a little larger than the source.
    EXPECT_GT(MeshArea(out), 8.0 + 1e-3);
    EXPECT_LT(MeshArea(out), 8.0 + 13.7 * 0.002 + 1e-3);
    EXPECT_EQ(group.triangles[0].p0(), Vector2(0, 0));
    EXPECT_EQ(group.triangles[0].p1(), Vector2(0, 4));
    EXPECT_EQ(group.triangles[0].p2(), Vector2(4, 0));
    EXPECT_TRUE(Boolean2D::TrianglesToBeRestored.empty());
}

TEST_F(Boolean2DTest, ALoopCornerOnAnEdgeIsRetriedAndKeepsTheOutsidePart) {
    // A cell of a finely triangulated UI panel under a round cut-out: the 24-gon of radius 27 about
    // (-120, 0) covers the triangle but for its corner (-100, 20), and its corner at 45 degrees,
    // (-100.908, 19.092), lies on the triangle's edge from (-110, 10) to (-100, 20).
    TriangleGroup group;
    ASSERT_TRUE(group.InitFromUIStream(std::vector<CutVertex>{
        {{-100, 20, 0}, {0, 0}, {}}, {{-100, 10, 0}, {0, 0}, {}}, {{-110, 10, 0}, {0, 0}, {}}}));
    std::vector<Vector2> circle;
    for (int k = 0; k < 24; ++k) {
        const float a = static_cast<float>(k) * 15.0f * 3.14159265f / 180.0f;
        circle.push_back({-120.0f + 27.0f * std::sin(a), 27.0f * std::cos(a)});
    }
    AddLoop(circle);
    const FastMeshData& out = Cut(group);
    // What stays is the sliver at the corner (about 0.96), not the part inside the circle (49).
    EXPECT_NEAR(MeshArea(out), 0.956, 0.01);
    EXPECT_TRUE(AllClockwise(out));
    EXPECT_EQ(group.triangles[0].p0(), Vector2(-100, 20)) << "the corners are restored";
}

TEST_F(Boolean2DTest, GroupsOutsideTheMeshAreCulled) {
    TriangleGroup group;
    ASSERT_TRUE(group.InitFromUIStream(Triangle()));
    AddLoop({{10, 10}, {10, 11}, {11, 11}, {11, 10}});
    const FastMeshData& out = Cut(group);
    EXPECT_TRUE(group.culledOriginalRefs.empty());
    EXPECT_EQ(out.IndexCount(), 3);
}

TEST(TriangleGroup, OversizedStreamIsRefused) {
    std::vector<CutVertex> big(65536);
    TriangleGroup group;
    EXPECT_FALSE(group.InitFromUIStream(big));
    EXPECT_TRUE(group.triangles.empty());
    EXPECT_EQ(group.originalMeshVertexCount, 0);
}

TEST(TriangleGroup, OnlyWholeTrianglesAreRead) {
    std::vector<CutVertex> stream = Triangle();
    stream.push_back({{5, 5, 0}, {0, 0}, {}});
    TriangleGroup group;
    ASSERT_TRUE(group.InitFromUIStream(stream));
    EXPECT_EQ(group.triangles.size(), 1u);
    EXPECT_EQ(group.list_originalIndices.size(), 3u);
    EXPECT_EQ(group.originalMeshVertexCount, 4);
}

}  // namespace
