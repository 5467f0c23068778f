// Edge lasers on the recording backend: the one-edge layout to the value, point pairs (3D, 2D, a trailing
// odd point), a mesh's unique edges, a zero-length edge, rebuilding, empty input, the material values and
// the shape modeller's bake hook.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "effects/lasers/bake_laser_edge_mesh.h"
#include "engine/math/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "helpers/engine/engine_material_recycler.h"
#include "mesh/mesh_data.h"
#include "render/lumo_material.h"
#include "render/lumo_material_setups.h"
#include "shapes/mesher/shape_render_neighbours.h"
#include "tests/render/render_test_support.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using Helixor::Bake_LaserEdgeMesh;
using QORRendering::LumoMaterialSetups;
using QORRendering::LumoMaterialType;

// Counts matching log lines, not occurrences: a line that holds the text twice still adds one. The
// search is by substring, so a prefix or other text around the message does not matter.
int LinesWith(const helixor::testing::LogCapture& logs, std::string_view text) {
    int count = 0;
    for (const std::string& line : logs.Lines()) count += line.find(text) != std::string::npos ? 1 : 0;
    return count;
}

// Each test bakes through a fresh component and then reads the vertices, texture coordinates and
// indices back from the recording mesh, so the expected values are exact and nothing is drawn.
class EdgeLasers : public render_test::RecordingRenderTest {
protected:
    void SetUp() override {
        RecordingRenderTest::SetUp();
        // Comes after the base set-up and before the test body, because the tests look their
        // materials up by type through GetMaterialRef.
        LumoMaterialSetups::Warmup();
    }
    // The returned reference outlives the local handle, so it relies on the object staying in the
    // world for the rest of the test.
    Bake_LaserEdgeMesh& NewBaker() {
        engine::Handle<engine::GameObject> object = engine::GameObject::Create("Laser");
        return object->AddComponent<Bake_LaserEdgeMesh>();
    }
    // Gives null when nothing has been baked, when the holder is missing, or when the mesh is not
    // a recording one. Tests that dereference the result directly depend on the bake before it
    // having succeeded.
    static engine::RecordingMesh* MeshOf(const Bake_LaserEdgeMesh& baker) {
        if (!baker.umesh || baker.umesh->meshHolder() == nullptr) return nullptr;
        return dynamic_cast<engine::RecordingMesh*>(baker.umesh->meshHolder()->sharedMesh());
    }
    static QORRendering::LumoMaterial* ItemLaser() {
        return LumoMaterialSetups::GetMaterialRef(LumoMaterialType::EdgeLaser_Item);
    }
};

// The edge runs from x = 0 to x = 1 with an extra length of 0.1. Vertices 0 to 5 form the band
// between the end points, 6 to 8 the cap at x = -0.1 and 9 to 11 the cap at x = 1.1.
TEST_F(EdgeLasers, OneEdgeGivesTwelveVerticesInTheBandAndCapLayout) {
    Bake_LaserEdgeMesh& baker = NewBaker();
    const std::vector<Vector3> pair = {{0, 0, 0}, {1, 0, 0}};
    // An assertion, not an expectation, because the mesh is dereferenced right after it.
    ASSERT_NE(baker.InitFromEdges({}, pair, 0.1f, Bake_LaserEdgeMesh::LightningCurve::Laser1,
                                  QORHelpers::ColorSet::Brown, 1.0f, ItemLaser()),
              nullptr);
    const engine::RecordingMesh& mesh = *MeshOf(baker);
    const float xs[12] = {0, 0, 1, 1, 1, 0, -0.1f, -0.1f, -0.1f, 1.1f, 1.1f, 1.1f};
    // The side of the line each vertex belongs to: 0 on the centre line, 1 and -1 on its two
    // sides. It is expected in the fourth component of the second texture coordinate.
    const float ws[12] = {0, 1, 1, 0, -1, -1, -1, 0, 1, 1, 0, -1};
    ASSERT_EQ(mesh.vertices.size(), 12u);
    for (int v = 0; v < 12; ++v) {
        SCOPED_TRACE(v);
        EXPECT_FLOAT_EQ(mesh.vertices[v].x, xs[v]);
        // All twelve positions stay on the line itself. The width shows only in the side value,
        // next to the edge's unit direction (1, 0, 0), so vertices 0, 1 and 5 share one position.
        EXPECT_EQ(mesh.vertices[v].y, 0.0f);
        EXPECT_EQ(mesh.vertices[v].z, 0.0f);
        EXPECT_EQ(mesh.uvs[1].values[v], Vector4(1, 0, 0, ws[v]));
        // Only the centre-line vertices at the end points carry the core.
        EXPECT_EQ(mesh.uvs[0].values[v].y, v == 0 || v == 3 ? 1.0f : 0.0f);
        EXPECT_EQ(mesh.uvs[0].values[v].x, 1.0f);
    }
    EXPECT_EQ(mesh.uvs[1].components, 4);
    // Twelve triangles: the first four fill the band, the next four the start cap around vertex 0,
    // and the last four the end cap around vertex 3. The comparison is by order, so a change in
    // winding or sequence fails too.
    const std::vector<int> expected = {0, 1, 2, 2, 3, 0, 0, 4, 5, 0, 3,  4, 0, 7,  8,  8,  1, 0,
                                       6, 7, 0, 0, 5, 6, 3, 2, 9, 9, 10, 3, 3, 10, 11, 11, 4, 3};
    EXPECT_EQ(mesh.subMeshes[0], expected);
    // The bounds take in the caps but not the line width, which is why y and z stay flat at 0.
    EXPECT_EQ(mesh.meshBounds.min(), Vector3(-0.1f, 0, 0));
    EXPECT_EQ(mesh.meshBounds.max(), Vector3(1.1f, 0, 0));
    EXPECT_TRUE(mesh.normals.empty());
    EXPECT_TRUE(mesh.colors.empty());
    EXPECT_EQ(mesh.uploadCount, 1);
    EXPECT_TRUE(mesh.lastUploadDroppedCopy);
}

