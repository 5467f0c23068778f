/*
 * Covers the pooled CPU-side mesh buffer: how its channels are sized, joined, copied and filled
 * from an engine mesh. Buffers from NewMesh go back through Recycle and keep their old contents,
 * so whoever takes one must set the counts and rewrite the data. The channels are independent
 * lists and an empty one means absent, which is why append has to pad and copy has to clear. The
 * last tests need the recording backend because they read from an engine mesh.
 */
#include "mesh/mesh_data.h"

#include <gtest/gtest.h>

#include "engine/scene/log.h"
#include "tests/mesh/recording_backend_fixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using QORMesh::MeshData;

TEST(MeshData, NewBufferIsEmptyWithWideBounds) {
    MeshData d;
    EXPECT_EQ(d.VertexCount(), 0);
    EXPECT_EQ(d.IndicesCount(), 0);
    EXPECT_EQ(d.materialCount(), 1);
    EXPECT_EQ(d.UV1_Count(3), 0);
    EXPECT_EQ(d.UV1_Count(4), 0);
    EXPECT_EQ(d.bounds.center, Vector3(0, 0, 0));
    EXPECT_EQ(d.bounds.size(), Vector3(1000, 1000, 1000));
    EXPECT_FALSE(d.cachedEdgeList.has_value());
}

TEST(MeshData, RecycledBufferKeepsItsArrays) {
    MeshData* a = MeshData::NewMesh();
    // The odd count and the single marked vertex make the record's old contents recognisable when
    // it comes back.
    a->SetVertexCount(7);
    a->verts[3] = Vector3(1, 2, 3);
    a->Recycle();
    // FIFO pool: drain until the same record comes back.
    std::vector<MeshData*> taken;
    MeshData* again = nullptr;
    // The limit of 64 ends the search if the record never returns, and the assertion after it then
    // fails.
    for (int i = 0; i < 64 && again == nullptr; ++i) {
        MeshData* m = MeshData::NewMesh();
        if (m == a)
            again = m;
        else
            taken.push_back(m);
    }
    ASSERT_EQ(again, a);
    EXPECT_EQ(again->VertexCount(), 7);
    EXPECT_EQ(again->verts[3], Vector3(1, 2, 3));
    again->Recycle();
    // The buffers drawn along the way go back as well, so the pool is not left short for later
    // users.
    for (MeshData* m : taken) m->Recycle();
}

TEST(MeshData, CountSettersResizeOnlyOnChange) {
    MeshData d;
    d.SetVertexCount(3);
    d.verts[1] = Vector3(5, 5, 5);
    d.SetVertexCount(3);
    EXPECT_EQ(d.verts[1], Vector3(5, 5, 5));
    d.SetVertexCount(4);
    // A changed count gives zeroed elements and does not keep the old ones, so the count must be
    // set before the data is written.
    EXPECT_EQ(d.verts[1], Vector3(0, 0, 0));
    // With two arguments the first picks the component count and the second sets the length; with
    // one argument the call only reads.
    d.UV1_Count(2, 4);
    EXPECT_EQ(d.UV1_Count(2), 4);
}

TEST(MeshData, FourComponentUVRoomNeedsAnExistingList) {
    MeshData d;
    const uint64_t before = engine::Log::Count(engine::LogChannel::Mesh);
    // For four components the second argument only reserves room in a list that must exist
    // already. Without one the call logs and creates nothing.
    d.UV1_Count(4, 50);
    EXPECT_EQ(engine::Log::Count(engine::LogChannel::Mesh), before + 1);
    EXPECT_FALSE(d.uv1_4.has_value());
    d.uv1_4.emplace();
    d.UV1_Count(4, 50);
    EXPECT_GE(d.uv1_4->capacity(), 50u);
    EXPECT_EQ(d.UV1_Count(4), 0);  // room, not elements
}

TEST(MeshData, SecondUVSetQueriesItsOwnLists) {
    MeshData d;
    // Different lengths, 5 and 2, make a query that reads the wrong set visible.
    d.uv1_4 = std::vector<engine::Vector4>(5);
    d.uv2_4 = std::vector<engine::Vector4>(2);
    EXPECT_EQ(d.UV2_Count(4), 2);
    EXPECT_EQ(d.UV1_Count(4), 5);
    EXPECT_EQ(d.UV2_Count(2), 0);
}

TEST(MeshData, AppendRaisesTheAppendedIndices) {
    MeshData a;
    a.verts.assign(4, Vector3());
    a.indices = {0, 1, 2, 2, 3, 0};
    // Each mesh has a channel that the other lacks: a has UVs and b has normals. Both kinds of gap
    // must be filled, or channel entries would no longer line up with vertices.
    a.uv1_2.assign(4, Vector2(1, 1));
    a.triCount = 2;
    MeshData b;
    b.verts = {{1, 0, 0}, {1, 1, 0}, {2, 0, 0}};
    b.indices = {0, 1, 2};
    b.norms.assign(3, Vector3(0, 0, 1));
    b.triCount = 1;
    b.cachedEdgeList = std::vector<MeshData::EdgeInfo>{MeshData::EdgeInfo{0, 2, 1, 1, {}, {}}};
    a.AppendMesh(b);
    EXPECT_EQ(a.VertexCount(), 7);
    EXPECT_EQ(a.indices, (std::vector<int>{0, 1, 2, 2, 3, 0, 4, 5, 6}));
    EXPECT_EQ(a.NormalCount(), 7);  // padded to the old count, then appended
    EXPECT_EQ(a.norms[0], Vector3(0, 0, 0));
    EXPECT_EQ(a.UV1_Count(2), 7);  // filled up to the new count
    EXPECT_EQ(a.triCount, 3);
    ASSERT_TRUE(a.cachedEdgeList.has_value());
    // Cached edges store vertex numbers too, so they rise by a's 4 old vertices: the edge 0-2
    // becomes 4-6.
    EXPECT_EQ((*a.cachedEdgeList)[0].p0, 4);
    EXPECT_EQ((*a.cachedEdgeList)[0].p1, 6);
}

