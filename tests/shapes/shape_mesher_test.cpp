// The mesher: face only, a convex bevel, a notch narrower than the bevel, side walls, and
// explosion pieces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/math/random.h"
#include "maths/geometry/points_and_lines.h"
#include "shapes/mesher/inset_settings.h"
#include "shapes/mesher/selection_settings.h"
#include "shapes/mesher/shape_mesher.h"
#include "shapes/shape_raw_group.h"
#include "tests/shapes/loop_test_support.h"

namespace {

using namespace shapes_test;
using engine::Vector3;
using QORMaths::OOBB_2D_Thin;
using QORMaths::OOBB_3D_Thin;
using QORMaths::QORShape::ShapeCollector;
using QORMaths::QORShape::ShapeCollector_SingleMesh;
using QORMaths::QORShape::ShapeMesher;
using QORMaths::QORShape::ShapeRawGroup;

// A group whose current result is the given loops (as a boolean build would leave it).
struct MeshedLoops {
    ShapeRawGroup group;
    explicit MeshedLoops(const std::vector<std::vector<Vector2>>& loops) {
        // Each entry is a pointer, and its place in the list is the loop's index later on, as when
        // the alignment test reads entry 1.
        for (const auto& points : loops) group.CurrentResult_Recycled.push_back(LoopOf(points));
    }
};

// The constructor does the whole run, so a test only reads results afterwards. The mesher stores
// the address of the loops' group, so the loops must outlive this object; taking them by non-const
// reference stops a temporary from being passed in.
struct MeshRun {
    ShapeMesher mesher;
    OOBB_3D_Thin meshBox;
    OOBB_2D_Thin outlineBox;
    MeshRun(const ShapeCollector& collector, MeshedLoops& loops, float bevel) {
        // Setup comes first because it hands over the collector and bevel width that the build
        // below works with.
        mesher.Setup(collector, bevel, 0.004f);
        mesher.myShapes2Batch = {&loops.group};
        // Both boxes are filled by this call. The first bounds the mesh in three dimensions, the
        // second only the flat outline.
        mesher.CreateSingleMeshFromShapes(meshBox, outlineBox);
    }
};

// With a bevel of 0 there is no rim and no wall, so a four-point loop leaves just its face: 4 - 2
// = 2 triangles over 4 shared vertices.
TEST(ShapeMesher, WithoutABevelAPlainCollectorMakesOnlyTheFace) {
    ShapeCollector plain;
    MeshedLoops square({Rect(0, 0, 1, 1)});
    MeshRun run(plain, square, 0.0f);
    const auto& mesh = run.mesher.finalMesh;
    EXPECT_EQ(mesh.TriangleCount(), 2);
    EXPECT_EQ(mesh.VertexCount(), 4);
    for (int v = 0; v < 4; ++v) {
        // The face carries UV (1, 1) at every vertex. The bevel test below relies on this when it
        // picks out rim vertices by a UV y of 0.
        EXPECT_EQ(mesh.finalUVs[v], Vector2(1, 1));
        EXPECT_EQ(mesh.finalVerts[v].z, 0.0f);
    }
    // The plain collector yields no normals, while the single-mesh collector in the extrusion test
    // does.
    EXPECT_FALSE(mesh.HasNormals());
    EXPECT_EQ(run.outlineBox.Max, Vector2(1, 1));
    EXPECT_EQ(run.meshBox.Max, Vector3(1, 1, 0));
}

TEST(ShapeMesher, AConvexSquareBevelsInOnePassWithFourRimCorners) {
    ShapeCollector plain;
    plain.bevelZShift = 0.01f;
    plain.globalScale = 2.0f;
    MeshedLoops square({Rect(0, 0, 1, 1)});
    MeshRun run(plain, square, 0.018f);
    // No corner of a convex loop runs into another as it moves out, so the full width is reached
    // in a single pass.
    EXPECT_EQ(run.mesher.lastBevelPasses, 1);
    // An assertion that stops the test, since the lines below index the rim.
    ASSERT_EQ(run.mesher.lastOuterRim.size(), 4u);
    // The corner pushed out diagonally by the width along both edges.
    EXPECT_NEAR(run.mesher.lastOuterRim[0].x, -0.018f, 1e-6f);
    EXPECT_NEAR(run.mesher.lastOuterRim[0].y, -0.018f, 1e-6f);
    const auto& mesh = run.mesher.finalMesh;
    // Two face triangles plus one quad of two triangles for each of the four edges, 10 in all.
    EXPECT_EQ(mesh.TriangleCount(), 2 + 4 * 2);
    int rimVertices = 0;
    for (int v = 0; v < mesh.VertexCount(); ++v) {
        // An exact comparison is enough here: rim vertices carry a UV y of exactly 0 and face
        // vertices carry 1.
        if (mesh.finalUVs[v].y == 0.0f) {
            ++rimVertices;
            // The depth is bevelZShift times globalScale, 0.01 x 2 = 0.02. The scale does not
            // touch the bevel width, which stays 0.018 in the rim and box checks.
            EXPECT_FLOAT_EQ(mesh.finalVerts[v].z, 0.02f);
        }
    }
    // Each rim corner is used by the three bevel triangles around it.
    EXPECT_EQ(rimVertices, 4 * 3);
    EXPECT_NEAR(run.meshBox.Min.x, -0.018f, 1e-6f);
}

// Compares each pair of edges that share no end point, where edge i runs from point i to the next
// one, wrapping at the end. A rim with fewer than four points has no such pair and gives false.
bool SelfCrossing(const std::vector<Vector2>& rim) {
    std::size_t n = rim.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Starting at i + 2 skips the next edge, which touches edge i at their common point and
        // would be reported as a hit.
        for (std::size_t j = i + 2; j < n; ++j) {
            // The last edge ends at point 0, where the first one begins, so this pair are
            // neighbours too. With four points, only the pairs 0-2 and 1-3 remain.
            if (i == 0 && j == n - 1) continue;
            Vector2 hit;
            if (QORMaths::PointsAndLines::FindPoint4LineSegmentsIntersection_HACK(
                    rim[i], rim[(i + 1) % n], rim[j], rim[(j + 1) % n], hit) ==
                QORMaths::PointsAndLines::LineSegmentResult::SingleResult) {
                // Only a single meeting point counts as a crossing; any other result of the
                // segment test is passed over.
                return true;
            }
        }
    }
    return false;
}

