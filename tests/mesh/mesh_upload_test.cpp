/*
 * Checks how MeshHelper::SetFrom turns a flag number into writes on an engine mesh. The flags
 * choose channels, the steps run in one fixed order, and the data is checked before the first
 * write, so bad input leaves the mesh untouched. The recording mesh keeps both a log of writes and
 * the resulting contents; tests clear the log between uploads to look at one call alone. Later
 * tests cover who destroys the mesh and the rule that refilling a buffer of unchanged size
 * allocates nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/scene/log.h"
#include "mesh/mesh_data.h"
#include "mesh/mesh_helper.h"
#include "tests/mesh/recording_backend_fixture.h"
#include "tests/support/allocation_counter.h"

namespace {

using engine::MeshWrite;
using engine::RecordingMesh;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using QORMesh::MeshData;
using QORMesh::MeshHelper;

// A quad with every channel filled.
void FillQuad(MeshData& d) {
    d.verts = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    d.indices = {0, 1, 2, 2, 3, 0};
    d.norms.assign(4, Vector3(0, 0, -1));
    d.tangs.assign(4, Vector4(1, 0, 0, 1));
    d.colors.assign(4, engine::Color(1, 0, 0, 1));
    d.uv1_2 = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    d.uv2_2 = {{0, 0}, {0, 0}, {1, 1}, {1, 1}};
    // Bones 0 and 1 share each vertex half and half, which is why two bind poses are enough.
    d.weights.assign(4, engine::BoneWeight{0, 1, 0, 0, 0.5f, 0.5f, 0, 0});
    d.bindPoses.assign(2, engine::Matrix4x4::identity());
    d.bounds = engine::Bounds(Vector3(0.5f, 0.5f, 0), Vector3(1, 1, 0));
}

class MeshUploadTest : public mesh_test::RecordingBackendTest {
protected:
    // The first Mesh() call creates the helper's own mesh, so calling this before SetFrom gives
    // access to the log from the start.
    RecordingMesh& Recorded(MeshHelper& helper) { return *static_cast<RecordingMesh*>(helper.Mesh()); }
};

TEST_F(MeshUploadTest, FlagSetsWriteExactlyTheirChannels) {
    struct Case {
        int flags;
        std::set<MeshWrite> writes;
        bool dropsCopy;
    };
    using W = MeshWrite;
    // The numbers are sums of bits. 3107 is 2083 + 1024 and gains only the bounds; 3875 adds 768
    // more for bone weights and bind poses. 1079 has no 2048 in it, so nothing is uploaded at the
    // end, while 11367 contains 8192 and drops the readable copy.
    const std::vector<Case> cases = {
        {2083, {W::ClearTriangles, W::Vertices, W::UV0, W::Triangles, W::Upload}, false},
        {3107, {W::ClearTriangles, W::Vertices, W::UV0, W::Triangles, W::Bounds, W::Upload}, false},
        {3875,
         {W::ClearTriangles, W::Vertices, W::UV0, W::Triangles, W::BoneWeights, W::BindPoses, W::Bounds,
          W::Upload},
         false},
        {11367,
         {W::ClearTriangles, W::Vertices, W::Normals, W::UV0, W::UV1, W::Triangles, W::Bounds, W::Upload},
         true},
        {1079,
         {W::ClearTriangles, W::Vertices, W::Normals, W::Tangents, W::UV0, W::Triangles, W::Bounds},
         false},
        {8, {}, false},  // colours are never uploaded from here
    };
    MeshData data;
    FillQuad(data);
    for (const Case& c : cases) {
        // A fresh helper for each case keeps writes and channels of an earlier case out of the
        // result.
        MeshHelper helper;
        RecordingMesh& mesh = Recorded(helper);
        helper.SetFrom(&data, c.flags);
        // The set ignores order and repeats; the exact sequence is the subject of the next test.
        const std::set<MeshWrite> got(mesh.writes.begin(), mesh.writes.end());
        EXPECT_EQ(got, c.writes) << "flags " << c.flags;
        EXPECT_EQ(mesh.lastUploadDroppedCopy, c.dropsCopy) << "flags " << c.flags;
        EXPECT_EQ(mesh.rejectedWrites, 0) << "flags " << c.flags;
    }
}

TEST_F(MeshUploadTest, StepsRunInTheirFixedOrder) {
    MeshData data;
    FillQuad(data);
    MeshHelper helper;
    RecordingMesh& mesh = Recorded(helper);
    helper.SetFrom(&data, 1079 | MeshHelper::Weights | MeshHelper::Poses | MeshHelper::UploadMesh);
    using W = MeshWrite;
    // Old triangles are cleared first and new ones set after the vertices, so no step leaves an
    // index pointing beyond the current vertex list.
    EXPECT_EQ(mesh.writes,
              (std::vector<W>{W::ClearTriangles, W::Vertices, W::Normals, W::Tangents, W::UV0, W::Triangles,
                              W::BoneWeights, W::BindPoses, W::Bounds, W::Upload}));
    EXPECT_EQ(mesh.subMeshes[0], data.indices);
    // Setting triangles never recomputes bounds.
    EXPECT_EQ(mesh.meshBounds, data.bounds);
}

TEST_F(MeshUploadTest, RimRefreshesAfterTheFirstUploadWriteOnlyTheirChannels) {
    MeshData data;
    FillQuad(data);
    MeshHelper helper;
    RecordingMesh& mesh = Recorded(helper);
    helper.SetFrom(&data, 1079);
    // Empties only the log. The mesh keeps its triangles, which the partial refreshes below depend
    // on.
    mesh.ClearWrites();
    data.verts[0] = {0, 0, 5};
    // Flag 2 alone rewrites positions and does not clear triangles, so it suits a refresh with an
    // unchanged vertex count.
    helper.SetFrom(&data, 2);
    EXPECT_EQ(mesh.writes, std::vector<MeshWrite>{MeshWrite::Vertices});
    EXPECT_EQ(mesh.vertices[0], Vector3(0, 0, 5));
    mesh.ClearWrites();
    // 34 is 32 + 2: the first UV set together with the positions.
    helper.SetFrom(&data, 34);
    EXPECT_EQ(mesh.writes, (std::vector<MeshWrite>{MeshWrite::Vertices, MeshWrite::UV0}));
    EXPECT_EQ(mesh.subMeshes[0], data.indices);  // triangles kept
}

TEST_F(MeshUploadTest, UploadAndDropCopyReadsNoBuffers) {
    MeshData data;
    FillQuad(data);
    MeshHelper helper;
    RecordingMesh& mesh = Recorded(helper);
    helper.SetFrom(&data, 2083);
    mesh.ClearWrites();
    // 10240 is 8192 + 2048, upload and drop the copy. Neither step reads a channel, so null data
    // is accepted here.
    helper.SetFrom(nullptr, 10240);
    EXPECT_EQ(mesh.writes, std::vector<MeshWrite>{MeshWrite::Upload});
    EXPECT_TRUE(mesh.lastUploadDroppedCopy);
    EXPECT_FALSE(mesh.isReadable());
    EXPECT_EQ(mesh.vertices.size(), 4u);  // contents as filled before
}

TEST_F(MeshUploadTest, FlagsThatReadBuffersNeedAMeshData) {
    MeshHelper helper;
    RecordingMesh& mesh = Recorded(helper);
    const uint64_t before = engine::Log::Count(engine::LogChannel::Mesh);
    helper.SetFrom(nullptr, 2083);
    EXPECT_EQ(engine::Log::Count(engine::LogChannel::Mesh), before + 1);
    // The refusal comes before the triangle clearing as well, so a mesh that is already showing
    // would keep its contents.
    EXPECT_TRUE(mesh.writes.empty());
}

TEST_F(MeshUploadTest, LaterUVContainerReplacesAnEarlierOne) {
    MeshData data;
    FillQuad(data);
    // The two-component lists from FillQuad are still set, so each UV slot has two candidates and
    // the wider list must win.
    data.uv1_4 = std::vector<Vector4>(4, Vector4(1, 2, 3, 4));
    data.uv2_3 = std::vector<Vector3>(4, Vector3(5, 6, 7));
    MeshHelper helper;
    RecordingMesh& mesh = Recorded(helper);
    helper.SetFrom(&data, MeshHelper::I_V_UV | MeshHelper::UVs2);
    EXPECT_EQ(mesh.uvs[0].components, 4);
    EXPECT_EQ(mesh.uvs[0].values[2], Vector4(1, 2, 3, 4));
    EXPECT_EQ(mesh.uvs[1].components, 3);
    // Three-component values are recorded with w = 0.
    EXPECT_EQ(mesh.uvs[1].values[0], Vector4(5, 6, 7, 0));
}

TEST_F(MeshUploadTest, EverySubMeshListLandsInAFreshMesh) {
    MeshData data;
    FillQuad(data);
    // The plain index list is filled too, but the sub-mesh lists take its place.
    data.subIndices = {{0, 1, 2}, {2, 3, 0}, {0, 2, 3}};
    MeshHelper helper;
    RecordingMesh& mesh = Recorded(helper);
    ASSERT_EQ(mesh.subMeshCount(), 1);
    helper.SetFrom(&data, MeshHelper::I_V_UV);
    // A new mesh has one sub-mesh, so the count must be raised to 3 before lists 1 and 2 can be
    // stored.
    ASSERT_EQ(mesh.subMeshCount(), 3);
    for (int s = 0; s < 3; ++s)
        EXPECT_EQ(mesh.subMeshes[static_cast<size_t>(s)], data.subIndices[static_cast<size_t>(s)]);
}

TEST_F(MeshUploadTest, ChannelsOfUnequalLengthAreRefusedWhole) {
    const uint64_t before = engine::Log::Count(engine::LogChannel::Mesh);
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*spoil)(MeshData&);
        int flags;
    };
    // Each flag set includes the channel that is spoiled: normals need 1079, since 2083 does not
    // upload them. With 4 vertices the highest valid index is 3, so the 4 in the second sub-mesh
    // list is just past the end.
    const Case cases[] = {
        {"normals", [](MeshData& d) { d.norms.resize(3); }, 1079},
        {"uv list", [](MeshData& d) { d.uv1_3 = std::vector<Vector3>(7); }, 2083},
        {"index past the end", [](MeshData& d) { d.indices[4] = 9; }, 2083},
        {"sub-mesh list",
         [](MeshData& d) {
             d.subIndices = {{0, 1, 2}, {0, 1, 4}};
         },
         2083},
    };
    int refusals = 0;
    for (const Case& c : cases) {
        MeshData data;
        FillQuad(data);
        c.spoil(data);
        MeshHelper helper;
        RecordingMesh& mesh = Recorded(helper);
        helper.SetFrom(&data, c.flags);
        // Checking everything first means that a mesh is never left with some channels new and
        // others old.
        EXPECT_TRUE(mesh.writes.empty()) << c.what;
        ++refusals;
    }
    // One message for each refused upload, 4 in all.
    EXPECT_EQ(engine::Log::Count(engine::LogChannel::Mesh), before + static_cast<uint64_t>(refusals));
}

TEST_F(MeshUploadTest, ClearDestroysOnlyAnOwnedMesh) {
    {
        MeshHelper owner;
        owner.Mesh();
        EXPECT_EQ(backend.LiveMeshCount(), 1);
        owner.Clear();
        EXPECT_EQ(backend.LiveMeshCount(), 0);
    }
    engine::Mesh* borrowed = backend.CreateMesh();
    {
        MeshHelper borrower;
        // SetMesh lends the mesh to the helper, so leaving this block must not destroy it.
        borrower.SetMesh(borrowed);
        EXPECT_EQ(borrower.Mesh(), borrowed);
    }
    EXPECT_EQ(backend.LiveMeshCount(), 1);
    EXPECT_TRUE(MeshHelper::hasFlag(2083, MeshHelper::UploadMesh));
    EXPECT_FALSE(MeshHelper::hasFlag(2083, MeshHelper::I_V_C));
}

TEST_F(MeshUploadTest, RefillingAndReuploadingAReusedBufferAllocatesNothing) {
    MeshData* data = MeshData::NewMesh();
    MeshHelper helper;
    RecordingMesh& mesh = Recorded(helper);
    auto refill = [&](float z) {
        // The setters resize only when the count changes, so from the second call on the storage
        // is reused.
        data->SetVertexCount(4);
        data->SetIndicesCount(6);
        data->UV1_Count(2, 4);
        // The bits of i give the corner: 0 is (0,0), 1 is (1,0), 2 is (0,1) and 3 is (1,1).
        for (int i = 0; i < 4; ++i) {
            data->verts[static_cast<size_t>(i)] =
                Vector3(static_cast<float>(i & 1), static_cast<float>(i >> 1), z);
            data->uv1_2[static_cast<size_t>(i)] = Vector2(z, 0);
        }
        const int tris[6] = {0, 1, 2, 2, 1, 3};
        std::copy(std::begin(tris), std::end(tris), data->indices.begin());
        helper.SetFrom(data, 3107);
        // Keeps the write log from growing over the frames, as its growth would be counted as an
        // allocation.
        mesh.ClearWrites();
    };
    // The first fill does the unavoidable allocations and therefore runs before counting starts.
    refill(0.0f);
    helixor::testing::AllocationScope scope;
    for (int frame = 1; frame < 20; ++frame) refill(static_cast<float>(frame));
    EXPECT_EQ(scope.Count(), 0u);
    // The last frame is 19, so corner 3 shows that the final refill really reached the mesh.
    EXPECT_EQ(mesh.vertices[3], Vector3(1, 1, 19));
    data->Recycle();
}

}  // namespace
