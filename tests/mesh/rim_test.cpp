/*
 * Covers the outline data behind rim meshes, from single edge points to the swept strip. RimVertex
 * points come in pairs, two per edge, and EdgeMesh takes such a list or extracts one from a
 * MeshData, then chains it into strips. MeshData sizes its arrays for edges times rows, after
 * which indices, positions and UVs are written into them. EdgeMesh objects are handed back through
 * Recycle or by the last FreeReference.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "mesh/edge_mesh.h"
#include "mesh/mesh_data.h"
#include "mesh/rim_vertex.h"
#include "tests/support/allocation_counter.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using QORMesh::EdgeMesh;
using QORMesh::ExtensionsRimVertex;
using QORMesh::MeshData;
using QORMesh::RimVertex;

TEST(RimVertex, DefaultEdgeShadingDependsOnTheSide) {
    std::vector<RimVertex> rim;
    // Both upright edges get the normal (1, 0), yet the left one runs from V 0 to 1 and the right
    // one from 1 to 0. The direction therefore depends on where the edge lies, not on its normal
    // alone.
    ExtensionsRimVertex::debugAddEdgeAndDefaultUV(rim, {-1, 0}, {-1, 1});
    ExtensionsRimVertex::debugAddEdgeAndDefaultUV(rim, {1, 0}, {1, 1});
    ExtensionsRimVertex::debugAddEdgeAndDefaultUV(rim, {2, 2}, {2, 2});
    ASSERT_EQ(rim.size(), 6u);
    EXPECT_EQ(rim[0].normal, Vector2(1, 0));
    EXPECT_EQ(rim[0].edgeV, 0.0f);
    EXPECT_EQ(rim[1].edgeV, 1.0f);
    EXPECT_EQ(rim[2].normal, Vector2(1, 0));
    EXPECT_EQ(rim[2].edgeV, 1.0f);
    EXPECT_EQ(rim[3].secondaryV, 0.0f);
    // Normalising a zero vector would divide by zero, so the normal has to stay zero.
    EXPECT_EQ(rim[4].normal, Vector2(0, 0));  // zero-length edge
    EXPECT_EQ(rim[0].tangent, Vector2(0, 1));
    EXPECT_EQ(rim[0].customBrightness, 1.0f);
    EXPECT_EQ(rim[1].MainUV(), Vector2(1, 1));
    const RimVertex uvp = RimVertex::UVPoint({3, 4}, {0.2f, 0.7f});
    EXPECT_EQ(uvp.SecUV(), Vector2(1, 0.7f));
}

TEST(EdgeMesh, ClearRimsTakesTheCallersPoints) {
    std::vector<RimVertex> pts;
    for (int i = 0; i < 3; ++i) {
        ExtensionsRimVertex::debugAddEdgeAndDefaultUV(pts, {static_cast<float>(i), 0},
                                                      {static_cast<float>(i), 1});
    }
    EdgeMesh* m = EdgeMesh::NewEdgeMesh_ClearRims(pts);
    EXPECT_EQ(m->rimEdgeCount, 3);
    EXPECT_TRUE(pts.empty());
    // The static list keeps a copy of the latest outline, separate from the caller's emptied
    // vector and readable next to Rim().
    ASSERT_EQ(EdgeMesh::tempPreviousCreatedRims.size(), 6u);
    EXPECT_EQ(EdgeMesh::tempPreviousCreatedRims[4].point, Vector2(2, 0));
    EXPECT_EQ(m->Rim()[5].point, Vector2(2, 1));
    // Reference counting hands the outline back when the last owner lets go.
    m->AddReference();
    m->AddReference();
    m->FreeReference();
    EXPECT_EQ(m->ReferenceCount, 1);
    m->FreeReference();
    // Reading the count after the last release relies on the object being kept allocated for
    // reuse, not deleted.
    EXPECT_EQ(m->ReferenceCount, 0);
}

TEST(EdgeMesh, OutlineFromAMeshUsesEdgesInTheZeroPlane) {
    MeshData flat;
    flat.verts = {{0, 0, 0}, {0, 2, 0}, {4, 0, 0}, {0, 0, 1}};
    flat.indices = {0, 1, 2, 0, 3, 1};
    EdgeMesh* m = EdgeMesh::NewEdgeMesh(&flat);
    EXPECT_EQ(m->rimEdgeCount, 4);  // three of the first triangle, the shared 1-0 edge of the second
    EXPECT_FLOAT_EQ(m->meshAspect, 2.0f);
    EXPECT_EQ(m->Rim()[0].point, Vector2(0, 0));
    m->Recycle();

    MeshData deep;
    deep.verts = {{0, 0, 0}, {0, 2, 0}, {4, 0, 0}, {0, 0, -1}};
    deep.indices = {0, 1, 2, 0, 3, 1};
    m = EdgeMesh::NewEdgeMesh(&deep);
    EXPECT_EQ(m->Rim()[0].point, Vector2(0, 2));  // edges reversed for a mesh reaching behind
    m->Recycle();

    // With no edge at z = 0, the outline still gets one edge, from (0, 0) to (1, 1).
    MeshData none;
    none.verts = {{0, 0, 1}, {0, 1, 1}, {1, 0, 1}};
    none.indices = {0, 1, 2};
    m = EdgeMesh::NewEdgeMesh(&none);
    ASSERT_EQ(m->rimEdgeCount, 1);
    EXPECT_EQ(m->Rim()[0].point, Vector2(0, 0));
    EXPECT_EQ(m->Rim()[1].point, Vector2(1, 1));
    EXPECT_EQ(m->meshAspect, 1.0f);
    m->Recycle();
}

TEST(EdgeMesh, ContinuousStripsChainEdgesAndFlagClosedOnes) {
    std::vector<RimVertex> pts;
    // A closed triangle given out of order, and one open two-edge strip.
    ExtensionsRimVertex::debugAddEdgeAndDefaultUV(pts, {1, 0}, {0, 1});
    ExtensionsRimVertex::debugAddEdgeAndDefaultUV(pts, {0, 0}, {1, 0});
    ExtensionsRimVertex::debugAddEdgeAndDefaultUV(pts, {0, 1}, {0, 0});
    ExtensionsRimVertex::debugAddEdgeAndDefaultUV(pts, {5, 5}, {6, 5});
    ExtensionsRimVertex::debugAddEdgeAndDefaultUV(pts, {6, 5}, {6, 6});
    EdgeMesh* m = EdgeMesh::NewEdgeMesh_ClearRims(pts);
    m->initConnectedInfo();
    ASSERT_TRUE(m->LoopListInitialized());
    ASSERT_EQ(m->continousStrips_recycleContents.size(), 2u);
    // Three points for three edges: a closed strip does not repeat its start. The open strip also
    // has three points, for two edges, so only the flag tells them apart.
    EXPECT_EQ(m->continousStrips_recycleContents[0].size(), 3u);
    EXPECT_TRUE(m->finalLoopedFlags[0]);
    EXPECT_EQ(m->continousStrips_recycleContents[1].size(), 3u);
    EXPECT_FALSE(m->finalLoopedFlags[1]);
    // The flag list is longer than the strip list, so loops must be bounded by the number of
    // strips.
    EXPECT_GE(m->finalLoopedFlags.size(), 20u);
    m->RecycleStripArray();
    EXPECT_FALSE(m->LoopListInitialized());
    m->Recycle();
}

TEST(MeshDataRims, ResizingNeverShrinksVertexArrays) {
    MeshData d;
    d.ResizeRim2QuadsAndVertices(20, 28);
    EXPECT_EQ(d.VertexCount(), 1120);
    EXPECT_EQ(d.IndicesCount(), 6 * 20 * 27);
    // Ten edges need only 2 * 10 * 28 = 560 vertices, but the arrays keep 1120. The index list
    // does shrink, so it and triCount give the live size, not VertexCount.
    d.ResizeRim2QuadsAndVertices(10, 28);
    EXPECT_EQ(d.VertexCount(), 1120);
    EXPECT_EQ(d.NormalCount(), 1120);
    EXPECT_EQ(d.UV1_Count(2), 1120);
    EXPECT_EQ(d.IndicesCount(), 1620);
    EXPECT_EQ(d.triCount, 2 * 10 * 27);
}

TEST(MeshDataRims, QuadStripIndexPattern) {
    MeshData d;
    d.ResizeRim2QuadsAndVertices(3, 4);
    ASSERT_EQ(d.VertexCount(), 24);
    ASSERT_EQ(d.IndicesCount(), 54);
    d.SetupRimIndices4QuadStrip(3);
    // Vertices 0 and 1 are the first edge; 6 and 7 are the same edge one row on, since a row holds
    // 3 * 2 points.
    EXPECT_EQ((std::vector<int>(d.indices.begin(), d.indices.begin() + 6)),
              (std::vector<int>{0, 7, 6, 7, 0, 1}));
    EXPECT_EQ((std::vector<int>(d.indices.end() - 6, d.indices.end())),
              (std::vector<int>{16, 23, 22, 23, 16, 17}));
    // An over-long index list stays inside the last two rows.
    d.indices.assign(60, -1);
    // 60 indices make ten quads where nine fit. Unclamped, the tenth would start in the last row
    // and reach vertices 24 and 25.
    d.SetupRimIndices4QuadStrip(3);
    for (int i : d.indices) EXPECT_LT(i, 24);
}

TEST(MeshDataRims, StripUVsRepeatOnEveryRow) {
    std::vector<RimVertex> rim;
    ExtensionsRimVertex::debugAddEdgeAndDefaultUV(rim, {-1, 0}, {-1, 1});
    ExtensionsRimVertex::debugAddEdgeAndDefaultUV(rim, {1, 0}, {1, 1});
    MeshData d;
    d.ResizeRim2QuadsAndVertices(2, 3);
    d.RemapRimUV4QuadStrip(rim);
    const std::vector<Vector2> row{{1, 0}, {1, 1}, {1, 1}, {1, 0}};
    for (int r = 0; r < 3; ++r) {
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(d.uv1_2[static_cast<size_t>(4 * r + k)], row[static_cast<size_t>(k)]);
    }
}

TEST(MeshDataRims, IndividualQuadUVs) {
    MeshData d;
    d.uv1_2.assign(8, Vector2());
    d.RemapUV4IndividualQuads({{-1, 0, 0}, {-1, 1, 0}, {1, 0, 0}, {1, 1, 0}}, 2);
    EXPECT_EQ(d.triCount, 4);
    EXPECT_EQ(d.uv1_2[0], Vector2(1, 0));
    // Vertex 2 already carries the edge's second end; in the strip layout that is vertex 1.
    EXPECT_EQ(d.uv1_2[2], Vector2(1, 1));
    EXPECT_EQ(d.uv1_2[4], Vector2(1, 1));
    EXPECT_EQ(d.uv1_2[7], Vector2(1, 0));
}

// One refresh of a 20-edge outline swept over 28 rows, as the rim renderer does each frame.
void RefreshRimStrip(MeshData& d, const std::vector<RimVertex>& rim, float z0) {
    const int edges = static_cast<int>(rim.size()) / 2;
    // Resizing comes first, because the steps below write by index into arrays that must already
    // be large enough.
    d.ResizeRim2QuadsAndVertices(edges, 28);
    d.SetupRimIndices4QuadStrip(edges);
    for (int row = 0; row < 28; ++row) {
        for (size_t k = 0; k < rim.size(); ++k) {
            const size_t v = static_cast<size_t>(row) * rim.size() + k;
            d.verts[v] = Vector3(rim[k].point.x, rim[k].point.y, z0 + static_cast<float>(row));
            d.norms[v] = Vector3(rim[k].normal.x, rim[k].normal.y, 0);
        }
    }
    d.RemapRimUV4QuadStrip(rim);
}

TEST(MeshDataRims, StripRefreshAllocatesNothing) {
    std::vector<RimVertex> rim;
    for (int e = 0; e < 20; ++e) {
        const float a0 = 0.314159f * static_cast<float>(e), a1 = 0.314159f * static_cast<float>(e + 1);
        ExtensionsRimVertex::debugAddEdgeAndDefaultUV(rim, {std::sin(a0), std::cos(a0)},
                                                      {std::sin(a1), std::cos(a1)});
    }
    MeshData d;
    // The first refresh grows the arrays and stays outside the counted scope. Later frames have
    // the same size and must reuse that storage.
    RefreshRimStrip(d, rim, 0.0f);
    helixor::testing::AllocationScope scope;
    for (int frame = 1; frame < 10; ++frame) RefreshRimStrip(d, rim, static_cast<float>(frame));
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_EQ(d.indices[6 * 20], 40);  // first quad of the second row
}

}  // namespace
