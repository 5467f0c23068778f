/*
 * Follows an EngineMesh through its life on one renderable object: Init attaches a renderer and
 * cloned materials, later calls swap materials, set bones or upload data, and Clean or destruction
 * gives back what it owns. The recording backend counts live meshes and materials, so a leak or a
 * double release shows up as a wrong number. Ownership is the central rule: clones and a mesh made
 * by Init belong to the wrapper, while a mesh handed in from outside does not. A last test covers
 * the generated scanline mesh.
 */
#include "mesh/engine_mesh.h"

#include <gtest/gtest.h>

#include "engine/scene/log.h"
#include "mesh/creators.h"
#include "mesh/fast_mesh_data.h"
#include "mesh/material_clones.h"
#include "mesh/mesh_data.h"
#include "tests/mesh/recording_backend_fixture.h"

namespace {

using engine::RecordingMaterial;
using engine::RecordingMesh;
using engine::RecordingRenderableObject;
using engine::RecordingRenderer;
using QORMesh::EngineMesh;
using QORMesh::PlainMaterialClones;

// Members are built in this order and destroyed in reverse, so the materials outlive the wrappers
// that point at them. Each EngineMesh is local to a test body and is gone before go is.
class EngineMeshTest : public mesh_test::RecordingBackendTest {
protected:
    RecordingMaterial base{"base"};
    RecordingMaterial second{"second"};
    PlainMaterialClones oneMaterial{{&base}};
    PlainMaterialClones twoMaterials{{&base, &second}};
    RecordingRenderableObject go;

