/*
 * Tests a growable mesh buffer whose storage can be larger than its counted contents. Counted
 * reads, appends and clones work on the contents, while Finish and FinishAndStripAll prepare the
 * raw storage behind them. Optional channels have no separate flag: a channel is present when its
 * list has elements.
 */
#include "mesh/fast_mesh_data.h"

#include <gtest/gtest.h>

#include "mesh/super_mesh_data.h"

namespace {

using engine::Vector3;
using QORMesh::FastMeshData;

// Gives the tests one complete triangle with spare capacity. The UV2 and UV3 lists stay empty, and
// the z of 2 on the last corner is there for the maximum-depth check.
FastMeshData Triangle() {
    FastMeshData m(10);
    m.finalIndices.Add(0, 1, 2);
    m.finalVerts.Add({0, 0, 0});
    m.finalVerts.Add({0, 1, 0});
    m.finalVerts.Add({1, 0, 2});
    for (int i = 0; i < 3; ++i) {
        m.finalUVs.Add({0, 0});
        m.finalColors.Add(engine::Color32(255, 255, 255, 255));
        m.finalNormals.Add({0, 0, -1});
    }
    return m;
}

TEST(FastMeshData, AppendingRaisesIndicesByTheVertexCount) {
    FastMeshData all(10);
    const FastMeshData tri = Triangle();
    all.AppendFrom(tri);
    EXPECT_EQ(all.IndexCount(), 3);
    EXPECT_EQ(all.finalIndices.Get(2), 2);
    // The first append met an empty buffer and raised nothing. This one adds the 3 vertices
    // already present, so source index 2 is stored as 5.
    all.AppendFrom(tri);
    EXPECT_EQ(all.VertexCount(), 6);
    EXPECT_EQ(all.TriangleCount(), 2);
    EXPECT_EQ(all.finalIndices.Get(3), 3);
    EXPECT_EQ(all.finalIndices.Get(5), 5);
    EXPECT_FLOAT_EQ(all.GetMaxZ(), 2.0f);
}

TEST(FastMeshData, HideTriangleCollapsesOntoItsFirstIndex) {
    FastMeshData m(12);
    for (int i = 0; i < 12; ++i) m.finalIndices.Add(i);
    // The argument is a position in the index list, not a triangle number: 6 addresses the third
    // triangle, in slots 6 to 8.
    m.HideTriangle(6);
    EXPECT_EQ(m.finalIndices.Get(6), 6);
    EXPECT_EQ(m.finalIndices.Get(7), 6);
    EXPECT_EQ(m.finalIndices.Get(8), 6);
    EXPECT_EQ(m.finalIndices.Get(9), 9);
    // A triangle starting at 11 would need slots 11 to 13, but the list ends at 11.
    m.HideTriangle(11);  // past the list: logged, nothing changes
    EXPECT_EQ(m.finalIndices.Get(11), 11);
}

TEST(FastMeshData, ClampingVerticesKeepsIndices) {
    FastMeshData m = Triangle();
    m.finalUV2s.assign(3, engine::Vector4());
    m.ClampVertexCount(0);
    EXPECT_EQ(m.VertexCount(), 0);
    EXPECT_FALSE(m.HasUV1());
    EXPECT_FALSE(m.HasUV2());
    EXPECT_FALSE(m.HasColors());
    EXPECT_FALSE(m.HasNormals());
    // The three indices survive although no vertex is left for them, so a caller that clamps has
    // to refill the vertices or drop the indices before drawing.
    EXPECT_EQ(m.IndexCount(), 3);
    m.ClampVertexCount(5);  // beyond the count: refused
    EXPECT_EQ(m.VertexCount(), 0);
}

TEST(FastMeshData, FinishZeroesSpareIndicesAndStripTrimsStorage) {
    FastMeshData m = Triangle();
    // RawSet writes behind the counted end without raising the count, which stays 3.
    m.finalIndices.RawSet(5, 7);
    m.Finish();
    const auto& raw = m.finalIndices.GetRawArray();
    // Makes sure that there is a spare part at all; otherwise the loop below would pass without
    // checking anything.
    ASSERT_GT(raw.size(), 3u);
    for (size_t i = 3; i < raw.size(); ++i) EXPECT_EQ(raw[i], 0);
    m.FinishAndStripAll();
    EXPECT_EQ(m.finalIndices.GetRawArray().size(), 3u);
    EXPECT_EQ(m.finalVerts.GetRawArray().size(), 3u);
    EXPECT_EQ(m.finalUVs.GetRawArray().size(), 3u);
    EXPECT_EQ(m.finalColors.GetRawArray().size(), 3u);
    EXPECT_EQ(m.finalNormals.GetRawArray().size(), 3u);
}

TEST(FastMeshData, EmptyListCountsAsAbsentAndClonesCopyCounts) {
    FastMeshData m = Triangle();
    EXPECT_FALSE(m.HasUV3());
    // Reserving gives capacity but no elements, so the channel still counts as absent.
    m.finalUV3s.reserve(10);
    EXPECT_FALSE(m.HasUV3());
    // GetCloned hands over ownership through a raw pointer, hence the unique_ptr.
    std::unique_ptr<FastMeshData> copy(FastMeshData::GetCloned(m));
    EXPECT_EQ(copy->VertexCount(), 3);
    EXPECT_EQ(copy->IndexCount(), 3);
    EXPECT_EQ(copy->finalVerts.Get(2), Vector3(1, 0, 2));
    m.ClearAll();
    EXPECT_EQ(m.VertexCount(), 0);
    EXPECT_EQ(copy->VertexCount(), 3);
}

TEST(FastMeshData, SuperMeshVerticesFillEveryChannel) {
    QORMesh::SuperMeshData s(10);
    QORMesh::SuperVertex v;
    v.SetPosition({1, 2, 3});
    v.SetUV1({0.5f, 0.25f, 9, 9});
    v.SetNormal_Flat({0, 0, -1});
    v.SetNormal_Smooth({0, 1, 0});
    v.SetColor1(engine::Color(2, 0.5f, -1, 1));
    s.Verts.push_back(v);
    s.Verts.push_back(v);
    s.Verts.push_back(v);
    s.Indices = {0, 1, 2};
    FastMeshData m = Triangle();
    m.AppendFrom(s);
    EXPECT_EQ(m.VertexCount(), 6);
    EXPECT_EQ(m.finalIndices.Get(3), 3);
    EXPECT_EQ(m.finalUVs.Get(4), engine::Vector2(0.5f, 0.25f));
    // The flat normal travels in the third UV set with w = 0, while the smooth normal lands in the
    // ordinary normal channel.
    EXPECT_EQ(m.finalUV3s.back(), engine::Vector4(0, 0, -1, 0));
    // Components are limited to 0..1 and then scaled: 2 becomes 255, -1 becomes 0, and 0.5 * 255 =
    // 127.5 is cut to 127.
    EXPECT_EQ(m.finalColors.Get(5), engine::Color32(255, 127, 0, 255));
    EXPECT_EQ(m.finalNormals.Get(5), Vector3(0, 1, 0));
}

}  // namespace
