#include <gtest/gtest.h>

#include <cmath>

#include "mesh/mesh_data.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using QORMesh::MeshData;

TEST(MeshServices, DuplicatedSharedEdgeCountsOnce) {
    // Two triangles sharing the diagonal, stored with the shared corners duplicated.
    MeshData d;
    d.verts = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0}};
    d.indices = {0, 1, 2, 3, 4, 5};
    const auto& edges = d.CreateUniqueEdgesList();
    EXPECT_EQ(edges.size(), 5u);
    for (const auto& e : edges) {
        EXPECT_LT(e.p0, e.p1);
        EXPECT_EQ(e.scale0, 0.0f);
        EXPECT_NEAR(e.dir.magnitude(), 1.0f, 1e-5f);
        EXPECT_NEAR(Vector3::Dot(e.dir, e.right), 0.0f, 1e-5f);
    }
    // Built once, never rebuilt while set, even after the mesh changed.
    d.indices = {0, 1, 2};
    EXPECT_EQ(&d.CreateUniqueEdgesList(), &edges);
    EXPECT_EQ(d.CreateUniqueEdgesList().size(), 5u);
}

TEST(MeshServices, UnsplittableEdgesAreDeduplicatedInOnePart) {
    // 250 copies of one edge (more than a part holds) all lie on the box centre: no split.
    MeshData d;
    for (int i = 0; i < 250; ++i) {
        d.verts.push_back({0, 0, 0});
        d.verts.push_back({0, 0, 0});
        d.verts.push_back({1, 0, 0});
        d.indices.push_back(3 * i);
        d.indices.push_back(3 * i + 2);
        d.indices.push_back(3 * i + 1);
    }
    // Each triangle gives edges (a,c), (c,b) and (b,a); the last has zero length.
    EXPECT_EQ(d.CreateUniqueEdgesList().size(), 2u);
}

TEST(MeshServices, EdgeListStopsAtTenThousand) {
    MeshData d;
    // 3,400 separate triangles: 10,200 distinct edges.
    for (int i = 0; i < 3400; ++i) {
        const float x = static_cast<float>(i % 60) * 2.0f, y = static_cast<float>(i / 60) * 2.0f;
        const int b = static_cast<int>(d.verts.size());
        d.verts.push_back({x, y, 0});
        d.verts.push_back({x, y + 1, 0});
        d.verts.push_back({x + 1, y, 0});
        d.indices.insert(d.indices.end(), {b, b + 1, b + 2});
    }
    EXPECT_EQ(d.CreateUniqueEdgesList().size(), 10000u);
}

TEST(MeshServices, FlatNormalsSharedVerticesKeepTheLastTriangle) {
    // A bent quad: the two triangles have different normals and share corners 0 and 2.
    MeshData d;
    d.verts = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0.5f}, {1, 0, 0}};
    d.indices = {0, 1, 2, 2, 3, 0};
    d.CalcFlatNormals();
    const Vector3 first = MeshData::calcNormal(d.verts[0], d.verts[1], d.verts[2]);
    const Vector3 second = MeshData::calcNormal(d.verts[2], d.verts[3], d.verts[0]);
    ASSERT_NE(first, second);
    ASSERT_EQ(d.NormalCount(), 4);
    EXPECT_EQ(d.norms[0], second);
    EXPECT_EQ(d.norms[2], second);
    EXPECT_EQ(d.norms[3], second);
    EXPECT_EQ(d.norms[1], first);
}

TEST(MeshServices, AreaUVsAreCreatedPerVertex) {
    MeshData d;
    d.verts = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    d.indices = {0, 1, 2};
    d.CalcAreaUVs(0, 1.0f);
    ASSERT_EQ(d.UV1_Count(2), 3);
    // Corners sit around the centre (0.5, 0.5) at distance 3 * area * scale = 1.5.
    for (const Vector2& uv : d.uv1_2) EXPECT_NEAR((uv - Vector2(0.5f, 0.5f)).magnitude(), 1.5f, 1e-4f);
}

TEST(MeshServices, TangentsAreUnitWithHandedness) {
    MeshData d;
    d.verts = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    d.indices = {0, 1, 2};
    d.norms.assign(3, Vector3(0, 0, -1));
    d.uv1_2 = {{0, 0}, {0, 1}, {1, 0}};
    d.CalcTangents();
    ASSERT_EQ(d.tangs.size(), 3u);
    for (const Vector4& t : d.tangs) {
        EXPECT_NEAR(Vector3(t.x, t.y, t.z).magnitude(), 1.0f, 1e-5f);
        EXPECT_NEAR(t.x, 1.0f, 1e-5f);  // u runs along +x
        EXPECT_TRUE(t.w == 1.0f || t.w == -1.0f);
    }
}

TEST(MeshServices, EqualUVsFallBackToWorldAxes) {
    MeshData d;
    d.verts = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    d.indices = {0, 1, 2};
    d.norms.assign(3, Vector3(0, 0, -1));
    d.CalcTangents();  // no UVs: created zero-filled, all equal
    ASSERT_EQ(d.UV1_Count(2), 3);
    for (const Vector4& t : d.tangs) {
        EXPECT_NEAR(Vector3(t.x, t.y, t.z).magnitude(), 1.0f, 1e-5f);
        EXPECT_NEAR(t.z, 0.0f, 1e-6f);  // perpendicular to the normal
        EXPECT_NEAR(t.x, 1.0f, 1e-6f);  // right is the axis least aligned with -z
        EXPECT_TRUE(t.w == 1.0f || t.w == -1.0f);
    }
    const MeshData::TangentInfo none{};
    const Vector4 up = MeshData::OrthogonalizeTangent(none, Vector3(1, 0, 0));
    EXPECT_NEAR(up.y, 1.0f, 1e-6f);  // right is the normal itself: up comes next
}

TEST(MeshServices, TangentsNeedNormals) {
    MeshData d;
    d.verts = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    d.indices = {0, 1, 2};
    d.CalcTangents();
    EXPECT_TRUE(d.tangs.empty());
}

TEST(MeshServices, DoubleVectorNormalisation) {
    using V = MeshData::TangentInfo::Vector3d;
    const V n = V::Normalize(V{3, 0, 4});
    EXPECT_DOUBLE_EQ(n.x, 0.6);
    const V z = V::Normalize(V{1e-12, 0, 0});
    EXPECT_EQ(z.x, 0.0);
    EXPECT_EQ(MeshData::NormalizeSafe(Vector3(0, 0, 0)), Vector3(0, 0, 0));
}

}  // namespace