    // Asks go each time instead of keeping the pointer, since Init and Clean change which renderer
    // exists.
    RecordingRenderer* Renderer() { return go.renderer(); }
};

TEST_F(EngineMeshTest, InitAddsHolderRendererAndClones) {
    EngineMesh em;
    em.Init(&go, &oneMaterial, EngineMesh::RenderType::Static);
    ASSERT_NE(go.holder(), nullptr);
    ASSERT_NE(Renderer(), nullptr);
    EXPECT_FALSE(Renderer()->isSkinned());
    EXPECT_EQ(go.holder()->sharedMesh(), em.UsedMesh());
    ASSERT_EQ(em.ClonedMaterials().size(), 1u);
    // The downcast relies on the fixture's backend producing RecordingMaterial objects, whose
    // clonedFrom leads back to the source.
    const auto* clone = static_cast<RecordingMaterial*>(em.ClonedMaterials()[0]);
    EXPECT_EQ(clone->clonedFrom, &base);
    EXPECT_EQ(Renderer()->materials, em.ClonedMaterials());
}

TEST_F(EngineMeshTest, ShowAndHideReportAChange) {
    EngineMesh em;
    EXPECT_FALSE(em.Show());  // no renderer yet
    em.Init(&go, &oneMaterial, EngineMesh::RenderType::Static);
    // Init leaves the renderer enabled, so there is nothing to change. The result says whether the
    // state changed, not whether the mesh is visible.
    EXPECT_FALSE(em.Show());
    EXPECT_TRUE(em.Hide());
    EXPECT_FALSE(Renderer()->enabled());
    EXPECT_FALSE(em.Hide());
    EXPECT_TRUE(em.Show());
}

TEST_F(EngineMeshTest, SameWrapperKeepsItsClones) {
    EngineMesh em;
    em.Init(&go, &oneMaterial, EngineMesh::RenderType::Static);
    engine::Material* before = em.ClonedMaterials()[0];
    em.SetLumoMaterial(&oneMaterial, EngineMesh::RenderType::Static);
    // Pointer equality matters here: values set on a clone would be lost if passing the same
    // wrapper again made a new one.
    EXPECT_EQ(em.ClonedMaterials()[0], before);
    EXPECT_FALSE(em.IsMaterialDif(&oneMaterial));
    EXPECT_TRUE(em.IsMaterialDif(&twoMaterials));
    const int listWrites = Renderer()->materialListWrites;
    em.SetLumoMaterial(&twoMaterials, EngineMesh::RenderType::Static);
    EXPECT_EQ(em.ClonedMaterials().size(), 2u);
    // Only the two new clones may be alive; 3 would mean that the replaced one leaked.
    EXPECT_EQ(backend.LiveMaterialCount(), 2);  // the first clone was given back
    // The renderer shows the new clones, never the freed one (one sub-mesh: the first clone).
    ASSERT_EQ(Renderer()->materials.size(), 1u);
    EXPECT_EQ(Renderer()->materials[0], em.ClonedMaterials()[0]);
    EXPECT_GT(Renderer()->materialListWrites, listWrites);
    em.unregMaterials();
    EXPECT_TRUE(Renderer()->materials.empty());
}

TEST_F(EngineMeshTest, OneMaterialShowsOnEverySubMeshAndIsFreedOnce) {
    engine::Mesh* shared = backend.CreateMesh();
    // Two sub-meshes with one material force the single clone into both renderer slots.
    shared->SetSubMeshCount(2);
    {
        EngineMesh em;
        em.Init(shared, &go, &oneMaterial, EngineMesh::RenderType::Static);
        ASSERT_EQ(Renderer()->materials.size(), 2u);
        EXPECT_EQ(Renderer()->materials[0], em.ClonedMaterials()[0]);
        EXPECT_EQ(Renderer()->materials[1], em.ClonedMaterials()[0]);
        EXPECT_EQ(em.ClonedMaterials().size(), 1u);
        const uint64_t before = engine::Log::Count(engine::LogChannel::Mesh);
        EXPECT_EQ(em.UsedMesh(), nullptr);  // draws a shared mesh
        EXPECT_EQ(engine::Log::Count(engine::LogChannel::Mesh), before + 1);
    }
    // The clone filled two slots, yet it is destroyed once: release goes by clone and not by
    // renderer slot.
    EXPECT_EQ(backend.destroyedMaterials, 1);
    EXPECT_EQ(backend.LiveMaterialCount(), 0);
    EXPECT_EQ(backend.LiveMeshCount(), 1);  // the shared mesh is not ours
}

TEST_F(EngineMeshTest, TrySetValueWritesEveryCloneOrLogs) {
    EngineMesh bare;
    const uint64_t before = engine::Log::Count(engine::LogChannel::Mesh);
    // Without Init there are no clones to write to, so the call leaves one log message instead of
    // failing.
    bare.TrySetValue("_AmbUV", engine::Vector4(1, 2, 3, 4));
    EXPECT_EQ(engine::Log::Count(engine::LogChannel::Mesh), before + 1);

    EngineMesh em;
    em.Init(&go, &twoMaterials, EngineMesh::RenderType::Static);
    em.TrySetValue("_AmbUV", engine::Vector4(1, 2, 3, 4));
    em.TrySetValue("_Power", 0.5f);
    for (engine::Material* m : em.ClonedMaterials()) {
        auto* r = static_cast<RecordingMaterial*>(m);
        // The at() lookup throws when the name was never written, so a skipped clone fails the
        // test too.
        EXPECT_EQ(r->vectors.at("_AmbUV"), engine::Vector4(1, 2, 3, 4));
        EXPECT_EQ(r->floats.at("_Power"), 0.5f);
    }
    EXPECT_TRUE(base.vectors.empty());  // the wrapper's own material is untouched
}

TEST_F(EngineMeshTest, CleanDropsComponentsMeshAndClones) {
    EngineMesh em;
    em.Init(&go, &oneMaterial, EngineMesh::RenderType::Static);
    EXPECT_EQ(backend.LiveMeshCount(), 1);
    em.Clean();
    EXPECT_EQ(backend.LiveMeshCount(), 0);
    EXPECT_EQ(backend.LiveMaterialCount(), 0);
    EXPECT_EQ(go.holder(), nullptr);
    EXPECT_EQ(go.renderer(), nullptr);
    // The renderer went with Clean, so Show has nothing to enable and reports no change, as before
    // Init.
    EXPECT_FALSE(em.Show());
}

TEST_F(EngineMeshTest, SkinnedBonesFinishTheRenderer) {
    EngineMesh em;
    em.Init(&go, &oneMaterial, EngineMesh::RenderType::Skinned);
    ASSERT_TRUE(Renderer()->isSkinned());
    // A skinned renderer holds the mesh itself, whereas the static case above reaches it through
    // the holder.
    EXPECT_EQ(Renderer()->mesh, em.UsedMesh());
    // These addresses are mere markers that have to differ. Nothing on this path may dereference
    // them.
    auto* a = reinterpret_cast<engine::Transform*>(0x10);
    auto* b = reinterpret_cast<engine::Transform*>(0x20);
    em.SetBones(a, b);
    EXPECT_EQ(Renderer()->bones, (std::vector<engine::Transform*>{a, b}));
    // SetBones also assigns these fixed local bounds; they do not come from vertices, as none have
    // been uploaded here.
    EXPECT_EQ(Renderer()->localBounds.size(), engine::Vector3(100, 100, 100));
    EXPECT_TRUE(Renderer()->oneBoneQuality);
    EXPECT_FALSE(Renderer()->updateWhenOffscreen);
}

TEST_F(EngineMeshTest, MeshDataUploadGoesThroughTheOwnedMesh) {
    EngineMesh em;
    em.Init(&go, &oneMaterial, EngineMesh::RenderType::Static);
    QORMesh::MeshData d;
    d.verts = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    d.indices = {0, 1, 2};
    em.SetFrom(&d, 2083);
    auto* mesh = static_cast<RecordingMesh*>(em.UsedMesh());
    EXPECT_EQ(mesh->uploadCount, 1);
    EXPECT_EQ(mesh->subMeshes[0], d.indices);
}

TEST_F(EngineMeshTest, FinishedSpareIndexCapacityUploadsOnlyDegenerateTriangles) {
    EngineMesh em;
    em.Init(&go, &oneMaterial, EngineMesh::RenderType::Static);
    // The capacity of 30 leaves room behind the three indices added below, and that spare room is
    // what the test is about.
    QORMesh::FastMeshData fast(30);
    fast.finalVerts.Add({0, 0, 0});
    fast.finalVerts.Add({0, 1, 0});
    fast.finalVerts.Add({1, 0, 0});
    fast.finalUVs.Add({0, 0});
    fast.finalUVs.Add({0, 1});
    fast.finalUVs.Add({1, 0});
    fast.finalUV2s.assign(3, engine::Vector4(1, 1, 1, 1));
    fast.finalIndices.Add(0, 1, 2);
    // Stale indices in the spare storage, as a reused buffer holds them.
    fast.finalIndices.RawSet(3, 2);
    fast.finalIndices.RawSet(4, 1);
    // Without this call the second index triple would still begin 2, 1 and could not collapse to a
    // point. Finish has to run after the last index is added and before the upload.
    fast.Finish();
    const engine::Bounds box(engine::Vector3(0, 0, 0), engine::Vector3(2, 2, 2));
    em.SetFrom(fast, box);
    auto* mesh = static_cast<RecordingMesh*>(em.UsedMesh());
    ASSERT_EQ(mesh->rejectedWrites, 0);
    const std::vector<int>& tris = mesh->subMeshes[0];
    // The raw storage is uploaded whole, not just the 3 counted indices, so the spare part must
    // hold harmless values.
    ASSERT_EQ(tris.size(), fast.finalIndices.GetRawArray().size());
    EXPECT_EQ((std::vector<int>(tris.begin(), tris.begin() + 3)), (std::vector<int>{0, 1, 2}));
    // Starts behind the one real triangle and walks in triples; the t + 2 bound keeps an
    // incomplete last triple from being read past the end.
    for (size_t t = 3; t + 2 < tris.size(); t += 3) {
        EXPECT_TRUE(tris[t] == tris[t + 1] && tris[t + 1] == tris[t + 2]) << "triangle at " << t;
    }
    EXPECT_EQ(mesh->meshBounds, box);
    EXPECT_EQ(mesh->uvs[1].components, 4);
    EXPECT_EQ(mesh->uvs[1].values.size(), mesh->vertices.size());  // the list was fitted
    // The source buffer's own list ends at the uploaded vertex count too, so the fitting happens
    // in place and not on a copy.
    EXPECT_EQ(fast.finalUV2s.size(), mesh->vertices.size());
    EXPECT_EQ(mesh->uvs[2].components, 0);  // absent sets are cleared
    EXPECT_EQ(mesh->uploadCount, 1);
    EXPECT_FALSE(mesh->lastUploadDroppedCopy);
}

}  // namespace