TEST(ShapeMesher, ANotchNarrowerThanTheBevelFusesItsCornersWithFans) {
    ShapeCollector plain;
    // A square with a V notch 0.02 wide at the top: growing outwards by 0.018, the notch's
    // corners meet before the full width and fuse.
    MeshedLoops notched({{{0, 0}, {0, 1}, {0.49f, 1}, {0.5f, 0.8f}, {0.51f, 1}, {1, 1}, {1, 0}}});
    MeshRun run(plain, notched, 0.018f);
    // Fusing corners changes the loop part of the way out, so more than one pass is needed; the
    // upper limit catches growth that keeps restarting.
    EXPECT_GT(run.mesher.lastBevelPasses, 1);
    EXPECT_LE(run.mesher.lastBevelPasses, 5);
    // Without at least one fused corner the fan sum below would be 0 and the count would not
    // exercise the fans.
    ASSERT_FALSE(run.mesher.lastFusedSources.empty());
    EXPECT_FALSE(SelfCrossing(run.mesher.lastOuterRim));
    int fans = 0;
    // An entry k stands for k + 1 extra triangles, so entries of 1 and 2 would add 2 + 3 = 5.
    for (int k : run.mesher.lastFusedSources) fans += k + 1;
    int rim = static_cast<int>(run.mesher.lastOuterRim.size());
    // The notched loop has seven points, so its face takes 7 - 2 = 5 triangles. Each final rim
    // edge adds a quad of two, and the fans fill the places where corners fused.
    EXPECT_EQ(run.mesher.finalMesh.TriangleCount(), 5 + 2 * rim + fans);
}

