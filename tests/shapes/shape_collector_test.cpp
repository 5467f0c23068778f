// The collector's rebuild: batching keys, presets, a code-built wall through every output,
// reuse of a record, bad input.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "engine/math/random.h"
#include "shapes/mesher/shape_collector_kinds.h"
#include "shapes/mesher/shape_creation_info.h"
#include "shapes/mesher/shape_rebuild_settings.h"
#include "shapes/mesher/shape_render_neighbours.h"
#include "shapes/shape_raw.h"
#include "shapes/shape_raw_group.h"
#include "tests/shapes/loop_test_support.h"
#include "tests/support/log_capture.h"

namespace {

using namespace shapes_test;
using engine::Vector3;
using QORMaths::QORLoopTools::BooleanMode;
using namespace QORMaths::QORShape;

// Records what the rebuild asked of the rendering side.
struct RecordingHooks final : ShapeRenderNeighbours {
    int uploads = 0;
    int linkers = 0;
    // Holds one triangle count per upload, in call order.
    std::vector<int> uploadedTriangles;
    // Holds one flat list per explosion: x and y of each vertex, then x, y and z of each entry in
    // finalUV4s. The seeded rebuild test compares these lists byte for byte.
    std::vector<std::vector<float>> explosionPositions;
    std::vector<engine::Bounds> explosionBounds;
    // Both areas add up over all calls while this object lives, so a test that compares them
    // should make one build per instance.
    double explosionArea = 0;
    double meshArea = 0;
    // Member initializers run before the constructor body, so this takes the hooks that were in
    // place before Install puts this object there.
    ShapeRenderNeighbours* previous = &ShapeRenderNeighbours::Get();

    // Adds half the length of each triangle's cross product, so winding does not matter. The
    // corners (0, 0, 0), (1, 0, 0) and (0, 1, 0) give 0.5. The loop condition leaves out a
    // trailing group of fewer than three indices.
    static double Area(const QORMesh::FastMeshData& mesh) {
        double area = 0;
        for (int t = 0; t + 3 <= mesh.IndexCount(); t += 3) {
            Vector3 a = mesh.finalVerts[mesh.finalIndices[t]], b = mesh.finalVerts[mesh.finalIndices[t + 1]],
                    c = mesh.finalVerts[mesh.finalIndices[t + 2]];
            area += Vector3::Cross(b - a, c - a).magnitude() / 2.0;
        }
        return area;
    }

    RecordingHooks() { ShapeRenderNeighbours::Install(this); }
    // Puts the earlier hooks back, so nothing points at this object after its test. Instances must
    // therefore end in the reverse order of their creation, as locals do.
    ~RecordingHooks() override { ShapeRenderNeighbours::Install(previous); }
    // Install registers the address of this object, and a copy's destructor would restore the
    // earlier hooks while the original is still in use.
    RecordingHooks(const RecordingHooks&) = delete;
    RecordingHooks& operator=(const RecordingHooks&) = delete;

    bool UploadMesh(engine::GameObject&, const QORMesh::FastMeshData& mesh, const engine::Bounds&) override {
        ++uploads;
        uploadedTriangles.push_back(mesh.TriangleCount());
        meshArea += Area(mesh);
        return true;
    }
    std::optional<engine::Handle<engine::GameObject>> CreateExplosion(const QORMesh::FastMeshData& pieces,
                                                                      const engine::Bounds& bounds) override {
        explosionArea += Area(pieces);
        explosionBounds.push_back(bounds);
        auto& positions = explosionPositions.emplace_back();
        for (int v = 0; v < pieces.VertexCount(); ++v)
            positions.insert(positions.end(), {pieces.finalVerts[v].x, pieces.finalVerts[v].y});
        for (const auto& uv : pieces.finalUV4s) positions.insert(positions.end(), {uv.x, uv.y, uv.z});
        // Hands back a real object, so the rebuild can go on to treat the explosion as created.
        return engine::GameObject::Create("explosion");
    }
    bool AddRendererLinker(engine::GameObject&) override {
        ++linkers;
        return true;
    }
};

// A disc with two vertical bars drilled through it, built in code.
struct TestWall {
    // The nodes, shapes, group and collector point at one another inside this struct, so a wall
    // has to stay where it was built; a copy would still point into the original.
    ShapeNode collectorNode;
    ShapeNode groupNode, discNode, leftNode, rightNode;
    ShapeRaw disc, left, right;
    ShapeRawGroup group;
    ShapeCollector_SingleMesh collector;
    engine::Handle<engine::GameObject> root = engine::GameObject::Create("meshes");

