/*
 * Checks how a loop of corners becomes linked triangles and how a pair of them can be re-split.
 * Constructing a triangleGroup2D triangulates the loop at once, so the tests read l_triangles
 * straight afterwards. The flip test passes two neighbours through quadFromTriangles and hands the
 * resulting quad to spinEdges, which rewrites both triangles in place.
 */
#include "mesh/geometry/simple_mesh.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using engine::Vector2;
using QORMesh::SimpleMesh;

TEST(SimpleMesh, ClockwiseSquareGivesTwoLinkedTriangles) {
    SimpleMesh::triangleGroup2D g({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    ASSERT_EQ(g.l_triangles.size(), 2u);
    EXPECT_EQ(g.l_triangles[0]->debugIndex, 1);
    EXPECT_EQ(g.l_triangles[1]->debugIndex, 2);
    int links = 0;
    // Counts matching entries instead of stopping at the first, so a neighbour stored twice fails
    // the test as well.
    for (auto* n : g.l_triangles[0]->a_neighbours) links += n == g.l_triangles[1].get() ? 1 : 0;
    EXPECT_EQ(links, 1);
    // The same square listed counter-clockwise yields no triangles: input winding is a
    // precondition, not something the constructor corrects.
    SimpleMesh::triangleGroup2D ccw({{1, 0}, {1, 1}, {0, 1}, {0, 0}});
    EXPECT_TRUE(ccw.l_triangles.empty());
}

TEST(SimpleMesh, TriangleQueries) {
    SimpleMesh::triangle2D thin({0, 0}, {1, 0.001f}, {2, 0});
    EXPECT_TRUE(thin.IsThin());
    SimpleMesh::triangle2D equilateral({0, 0}, {0.5f, 0.866f}, {1, 0});
    EXPECT_FALSE(equilateral.IsThin());
    equilateral.storeIndices(4, 5, 6);
    EXPECT_EQ(equilateral.getPointOtherThan({4, 5, 6}), -1);
    // With 4 and 6 excluded, the remaining stored index is 5; with 4, 5 and 6 excluded nothing
    // remains and the result is -1.
    EXPECT_EQ(equilateral.getPointOtherThan({4, 6}), 5);
    EXPECT_TRUE(equilateral.isPointOnTriangle({0.5f, 0.3f}));
    EXPECT_FALSE(equilateral.isPointOnTriangle({0.5f, -0.1f}));
    Vector2 a, b, c;
    equilateral.getShrinked(1.0f, a, b, c);  // every corner onto the opposite side's midpoint
    // The midpoint of (0.5, 0.866) and (1, 0) has x = 0.75, where the first corner ends up.
    EXPECT_NEAR(a.x, 0.75f, 1e-5f);
    // The first argument acts as a relative tolerance: 10 and 10.5 differ by about 5%, which
    // passes at 0.1 and fails at 0.01.
    EXPECT_TRUE(SimpleMesh::triangle2D::similarValues(0.1f, 10.0f, 10.5f));
    EXPECT_FALSE(SimpleMesh::triangle2D::similarValues(0.01f, 10.0f, 10.5f));
}

TEST(SimpleMesh, QuadOfTwoNeighboursAndDiagonalFlip) {
    // A long thin rhombus: the ear clipper picks the long diagonal first.
    SimpleMesh::triangleGroup2D g({{0, 0}, {2, 1}, {4, 0}, {2, -1}});
    ASSERT_EQ(g.l_triangles.size(), 2u);
    auto& t0 = *g.l_triangles[0];
    auto& t1 = *g.l_triangles[1];
    const auto quad = g.quadFromTriangles(t0, t1);
    ASSERT_TRUE(quad.has_value());
    EXPECT_TRUE(g.isCWNGon({(*quad)[0], (*quad)[1], (*quad)[2], (*quad)[3]}));
    EXPECT_TRUE(g.isConvexQuad(*quad));
    auto sharedOf = [](const SimpleMesh::triangle2D& x, const SimpleMesh::triangle2D& y) {
        std::vector<int> v = x.getCommonPoints(y);
        std::sort(v.begin(), v.end());
        return v;
    };
    EXPECT_EQ(sharedOf(t0, t1), (std::vector<int>{0, 2}));
    // The other diagonal is shorter: the pair turns onto it.
    g.spinEdges(t0, t1, *quad, false);
    EXPECT_EQ(sharedOf(t0, t1), (std::vector<int>{1, 3}));
    EXPECT_TRUE(t0.isCW);
    EXPECT_TRUE(t1.isCW);
    // Now the other diagonal is the long one: without force nothing changes.
    const auto again = g.quadFromTriangles(t0, t1);
    ASSERT_TRUE(again.has_value());
    // The quad has to be fetched again after the flip, because the corners of both triangles have
    // changed.
    g.spinEdges(t0, t1, *again, false);
    EXPECT_EQ(sharedOf(t0, t1), (std::vector<int>{1, 3}));
    int links = 0;
    for (auto* n : t0.a_neighbours) links += n == &t1 ? 1 : 0;
    EXPECT_EQ(links, 1);
}

}  // namespace