TEST(ShapeMesher, ExtrusionAddsSideWallsAtDepth) {
    ShapeCollector_SingleMesh solid;
    solid.extrusionDistance = 0.5f;
    // A size of 0 turns the explosion mesh off, which the last check of this test confirms.
    solid.explosionTriangleSize = 0;
    MeshedLoops square({Rect(0, 0, 1, 1)});
    MeshRun run(solid, square, 0.018f);
    const auto& mesh = run.mesher.finalMesh;
    // Face 2, bevel 8, side walls 8.
    EXPECT_EQ(mesh.TriangleCount(), 2 + 8 + 8);
    EXPECT_TRUE(mesh.HasNormals());
    // The walls run towards positive z, so the extrusion distance shows up as the far side of the
    // box.
    EXPECT_NEAR(run.meshBox.Max.z, 0.5f, 1e-6f);
    for (int v = 0; v < mesh.VertexCount(); ++v) {
        EXPECT_FALSE(std::isnan(mesh.finalNormals[v].x));
        // Unit length also rules out zero normals, which a triangle without area could leave
        // behind.
        EXPECT_NEAR(mesh.finalNormals[v].magnitude(), 1.0f, 1e-4f);
    }
    EXPECT_EQ(run.mesher.finalExplosionMesh.TriangleCount(), 0);
}

TEST(ShapeMesher, ExplosionPiecesSplitByAreaAndSumToTheMesh) {
    ShapeCollector_SingleMesh solid;
    solid.explosionTriangleSize = 10;
    struct Case {
        float area;
        int pieces;
    };
    // The two areas sit on either side of the splitting limit for this size: 3.6 is cut into four
    // pieces and 3.5 stays whole.
    for (Case c : {Case{3.6f, 4}, Case{3.5f, 1}}) {
        ShapeMesher mesher;
        mesher.Setup(solid, 0.0f, 0.004f);
        QORMesh::FastMeshData mesh(3);
        // A right triangle of the wanted area.
        float side = std::sqrt(2.0f * c.area);
        mesh.finalVerts.Add(Vector3(0, 0, 0), Vector3(0, side, 0), Vector3(side, 0, 0));
        mesh.finalIndices.Add(0, 1, 2);
        // Called directly on a hand-made mesh, so no loops, bevel or walls influence the count.
        mesher.createExplosionMesh(mesh);
        const auto& pieces = mesher.finalExplosionMesh;
        ASSERT_EQ(pieces.TriangleCount(), c.pieces) << c.area;
        for (int t = 0; t < pieces.TriangleCount(); ++t) {
            // Pieces share no vertices: triangle t owns the three entries starting at 3t, which is
            // why they are read without the index list.
            Vector3 a = pieces.finalVerts[3 * t], b = pieces.finalVerts[3 * t + 1],
                    d = pieces.finalVerts[3 * t + 2];
            float area = Vector3::Cross(b - a, d - a).magnitude() / 2.0f;
            // The pieces must be equal in size, 3.6 / 4 = 0.9 each, so together they cover the
            // source triangle exactly once.
            EXPECT_NEAR(area, c.area / static_cast<float>(c.pieces), 1e-4f);
            // The fourth UV set holds one value per piece, so the first and last corner of a
            // triangle must agree.
            EXPECT_EQ(pieces.finalUV4s[static_cast<std::size_t>(3 * t)],
                      pieces.finalUV4s[static_cast<std::size_t>(3 * t + 2)]);
        }
    }
    solid.explosionTriangleSize = 100;
    ShapeMesher unsplit;
    unsplit.Setup(solid, 0.0f, 0.004f);
    QORMesh::FastMeshData big(3);
    big.finalVerts.Add(Vector3(0, 0, 0), Vector3(0, 100, 0), Vector3(100, 0, 0));
    big.finalIndices.Add(0, 1, 2);
    unsplit.createExplosionMesh(big);
    // The legs of 100 give an area of 5000, yet at a size of 100 the triangle is not split at all.
    EXPECT_EQ(unsplit.finalExplosionMesh.TriangleCount(), 1);
}