    TestWall() {
        collectorNode.name = "Test Wall";
        groupNode.name = "Wall_Group";
        group.node = &groupNode;
        group.imUniqueMaterial = true;
        disc.subdivision = 32;
        // The disc comes first among the children because the bars need something to drill from; a
        // group that starts with a drill builds nothing.
        for (auto [node, shape, x] : {std::tuple{&discNode, &disc, 0.0f}, std::tuple{&leftNode, &left, -0.4f},
                                      std::tuple{&rightNode, &right, 0.4f}}) {
            node->shape = shape;
            // The world matrix is written by hand, since these nodes are not placed by a data
            // reader.
            node->localToWorld = engine::Matrix4x4::Translate({x, 0, 0});
            shape->node = node;
            groupNode.children.push_back(node);
        }
        left.blending = right.blending = BooleanMode::Drill;
        // Narrow in x and long in y, so each bar cuts right through the disc. With bars at -0.4
        // and 0.4 the disc falls into three pieces.
        left.preScale = right.preScale = {0.1f, 2.0f};
        collector.node = &collectorNode;
        collector.shapeRawGroups = {&group};
        // Points into the object held by root, which therefore has to live as long as the
        // collector is used.
        collector.rootForMeshes = &root->transform();
        collector.extrusionDistance = 0.2f;
        collector.createRaycast2D = true;
    }
};

TEST(ShapeCollector, BatchesByMaterialKeyWithUniqueGroupsCountingDown) {
    ShapeRawGroup a, b, c, d;
    c.imUniqueMaterial = d.imUniqueMaterial = false;
    c.falloff = d.falloff = 1;
    c.color = d.color = 3;
    ShapeCollector collector;
    // Groups a and b keep the unique default and get -1 and -2 in the order they are met. Groups c
    // and d share the key 512 + 3 + 1 = 516, so d joins the batch c opened although b stands
    // between them. Batches keep the order of their first group.
    collector.shapeRawGroups = {&a, &c, &b, &d};
    collector.doBatchGrouping4AllShapes();
    ASSERT_EQ(collector.batched.size(), 3u);
    EXPECT_EQ(collector.batched[0].first, -1);
    EXPECT_EQ(collector.batched[1].first, 512 + 3 + 1);
    EXPECT_EQ(collector.batched[1].second, (std::vector<ShapeRawGroup*>{&c, &d}));
    EXPECT_EQ(collector.batched[2].first, -2);
}

TEST(ShapeCollector, PresetsSetTheirFlags) {
    ShapeRebuildSettings wall = ShapeRebuildSettings::wall3D();
    EXPECT_TRUE(wall.enableSceneObjectEngineMesh && wall.enableRaycastData && wall.enableExplosionData &&
                wall.enableShapeData);
    EXPECT_FALSE(wall.enableFastMeshData || wall.addMeshRenderLinker || wall.killFontFaceNGON);
    ShapeRebuildSettings fast = ShapeRebuildSettings::fastMeshAndShape();
    EXPECT_TRUE(fast.MeshesAtAll());
    // MeshesAtAll is true for this preset although it makes no scene object, so the two questions
    // have to be asked separately.
    EXPECT_FALSE(fast.enableSceneObjectEngineMesh);
    EXPECT_FALSE(ShapeRebuildSettings().MeshesAtAll());
}

TEST(ShapeCollector, AWallBuildsEveryOutput) {
    RecordingHooks hooks;
    TestWall wall;
    ShapeRebuildSettings settings = ShapeRebuildSettings::wall3D();
    // The wall preset leaves the linker off, so it is switched on here to cover that output too.
    settings.addMeshRenderLinker = true;
    ShapeCreationInfo info = ShapeCreationInfo::newEmpty();
    engine::Handle<engine::GameObject> first = wall.collector.CreateRuntime(info, settings);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->transform().parent(), &wall.root->transform());
    // The reference name is the group node's name in lower case.
    EXPECT_EQ(info.resultRefnames, std::vector<std::string>{"wall_group"});
    ASSERT_EQ(hooks.uploads, 1);
    // Three pieces, each with face, bevel and side walls.
    EXPECT_GT(hooks.uploadedTriangles[0], 3 * (2 + 8 + 8));
    // One mesh object and one explosion object were made, and the linker was asked for twice.
    EXPECT_EQ(hooks.linkers, 2);
    ASSERT_EQ(info.explosionMeshes.size(), 1u);
    // Breaking the wall up must keep its surface: the areas may differ by 0.01 % of the mesh area,
    // which leaves room for float rounding.
    EXPECT_NEAR(hooks.explosionArea, hooks.meshArea, hooks.meshArea * 1e-4);
    // The explosion's bounds are three mesh diameters wide.
    EXPECT_FLOAT_EQ(hooks.explosionBounds[0].size().x, 3.0f * info.meshOOBBs[0].Diameter());
    // The outline strips are the group's loops: the disc cut into three.
    ASSERT_EQ(info.stripListOfStripsOfPoints.size(), 1u);
    EXPECT_EQ(info.stripListOfStripsOfPoints[0].size(), 3u);
    EXPECT_TRUE(wall.group.GetCurrentStrip_LastResult().empty());
    // The hit-test outline covers the solid and leaves the cuts open.
    ASSERT_NE(info.rayCaster, nullptr);
    Vector2 hit;
    // The centre lies between the bars and -0.8 in the piece left of them; -0.4 is the middle of
    // the left bar and 1.5 is above the disc.
    EXPECT_TRUE(info.rayCaster->IsHit({0, 0}, hit));
    EXPECT_TRUE(info.rayCaster->IsHit({-0.8f, 0}, hit));
    EXPECT_FALSE(info.rayCaster->IsHit({-0.4f, 0}, hit));
    EXPECT_FALSE(info.rayCaster->IsHit({0, 1.5f}, hit));
    EXPECT_EQ(info.centerOfMass, (info.origFullOOOBB.Min + info.origFullOOOBB.Max) * 0.5f);
    // With one group, the box of the whole shape starts at the same corner as that group's mesh
    // box.
    EXPECT_EQ(info.origFullOOOBB.Min, info.meshOOBBs[0].Min);
}