TEST(MeshData, CopyKeepsTargetSubMeshesWhenSourceHasNone) {
    MeshData src;
    src.verts = {{1, 2, 3}};
    src.triCount = 5;
    MeshData dst;
    dst.subIndices = {{0, 0, 0}, {1, 1, 1}};
    dst.norms.assign(3, Vector3(1, 1, 1));
    src.CopyTo(dst);
    // Sub-mesh lists are the exception to the copy rule: an empty source leaves the target's lists
    // alone, so a reused target can still carry those of an earlier mesh.
    EXPECT_EQ(dst.subIndices.size(), 2u);
    EXPECT_EQ(dst.verts, src.verts);
    EXPECT_TRUE(dst.norms.empty());  // an absent source channel makes the target absent
    EXPECT_EQ(dst.triCount, 5);
    src.subIndices = {{0, 0, 0}};
    src.CopyTo(dst);
    EXPECT_EQ(dst.subIndices.size(), 1u);
}

TEST(MeshData, EdgeFillWithoutPositionsKeepsVectors) {
    MeshData::EdgeInfo e;
    // Without positions no direction can be computed, so only the end points and the default
    // scales of 1 are set.
    const MeshData::EdgeInfo r = e.Fill(2, 5, nullptr);
    EXPECT_EQ(r.p0, 2);
    EXPECT_EQ(r.p1, 5);
    EXPECT_EQ(r.scale0, 1.0f);
    EXPECT_EQ(r.scale1, 1.0f);
    EXPECT_EQ(r.dir, Vector3(0, 0, 0));
    const std::vector<Vector3> pos{{0, 0, 0}, {0, 0, 2}};
    const MeshData::EdgeInfo w = e.Fill(0, 1, 0.2f, 1.0f, &pos);
    // The end points lie 2 apart along z, and the difference (0,0,2) is normalised to unit length.
    EXPECT_EQ(w.dir, Vector3(0, 0, 1));
    EXPECT_NEAR(Vector3::Dot(w.right, w.dir), 0.0f, 1e-6f);
    EXPECT_NEAR(w.right.magnitude(), 1.0f, 1e-5f);
    EXPECT_EQ(w.scale0, 0.2f);
    // The scratch record keeps the last edge filled.
    EXPECT_EQ(e.p1, 1);
}

class MeshDataFromEngineTest : public mesh_test::RecordingBackendTest {};

TEST_F(MeshDataFromEngineTest, NewMeshFromAnEngineMeshCopiesItsChannels) {
    auto* mesh = static_cast<engine::RecordingMesh*>(backend.CreateMesh());
    const std::vector<Vector3> v{{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    const std::vector<int> t{0, 1, 2};
    const std::vector<Vector2> uv{{0, 0}, {0, 1}, {1, 0}};
    mesh->SetVertices(v);
    mesh->SetTriangles(t, 0);
    mesh->SetUVs(0, std::span<const Vector2>(uv));
    MeshData* d = MeshData::NewMesh(mesh);
    EXPECT_EQ(d->verts, v);
    EXPECT_EQ(d->indices, t);
    EXPECT_EQ(d->uv1_2, uv);
    // NewMesh may hand out a used buffer, so channels that the engine mesh lacks have to be
    // emptied, not left as they were.
    EXPECT_TRUE(d->norms.empty());
    EXPECT_TRUE(d->subIndices.empty());
    d->Recycle();

    // A null source still gives a buffer that can be used and has to be recycled.
    MeshData* unchanged = MeshData::NewMesh(nullptr);
    ASSERT_NE(unchanged, nullptr);
    unchanged->Recycle();
}

TEST_F(MeshDataFromEngineTest, DebugTriangleMeshUnsharesEveryCorner) {
    auto* mesh = static_cast<engine::RecordingMesh*>(backend.CreateMesh());
    const std::vector<Vector3> v{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    const std::vector<int> t{0, 1, 2, 2, 3, 0};
    mesh->SetVertices(v);
    mesh->SetTriangles(t, 0);
    MeshData* d = MeshData::debugNewTriangleMesh(mesh);
    EXPECT_EQ(d->indices, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    ASSERT_EQ(d->VertexCount(), 6);
    // Corner k gets its own copy of the vertex that index k named: index 3 was 2 and index 5 was
    // 0. The four shared vertices thus become six.
    EXPECT_EQ(d->verts[3], v[2]);
    EXPECT_EQ(d->verts[5], v[0]);
    EXPECT_TRUE(d->norms.empty());
    // This buffer belongs to the caller and is deleted here, unlike the NewMesh ones, which are
    // recycled.
    delete d;
}

}  // namespace