TEST(ShapeMesher, SeededRebuildsAreBitIdentical) {
    ShapeCollector_SingleMesh solid;
    solid.extrusionDistance = 0.2f;
    solid.explosionTriangleSize = 0.01f;
    auto build = [&] {
        MeshedLoops notched({{{0, 0}, {0, 1}, {0.49f, 1}, {0.5f, 0.8f}, {0.51f, 1}, {1, 1}, {1, 0}}});
        // The seed is set before the run because the MeshRun constructor does all the meshing.
        // Seeding once outside the lambda would let the second build continue the random sequence
        // of the first.
        engine::Random::InitState(1234);
        MeshRun run(solid, notched, 0.018f);
        std::vector<float> bits;
        for (int v = 0; v < run.mesher.finalMesh.VertexCount(); ++v) {
            Vector3 p = run.mesher.finalMesh.finalVerts[v];
            bits.insert(bits.end(), {p.x, p.y, p.z});
        }
        // The explosion data joins the vertex positions, so a random value that differed between
        // builds would show even if the main mesh matched.
        for (const auto& uv : run.mesher.finalExplosionMesh.finalUV4s)
            bits.insert(bits.end(), {uv.x, uv.y, uv.z});
        return bits;
    };
    std::vector<float> first = build();
    std::vector<float> second = build();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
    EXPECT_EQ(first.size(), second.size());
}

}  // namespace

namespace {

TEST(ShapeMesher, MirroringAddsTheBackSideClosingOnTheSideWalls) {
    for (float depth : {0.0f, 0.5f}) {
        ShapeCollector_SingleMesh solid;
        solid.extrusionDistance = depth;
        solid.bevelZShift = 0.01f;
        solid.makeFlippedMirrorSideAlso = true;
        solid.explosionTriangleSize = 0;
        MeshedLoops square({Rect(0, 0, 1, 1)});
        MeshRun run(solid, square, 0.018f);
        const auto& mesh = run.mesher.finalMesh;
        // The walls are not doubled by mirroring. Depth 0.5 gives 2 x 10 + 8 = 28 triangles, and
        // depth 0 gives 20.
        int walls = depth > 0 ? 8 : 0;
        EXPECT_EQ(mesh.TriangleCount(), 2 * (2 + 8) + walls) << depth;
        // The back face lies at depth + 2 x the bevel slope; the mirrored bevel's rim meets
        // the last side-wall ring (or the front bevel's rim) at depth + the slope.
        EXPECT_NEAR(run.meshBox.Max.z, depth + 0.02f, 1e-6f);
        int atBack = 0;
        for (int v = 0; v < mesh.VertexCount(); ++v) {
            float z = mesh.finalVerts[v].z;
            // The allowed levels are front face, front rim, back rim and back face. For depth 0.5
            // they are 0, 0.01, 0.51 and 0.52; for depth 0 the two rims coincide at 0.01.
            bool known = std::fabs(z) < 1e-6f || std::fabs(z - 0.01f) < 1e-6f ||
                         std::fabs(z - (depth + 0.01f)) < 1e-6f || std::fabs(z - (depth + 0.02f)) < 1e-6f;
            EXPECT_TRUE(known) << z;
            if (std::fabs(z - (depth + 0.02f)) < 1e-6f) ++atBack;
        }
        // The level check accepts a mesh that never reaches the back, so this makes sure some
        // vertices lie there.
        EXPECT_GT(atBack, 0);
    }
}

}  // namespace