TEST_F(EdgeLasers, PointPairsMakeOneEdgeEachAndATrailingPointIsIgnored) {
    struct Case {
        const char* what;
        std::vector<Vector3> points3D;
        std::vector<Vector2> points2D;
        int edges;
    };
    // Five points give the pairs 0-1 and 2-3, and the fifth has no partner. In the second case
    // both lists are filled and the 2D one wins: using the 3D pair as well would give three edges
    // instead of two.
    const Case cases[] = {
        {"five 3D points", {{0, 0, 0}, {1, 0, 0}, {0, 2, 5}, {0, 3, 5}, {9, 9, 9}}, {}, 2},
        {"2D pairs lie at z = 0", {{7, 7, 7}, {8, 8, 8}}, {{0, 1}, {2, 1}, {3, 3}, {3, 4}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bake_LaserEdgeMesh& baker = NewBaker();
        baker.InitFromEdges(c.points2D, c.points3D, 0.1f, Bake_LaserEdgeMesh::LightningCurve::Laser1,
                            QORHelpers::ColorSet::Brown, 1.0f, ItemLaser());
        const engine::RecordingMesh& mesh = *MeshOf(baker);
        ASSERT_EQ(static_cast<int>(mesh.vertices.size()), 12 * c.edges);
        ASSERT_EQ(static_cast<int>(mesh.subMeshes[0].size()), 36 * c.edges);
        // The second edge starts at base index 12.
        EXPECT_EQ(mesh.subMeshes[0][36], 12);
        if (!c.points2D.empty()) {
            for (const Vector3& p : mesh.vertices) EXPECT_EQ(p.z, 0.0f);
            EXPECT_EQ(mesh.vertices[12], Vector3(3, 3, 0));
            // Vertex 12 is the second edge's vertex 0: its direction from (3, 3) to (3, 4) is (0,
            // 1, 0) and its side value is 0.
            EXPECT_EQ(mesh.uvs[1].values[12], Vector4(0, 1, 0, 0));
        } else {
            EXPECT_EQ(mesh.vertices[12], Vector3(0, 2, 5));
            // Vertex 13 is the second edge's vertex 1, so the side value is 1 here.
            EXPECT_EQ(mesh.uvs[1].values[13], Vector4(0, 1, 0, 1));
        }
    }
}

TEST_F(EdgeLasers, AMeshsUniqueEdgesAreBakedOnceEach) {
    QORMesh::MeshData* data = QORMesh::MeshData::NewMesh();
    data->verts = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    data->indices = {0, 1, 2, 0, 2, 3};
    data->subIndices.clear();
    // The edge list is cached on the mesh data, so it is dropped after the geometry is replaced; a
    // list left from before would not match these indices.
    data->cachedEdgeList.reset();
    Bake_LaserEdgeMesh& baker = NewBaker();
    baker.InitFromData(*data, 0.1f, Bake_LaserEdgeMesh::LightningCurve::Laser1, QORHelpers::ColorSet::Brown,
                       1.0f, ItemLaser());
    // Two triangles sharing the diagonal: five edges.
    EXPECT_EQ(MeshOf(baker)->vertices.size(), 60u);
    // The two minima come from different edges: those along x reach back to x = -0.1, those along
    // y to y = -0.1. The diagonal's cap only reaches about -0.07 on each axis.
    EXPECT_EQ(MeshOf(baker)->meshBounds.min(), Vector3(-0.1f, -0.1f, 0));
    data->Recycle();
}

TEST_F(EdgeLasers, AZeroLengthEdgeCollapsesOntoItsPoint) {
    Bake_LaserEdgeMesh& baker = NewBaker();
    const std::vector<Vector3> pair = {{2, 3, 4}, {2, 3, 4}};
    baker.InitFromEdges({}, pair, 0.5f, Bake_LaserEdgeMesh::LightningCurve::Laser1,
                        QORHelpers::ColorSet::Brown, 1.0f, ItemLaser());
    // With no length there is no direction, so even an extra length of 0.5 moves the caps nowhere,
    // and no coordinate turns into NaN. The side value is still written.
    for (const Vector3& p : MeshOf(baker)->vertices) EXPECT_EQ(p, Vector3(2, 3, 4));
    EXPECT_EQ(MeshOf(baker)->uvs[1].values[1], Vector4(0, 0, 0, 1));
}

TEST_F(EdgeLasers, BuildingAgainReplacesTheMeshRendererAndClones) {
    Bake_LaserEdgeMesh& baker = NewBaker();
    const std::vector<Vector3> pair = {{0, 0, 0}, {1, 0, 0}};
    baker.InitFromEdges({}, pair, 0.1f, Bake_LaserEdgeMesh::LightningCurve::Laser1,
                        QORHelpers::ColorSet::Brown, 1.0f, ItemLaser());
    const engine::Material* original = ItemLaser()->material0();
    // Taken with the first bake's mesh alive, so an equal count after the second bake means one
    // mesh went for the one that came.
    const int liveMeshes = backend.LiveMeshCount();
    // Kept only to compare addresses later; the second bake gives this clone back, so it must not
    // be read through this pointer.
    engine::Material* firstClone = baker.umesh->ClonedMaterials().front();
    baker.InitFromEdges({}, pair, 0.1f, Bake_LaserEdgeMesh::LightningCurve::Laser1,
                        QORHelpers::ColorSet::Brown, 1.0f, ItemLaser());
    EXPECT_EQ(backend.LiveMeshCount(), liveMeshes) << "the first mesh was destroyed";
    // The first clone went back and was handed out again: nothing leaked.
    EXPECT_EQ(baker.umesh->ClonedMaterials().front(), firstClone);
    EXPECT_EQ(QORHelpers::EngineMaterialRecycler::FreeCount(*original), 0);
    // Cleaning returns the clone to the free list kept for its original material, which moves the
    // count from 0 to 1.
    baker.Clean();
    EXPECT_EQ(QORHelpers::EngineMaterialRecycler::FreeCount(*original), 1);
}

TEST_F(EdgeLasers, EmptyInputBuildsNothingLogsOnceAndKeepsThePreviousMesh) {
    Bake_LaserEdgeMesh& baker = NewBaker();
    EXPECT_EQ(baker.InitFromEdges({}, {}, 0.1f, Bake_LaserEdgeMesh::LightningCurve::Laser1,
                                  QORHelpers::ColorSet::Brown, 1.0f, ItemLaser()),
              nullptr);
    EXPECT_FALSE(baker.umesh);
    // A single point is as empty as none, since it forms no pair.
    const std::vector<Vector3> single = {{1, 2, 3}};
    EXPECT_EQ(baker.InitFromEdges({}, single, 0.1f, Bake_LaserEdgeMesh::LightningCurve::Laser1,
                                  QORHelpers::ColorSet::Brown, 1.0f, ItemLaser()),
              nullptr);
    QORMesh::MeshData* empty = QORMesh::MeshData::NewMesh();
    empty->verts.clear();
    EXPECT_EQ(baker.InitFromData(*empty, 0.1f, Bake_LaserEdgeMesh::LightningCurve::Laser1,
                                 QORHelpers::ColorSet::Brown, 1.0f, ItemLaser()),
              nullptr);
    empty->Recycle();
    // One line for each of the three refused bakes: no points, one point, and mesh data without
    // vertices.
    EXPECT_EQ(LinesWith(logs, "no edges to bake"), 3);
    const std::vector<Vector3> pair = {{0, 0, 0}, {1, 0, 0}};
    baker.InitFromEdges({}, pair, 0.1f, Bake_LaserEdgeMesh::LightningCurve::Laser1,
                        QORHelpers::ColorSet::Brown, 1.0f, ItemLaser());
    engine::RecordingMesh* kept = MeshOf(baker);
    baker.InitFromEdges({}, {}, 0.1f, Bake_LaserEdgeMesh::LightningCurve::Laser1, QORHelpers::ColorSet::Brown,
                        1.0f, ItemLaser());
    // The refusal has to come before the old mesh is released, or the baker would be left with
    // nothing to draw.
    EXPECT_EQ(MeshOf(baker), kept);
}

TEST_F(EdgeLasers, MaterialValuesAndTheSecondTextureTakeOneEngineRandomDraw) {
    engine::Random::InitState(77);
    engine::Random::Range(0, 12);
    // The generator's state after exactly one draw from seed 77. The bake below starts from the
    // same seed and must land on the same state, so an added or dropped draw would shift every
    // later random value.
    const engine::Random::State afterOneDraw = engine::Random::state();
    engine::Random::InitState(77);
    Bake_LaserEdgeMesh& baker = NewBaker();
    const std::vector<Vector3> pair = {{0, 0, 0}, {1, 0, 0}};
    baker.InitFromEdges({}, pair, 0.1f, Bake_LaserEdgeMesh::LightningCurve::Laser2,
                        QORHelpers::ColorSet::Blue, 0.6f, ItemLaser());
    EXPECT_EQ(engine::Random::state(), afterOneDraw);
    // Runs after the bake because the values are read from the cloned material, which exists only
    // from then on.
    baker.Setup(0.25f, 0.5f, 2.0f);
    const engine::Material* clone = baker.umesh->ClonedMaterials().front();
    EXPECT_FLOAT_EQ(clone->GetFloat("_Scale"), 0.25f);
    EXPECT_FLOAT_EQ(clone->GetFloat("_Brightness"), 0.5f);
    EXPECT_FLOAT_EQ(clone->GetFloat("_Power"), 2.0f);
    EXPECT_EQ(baker.laserType, Bake_LaserEdgeMesh::LightningCurve::Laser2);
    EXPECT_EQ(baker.color, QORHelpers::ColorSet::Blue);
}

TEST_F(EdgeLasers, AnInvalidMaterialFallsBackToThePlainEdgeLaser) {
    Bake_LaserEdgeMesh& baker = NewBaker();
    const std::vector<Vector3> pair = {{0, 0, 0}, {1, 0, 0}};
    baker.InitFromEdges({}, pair, 0.1f, Bake_LaserEdgeMesh::LightningCurve::Laser1,
                        QORHelpers::ColorSet::Brown, 1.0f, nullptr);
    // The fallback is the plain type, not the item laser the other tests pass in.
    EXPECT_EQ(baker.origLumoMat, LumoMaterialSetups::GetMaterialRef(LumoMaterialType::EdgeLaser));
}

TEST_F(EdgeLasers, TheShapeHookBakesWithTheItemLaserOrLeavesNoObject) {
    auto& neighbours = QORMaths::QORShape::ShapeRenderNeighbours::Get();
    const std::vector<Vector3> pair = {{0, 0, 0}, {0, 1, 0}};
    // The hook takes plain integers for curve and colour: 1 arrives as Laser2 and 6 as Blue.
    const std::optional<engine::Handle<engine::GameObject>> baked =
        neighbours.CreateLaserMesh(pair, 0.3f, 0.05f, 1, 6);
    ASSERT_TRUE(baked.has_value());
    engine::Handle<engine::GameObject> laser = *baked;
    ASSERT_TRUE(laser);
    auto* baker = laser->GetComponent<Bake_LaserEdgeMesh>();
    ASSERT_NE(baker, nullptr);
    EXPECT_EQ(baker->origLumoMat, ItemLaser());
    EXPECT_FLOAT_EQ(baker->lineExtraLength, 0.3f);
    EXPECT_FLOAT_EQ(baker->shaderLineWidth, 0.05f);
    EXPECT_EQ(baker->laserType, Bake_LaserEdgeMesh::LightningCurve::Laser2);
    EXPECT_EQ(baker->color, QORHelpers::ColorSet::Blue);
    // Vertex 6 belongs to the start cap. The edge points up from the origin, so the cap lies 0.3
    // below it.
    EXPECT_FLOAT_EQ(MeshOf(*baker)->vertices[6].y, -0.3f);
    // A copy of the object draws the same mesh and holds none of its own.
    auto copied = std::static_pointer_cast<Bake_LaserEdgeMesh>(baker->Clone());
    EXPECT_FALSE(copied->umesh);
    EXPECT_FLOAT_EQ(copied->shaderLineWidth, 0.05f);

    // Destroyed at once so that the name is free: the last lookup could otherwise find this laser
    // and not one left by the failed bake.
    engine::World::Instance().DestroyImmediate(laser.Get());
    ASSERT_EQ(engine::World::Instance().Find("LaserEdges"), nullptr);
    // A failed bake leaves no object behind.
    const std::optional<engine::Handle<engine::GameObject>> failed =
        neighbours.CreateLaserMesh({}, 0.3f, 0.05f, 1, 6);
    // The optional and the handle inside it answer separately: a failed bake still fills the
    // optional, but with an empty handle.
    ASSERT_TRUE(failed.has_value());
    EXPECT_FALSE(*failed);
    EXPECT_EQ(engine::World::Instance().Find("LaserEdges"), nullptr);
}

}  // namespace