namespace {

class CreatorsTest : public mesh_test::RecordingBackendTest {};

TEST_F(CreatorsTest, ScanlineMeshHasEveryOtherPixelRow) {
    const uint64_t before = engine::Log::Count(engine::LogChannel::Mesh);
    auto* mesh = static_cast<engine::RecordingMesh*>(QORMesh::Creators::CreateScanlineMesh(8));
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(engine::Log::Count(engine::LogChannel::Mesh), before + 1);  // the obsolete-path message
    // Of 8 pixel rows every other one gets a quad: 4 quads with 4 corners each make 16 vertices.
    ASSERT_EQ(mesh->vertices.size(), 16u);
    // Quad 1 covers pixel row 2, so it spans y from 2/8 = 0.25 to 3/8 = 0.375. Its six indices are
    // the pattern 0,1,2,2,3,0 raised by 4.
    EXPECT_EQ(mesh->vertices[4], engine::Vector3(0, 0.25f, 0));
    EXPECT_EQ(mesh->vertices[6], engine::Vector3(1, 0.375f, 0));
    EXPECT_EQ((std::vector<int>(mesh->subMeshes[0].begin() + 6, mesh->subMeshes[0].begin() + 12)),
              (std::vector<int>{4, 5, 6, 6, 7, 4}));
    // A height of 1 gives no mesh at all, so callers have to expect null.
    EXPECT_EQ(QORMesh::Creators::CreateScanlineMesh(1), nullptr);
}

}  // namespace