namespace {

TEST(ShapeMesher, InsetFacesReachTheFinishedMesh) {
    QORMaths::QORShape::SelectionSettings selection;
    QORMaths::QORShape::SelectionSettings::SelectionSetting rule;
    rule.rangeCount = 2;  // the first two quads: bevel quads of the square
    selection.selectionSettings = {rule};
    QORMaths::QORShape::InsetSettings inset;
    inset.insetSettings = {{1.0f, 0.5f, 0}};
    ShapeCollector_SingleMesh solid;
    solid.extrusionDistance = 0.3f;
    solid.explosionTriangleSize = 0;
    int plainTriangles = 0;
    // The run without insets must come first, because its triangle count is the base for the
    // second one.
    for (bool withInset : {false, true}) {
        // The collector holds plain pointers to the settings, so both objects are declared outside
        // the loop and outlive the runs.
        solid.selectionSettings = withInset ? &selection : nullptr;
        solid.insetSettings = withInset ? &inset : nullptr;
        MeshedLoops square({Rect(0, 0, 1, 1)});
        MeshRun run(solid, square, 0.018f);
        const auto& mesh = run.mesher.finalMesh;
        if (!withInset) {
            plainTriangles = mesh.TriangleCount();
            continue;
        }
        // Each inset quad: its own two triangles go, a ring of 4 quads and a cap come.
        EXPECT_EQ(mesh.TriangleCount(), plainTriangles - 2 * 2 + 2 * (4 * 2 + 2));
        for (int v = 0; v < mesh.VertexCount(); ++v) {
            EXPECT_FALSE(std::isnan(mesh.finalVerts[v].x) || std::isnan(mesh.finalNormals[v].x));
        }
    }
}

}  // namespace

namespace {

TEST(ShapeMesher, APrimitiveReplacesTheLoopButNotItsHitTestOutline) {
    ShapeCollector_SingleMesh cube;
    cube.imPrimitive = QORMesh::MesherHelper::PrimitiveTypes::Cube;
    cube.extrusionDistance = 1.0f;  // ignored for primitives
    cube.createRaycast2D = true;
    cube.explosionTriangleSize = 0;
    MeshedLoops square({Rect(3, 3, 4, 4)});
    MeshRun run(cube, square, 0.0f);
    EXPECT_EQ(run.mesher.finalMesh.TriangleCount(), 12);
    // The cube keeps its own unit bounds; neither the loop's position at 3 to 4 nor its extrusion
    // moves it.
    EXPECT_EQ(run.meshBox.Max, Vector3(1, 1, 1));
    ASSERT_NE(ShapeMesher::hackRaycastResult, nullptr);
    Vector2 hit;
    // The hit test still follows the square from (3, 3) to (4, 4), so its centre hits and the
    // origin, which the cube covers, does not.
    EXPECT_TRUE(ShapeMesher::hackRaycastResult->IsHit({3.5f, 3.5f}, hit));
    EXPECT_FALSE(ShapeMesher::hackRaycastResult->IsHit({0, 0}, hit));
    // The result is static and would otherwise outlive this test and be seen by later ones.
    ShapeMesher::hackRaycastResult.reset();
}

}  // namespace

namespace {

TEST(ShapeMesher, EachLoopIsAlignedByItsOwnBounds) {
    ShapeCollector_SingleMesh aligned;
    aligned.partPreAlignment = ShapeMesher::YBottomToOrigo;
    aligned.explosionTriangleSize = 0;
    // The first loop has to move down by 2 and the second up by 4. One shift for their common
    // bounds would put the first at y = 6 instead of 0.
    MeshedLoops two({Rect(0, 2, 1, 3), Rect(5, -4, 6, -1)});
    MeshRun run(aligned, two, 0.0f);
    const auto& mesh = run.mesher.finalMesh;
    ASSERT_EQ(mesh.VertexCount(), 8);
    // Both loops end with their lowest vertex at y = 0.
    float lowest[2] = {1e9f, 1e9f};
    // Without a bevel the mesh holds just the four face vertices of each loop in order, so v / 4
    // is the loop number. The count of 8 asserted above keeps that index in range.
    for (int v = 0; v < 8; ++v) lowest[v / 4] = std::min(lowest[v / 4], mesh.finalVerts[v].y);
    EXPECT_EQ(lowest[0], 0.0f);
    EXPECT_EQ(lowest[1], 0.0f);
    // The group's loops moved with them.
    EXPECT_EQ(two.group.CurrentResult_Recycled[1]->stripOOBB.Min().y, 0.0f);
    EXPECT_EQ(run.outlineBox.Min.y, 0.0f);
    // After alignment the first loop reaches y = 1 and the second, which is 3 high, reaches y = 3.
    EXPECT_EQ(run.outlineBox.Max.y, 3.0f);
}

}  // namespace
