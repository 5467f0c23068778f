// Laser edge rules: the picked edges, the vertices' edge distances, the bake and its failure.
#include <gtest/gtest.h>

#include <optional>

#include "shapes/mesher/shape_mesher.h"
#include "shapes/mesher/shape_render_neighbours.h"
#include "shapes/shape_raw_group.h"
#include "tests/shapes/loop_test_support.h"

namespace {

using namespace shapes_test;
using engine::Vector3;
using QORMaths::QORShape::EdgeRuleSettings;
using QORMaths::QORShape::ShapeCollector_SingleMesh;
using QORMaths::QORShape::ShapeMesher;
using QORMaths::QORShape::ShapeRawGroup;
using QORMaths::QORShape::ShapeRenderNeighbours;

// The constructor runs the whole mesher once, and a test then only reads the members. Several
// members point at one another: the collector at the rules, the mesher at the group and the result
// object, the baker back at the run. A copied or moved run would leave those pointers on the old
// object.
struct LaserRun {
    ShapeRawGroup group;
    ShapeCollector_SingleMesh collector;
    EdgeRuleSettings rules;
    ShapeMesher mesher;
    engine::Handle<engine::GameObject> result = engine::GameObject::Create("result");
    std::vector<Vector3> baked;
    engine::Handle<engine::GameObject> laser;
    // Bakes by recording the edges; the laser object is made only when the bake is to succeed.
    struct Baker final : ShapeRenderNeighbours {
        LaserRun* run = nullptr;
        bool succeeds = false;
        // The returned optional holds a handle in both cases; a failed bake shows as an empty
        // handle inside it.
        std::optional<engine::Handle<engine::GameObject>> CreateLaserMesh(const std::vector<Vector3>& edges,
                                                                          float, float, int, int) override {
            run->baked = edges;
            if (succeeds) run->laser = engine::GameObject::Create("laser");
            return run->laser;
        }
    } baker;
    // Read while the members are initialised, before the constructor body installs the baker, so
    // it is the instance that was active earlier.
    ShapeRenderNeighbours* previous = &ShapeRenderNeighbours::Get();

    explicit LaserRun(bool bakeSucceeds) {
        baker.run = this;
        baker.succeeds = bakeSucceeds;
        ShapeRenderNeighbours::Install(&baker);
        group.CurrentResult_Recycled.push_back(LoopOf(Rect(0, 0, 1, 1)));
        collector.extrusionDistance = 5.0f;
        collector.explosionTriangleSize = 0;
        collector.edgeRuleSettings = &rules;
        rules.edgeRules = {{EdgeRuleSettings::RimLoopMode::FaceOutline, 0, 0}};
        mesher.Setup(collector, 0.0f, 0.004f);
        mesher.myShapes2Batch = {&group};
        mesher.mySceneObject = result.Get();
        QORMaths::OOBB_3D_Thin meshBox;
        QORMaths::OOBB_2D_Thin outlineBox;
        mesher.CreateSingleMeshFromShapes(meshBox, outlineBox);
    }
    // The destructor body runs before the members go, so the earlier instance is back in place
    // while the baker still exists.
    ~LaserRun() { ShapeRenderNeighbours::Install(previous); }
};

TEST(EdgeRules, FaceOutlineGlowsAlongTheFaceAndFadesWithDistance) {
    // Four edges of two points each make 8.
    LaserRun run(true);
    // The square's four outline edges, as point pairs at z = 0.
    ASSERT_EQ(run.baked.size(), 8u);
    for (const Vector3& p : run.baked) EXPECT_EQ(p.z, 0.0f);
    const auto& mesh = run.mesher.finalMesh;
    bool sawNear = false, sawFar = false;
    for (int v = 0; v < mesh.VertexCount(); ++v) {
        float distance = mesh.finalUV2s[static_cast<std::size_t>(v)].w;
        if (mesh.finalVerts[v].z == 0.0f) {
            EXPECT_EQ(distance, 1.0f);
            sawNear = true;
        } else if (mesh.finalVerts[v].z == 5.0f) {
            EXPECT_EQ(distance, 0.0f);
            sawFar = true;
        }
    }
    // Without both flags a mesh with no vertices at one of the two depths would pass the loop
    // unchecked.
    EXPECT_TRUE(sawNear && sawFar);
    ASSERT_TRUE(run.laser);
    EXPECT_EQ(run.laser->transform().parent(), &run.result->transform());
}

TEST(EdgeRules, AFailedBakeAttachesNothing) {
    LaserRun run(false);
    // The edges arrived, so the bake was really asked for, and the missing child below comes from
    // its failure rather than from a skipped call.
    EXPECT_EQ(run.baked.size(), 8u);
    EXPECT_FALSE(run.laser);
    EXPECT_EQ(run.result->transform().childCount(), 0);
}

}  // namespace