TEST(ShapeCollector, AReusedRecordHoldsOneBuild) {
    RecordingHooks hooks;
    TestWall wall;
    ShapeCreationInfo info = ShapeCreationInfo::newEmpty();
    wall.collector.CreateRuntime(info, ShapeRebuildSettings::wall3D());
    // The second run gets the record still filled by the first. If a list were not cleared at the
    // start of a build, its size below would be 2.
    wall.collector.CreateRuntime(info, ShapeRebuildSettings::wall3D());
    EXPECT_EQ(info.resultRefnames.size(), 1u);
    EXPECT_EQ(info.meshOOBBs.size(), 1u);
    EXPECT_EQ(info.stripOOBBs.size(), 1u);
    EXPECT_EQ(info.resultMeshes.size(), 1u);
    EXPECT_EQ(info.stripListOfStripsOfPoints.size(), 1u);
}

TEST(ShapeCollector, FastMeshAndShapeMakesNoObject) {
    RecordingHooks hooks;
    TestWall wall;
    ShapeCreationInfo info = ShapeCreationInfo::newEmpty();
    // The empty handle is the normal result here, not a failure: this preset fills the record with
    // a mesh and strips but makes no object and uploads nothing.
    EXPECT_FALSE(wall.collector.CreateRuntime(info, ShapeRebuildSettings::fastMeshAndShape()));
    EXPECT_TRUE(info.resultMeshes.empty());
    EXPECT_EQ(hooks.uploads, 0);
    ASSERT_EQ(info.fastMeshes.size(), 1u);
    EXPECT_GT(info.fastMeshes[0]->TriangleCount(), 0);
    EXPECT_EQ(info.stripListOfStripsOfPoints.size(), 1u);
}

TEST(ShapeCollector, SeededRebuildsAreBitIdentical) {
    RecordingHooks hooks;
    TestWall wall;
    for (int i = 0; i < 2; ++i) {
        // Seeding inside the loop gives both builds the same random draws; seeded once before it,
        // the second build would continue where the first stopped.
        engine::Random::InitState(77);
        ShapeCreationInfo info = ShapeCreationInfo::newEmpty();
        wall.collector.CreateRuntime(info, ShapeRebuildSettings::wall3D());
    }
    ASSERT_EQ(hooks.explosionPositions.size(), 2u);
    // The sizes have to match first, or memcmp could read past the shorter list. Comparing bytes
    // is stricter than comparing floats, as it also tells 0.0 from -0.0.
    ASSERT_EQ(hooks.explosionPositions[0].size(), hooks.explosionPositions[1].size());
    EXPECT_EQ(std::memcmp(hooks.explosionPositions[0].data(), hooks.explosionPositions[1].data(),
                          hooks.explosionPositions[0].size() * sizeof(float)),
              0);
}

TEST(ShapeCollector, BadInputLogsAndBuildsNothing) {
    RecordingHooks hooks;
    helixor::testing::LogCapture log(engine::LogChannel::Shapes);
    // This collector has no groups at all; the next has a sound group but no parent for its mesh,
    // and the last has both but a group that fails to build.
    ShapeCollector empty;
    ShapeCreationInfo info = ShapeCreationInfo::newEmpty();
    EXPECT_FALSE(empty.CreateRuntime(info, ShapeRebuildSettings::wall3D()));
    TestWall rootless;
    rootless.collector.rootForMeshes = nullptr;
    EXPECT_FALSE(rootless.collector.CreateRuntime(info, ShapeRebuildSettings::wall3D()));
    TestWall failing;
    failing.disc.blending = BooleanMode::Drill;  // nothing to drill from: the group builds nothing
    EXPECT_FALSE(failing.collector.CreateRuntime(info, ShapeRebuildSettings::wall3D()));
    // The record was passed to all three attempts and shows the last one: the failed group still
    // leaves one box, of zero extent.
    EXPECT_EQ(info.meshOOBBs.size(), 1u);
    EXPECT_EQ(info.meshOOBBs[0].Max, Vector3());
    const std::vector<std::string> lines = log.Lines();
    // Counted over all three attempts together, so this does not tie a line to a particular one.
    EXPECT_GE(lines.size(), 3u);
    bool namedGroup = false;
    for (const std::string& line : lines)
        namedGroup = namedGroup || line.find("Wall_Group") != std::string::npos;
    EXPECT_TRUE(namedGroup);
}

}  // namespace
