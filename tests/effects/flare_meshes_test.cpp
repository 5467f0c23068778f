// The flare mesh generator: each builder's vertex and index counts, the copies, squeeze, scale and turn,
// the half angles, the table built from the generator's children (the later of two names wins, a missing
// name gives none with one log line), the record reader's refusals, and every shipped record building.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "effects/flares/flare_generator.h"
#include "effects/flares/flare_mesh.h"
#include "effects/flares/flare_mesh_parameters.h"
#include "engine/math/random.h"
#include "engine/render/recording_mesh.h"
#include "engine/scene/resources.h"
#include "engine/scene/transform.h"
#include "mesh/mesh_data.h"
#include "tests/effects/flare_laser_fixture.h"

namespace {

using Helixor::Flares::FlareGenerator;
using Helixor::Flares::FlareMeshParameters;
using Settings = FlareMeshParameters::FlareSettings;
using MeshType = FlareMeshParameters::MeshType;
using engine::Vector3;

class FlareMeshes : public effects_test::FlareLaserTest {
protected:
    void SetUp() override {
        FlareLaserTest::SetUp();
        data = QORMesh::MeshData::NewMesh();
    }
    void TearDown() override {
        data->Recycle();
        FlareLaserTest::TearDown();
    }
    // Builds with the generator's scale factor set to 1, so positions read in record units.
    void Build(const Settings& s) {
        const float kept = FlareGenerator::DebugGlobalScale;
        FlareGenerator::DebugGlobalScale = 1.0f;
        FlareGenerator::BuildFlareMesh(*data, s);
        FlareGenerator::DebugGlobalScale = kept;
    }
    static Settings Record(MeshType type, int n) {
        Settings s;
        s.refName = "test";
        s.meshType = type;
        s.streakCount = n;
        s.effectMinMaxValues = {0.5f, 1.0f};
        return s;
    }
    bool IndicesInRange() const {
        return std::all_of(data->indices.begin(), data->indices.end(),
                           [&](int i) { return i >= 0 && i < data->VertexCount(); });
    }
    QORMesh::MeshData* data = nullptr;
};

TEST_F(FlareMeshes, EachBuilderMakesItsCountsOfVerticesAndIndices) {
    struct Case {
        MeshType type;
        int n;
        int vertices;
        int indices;
    };
    const Case cases[] = {
        {MeshType::Star, 0, 1, 0},           {MeshType::Star, 1, 5, 12},  {MeshType::Star, 6, 25, 72},
        {MeshType::Ring, 0, 0, 0},           {MeshType::Ring, 1, 3, 12},  {MeshType::Ring, 24, 72, 288},
        {MeshType::Circle, 0, 1, 0},         {MeshType::Circle, 1, 3, 9}, {MeshType::Circle, 16, 33, 144},
        {MeshType::Anamorphic, 16, 33, 144},
    };
    for (const Case& c : cases) {
        Build(Record(c.type, c.n));
        EXPECT_EQ(data->VertexCount(), c.vertices) << static_cast<int>(c.type) << " n=" << c.n;
        EXPECT_EQ(static_cast<int>(data->uv1_2.size()), c.vertices);
        EXPECT_EQ(data->IndicesCount(), c.indices) << static_cast<int>(c.type) << " n=" << c.n;
        EXPECT_TRUE(IndicesInRange()) << static_cast<int>(c.type) << " n=" << c.n;
        EXPECT_TRUE(data->norms.empty());
    }
}

TEST_F(FlareMeshes, ARingOfOneSegmentJoinsItselfAndTheLastSegmentOfARingJoinsTheFirst) {
    Build(Record(MeshType::Ring, 1));
    for (int i : data->indices) EXPECT_LE(i, 2);
    Build(Record(MeshType::Ring, 4));
    // Segment 3's joins point at segment 0's vertices.
    EXPECT_EQ(data->indices[36], 0);
    EXPECT_EQ(data->indices[37], 1);
    EXPECT_EQ(data->indices[38], 9);
}

TEST_F(FlareMeshes, AnAnamorphicMeshHasTheDiscLayoutOfACircle) {
    Settings s = Record(MeshType::Circle, 12);
    s.midPointLocationLerpInStreak = 0.3f;
    Build(s);
    const std::vector<Vector3> circle = data->verts;
    const std::vector<int> circleIndices = data->indices;
    s.meshType = MeshType::Anamorphic;
    Build(s);
    EXPECT_EQ(data->indices, circleIndices);
    ASSERT_EQ(data->verts.size(), circle.size());
    for (std::size_t i = 0; i < circle.size(); ++i) EXPECT_TRUE(data->verts[i] == circle[i]) << i;
}

TEST_F(FlareMeshes, AStarStreakFollowsItsRecordAndItsLookups) {
    Settings s = Record(MeshType::Star, 4);
    s.streakLength = 2.0f;
    s.midLength = 0.25f;
    s.randomGenerator1 = {1.0f, 1.0f};
    s.brightestUVScale = 0.9f;
    s.middleUVScale = 0.6f;
    s.midPointLocationLerpInStreak = 1.5f;  // clamped: the bright vertex sits on the tip
    Build(s);
    // Streak 1 points to the right (clockwise from up): tip (2, 0); its first side point half a step
    // further clockwise (135 degrees, below), its second half a step back (45 degrees, above).
    EXPECT_NEAR(data->verts[8].x, 2.0f, 1e-5f);
    EXPECT_NEAR(data->verts[8].y, 0.0f, 1e-5f);
    EXPECT_NEAR(data->verts[6].x, data->verts[8].x, 1e-5f);
    EXPECT_NEAR(data->verts[5].x, 0.25f * std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(data->verts[5].y, -0.25f * std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(data->verts[7].y, 0.25f * std::sqrt(0.5f), 1e-5f);
    EXPECT_FLOAT_EQ(data->uv1_2[0].y, 0.9f);
    EXPECT_FLOAT_EQ(data->uv1_2[6].y, 0.6f);
    EXPECT_FLOAT_EQ(data->uv1_2[8].y, 0.0f);
    for (const auto& uv : data->uv1_2) EXPECT_FLOAT_EQ(uv.x, 1.0f);
}

TEST_F(FlareMeshes, ThreeCopiesMakeFourQuartersAndAHalfAngleOfSixty) {
    Settings s = Record(MeshType::Circle, 4);
    s.effectMinMaxValues = {0.0f, 0.1f};
    s.cloneCount = 3;
    s.cloneDistance = 1.0f;
    Build(s);
    ASSERT_EQ(data->VertexCount(), 9 * 4);
    ASSERT_EQ(data->IndicesCount(), 36 * 4);
    EXPECT_TRUE(IndicesInRange());
    // Each copy's centre: up, then turned counter-clockwise by 90, 180 and 270 degrees.
    const Vector3 centres[] = {{0, 1, 0}, {-1, 0, 0}, {0, -1, 0}, {1, 0, 0}};
    for (int j = 0; j < 4; ++j) {
        EXPECT_NEAR(data->verts[static_cast<std::size_t>(9 * j)].x, centres[j].x, 1e-5f) << j;
        EXPECT_NEAR(data->verts[static_cast<std::size_t>(9 * j)].y, centres[j].y, 1e-5f) << j;
    }
    EXPECT_EQ(data->indices[36], data->indices[0] + 9);
    EXPECT_FLOAT_EQ(FlareGenerator::HalfAngleOf(s), 60.0f);
}

TEST_F(FlareMeshes, HalfAnglesCountCopiesOrStreaksAndZeroOfBothGivesZero) {
    Settings s = Record(MeshType::Star, 5);
    EXPECT_FLOAT_EQ(FlareGenerator::HalfAngleOf(s), 36.0f);
    s.cloneCount = 1;
    EXPECT_FLOAT_EQ(FlareGenerator::HalfAngleOf(s), 180.0f);
    s.cloneCount = 0;
    s.streakCount = 0;
    EXPECT_EQ(FlareGenerator::HalfAngleOf(s), 0.0f);
}

TEST_F(FlareMeshes, SqueezeComesFirstThenTheScaleThenTheTurn) {
    Settings s = Record(MeshType::Circle, 4);
    s.squeeze = {1.0f, 0.0f};
    s.globalScale = 2.0f;
    Build(s);
    for (const Vector3& p : data->verts) EXPECT_EQ(p.y, 0.0f);
    EXPECT_NEAR(data->verts[4].x, 2.0f, 1e-5f);  // the outer point at 90 degrees, scaled by 2
    s.squeeze = {1.0f, 1.0f};
    s.angleOffset = 90.0f;
    Build(s);
    // The outer point at the top (0, 2) turns counter-clockwise to the left.
    EXPECT_NEAR(data->verts[2].x, -2.0f, 1e-5f);
    EXPECT_NEAR(data->verts[2].y, 0.0f, 1e-5f);
    EXPECT_EQ(data->verts[2].z, 0.0f);
    // And the generator's own factor multiplies every size.
    s.angleOffset = 0.0f;
    FlareGenerator::BuildFlareMesh(*data, s);
    EXPECT_NEAR(data->verts[2].y, 2.0f * FlareGenerator::DebugGlobalScale, 1e-5f);
}

TEST_F(FlareMeshes, RandomLengthsComeFromTheEngineGeneratorAndRepeatWithItsSeed) {
    Settings s = Record(MeshType::Star, 8);
    s.randomGenerator1 = {0.5f, 1.5f};
    engine::Random::InitState(11);
    Build(s);
    const std::vector<Vector3> first = data->verts;
    engine::Random::InitState(11);
    Build(s);
    EXPECT_EQ(data->verts.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(data->verts[i].x, first[i].x);
    float shortest = 10.0f, longest = 0.0f;
    for (int k = 0; k < 8; ++k) {
        const float l = data->verts[static_cast<std::size_t>(4 + 4 * k)].magnitude();
        shortest = std::min(shortest, l);
        longest = std::max(longest, l);
    }
    EXPECT_GE(shortest, 0.5f - 1e-5f);
    EXPECT_LE(longest, 1.5f + 1e-5f);
    EXPECT_GT(longest - shortest, 0.05f);
}

// The generator over two children of one name: the later one's mesh is served; an unknown name gives none.
TEST_F(FlareMeshes, TheTableServesTheLaterOfTwoNamesAndNothingForAMissingOne) {
    engine::Resources::RegisterTemplate(FlareGenerator::kTemplatePath, [](engine::GameObject& root) {
        root.AddComponent<FlareGenerator>();
        for (int n : {3, 5}) {
            auto child = engine::GameObject::Create("twice");
            child->transform().SetParent(&root.transform(), false);
            Settings s;
            s.refName = "twice";
            s.streakCount = n;
            child->AddComponent<FlareMeshParameters>().settings = s;
        }
    });
    engine::Mesh* mesh = FlareGenerator::GetFlare("twice");
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->vertexCount(), 21);
    EXPECT_FLOAT_EQ(FlareGenerator::GetHalfAngleStepBetweenStreaks("twice"), 36.0f);
    // Readable: the UI's cut-outs read the outline back.
    std::vector<int> triangles;
    mesh->GetTriangles(0, triangles);
    EXPECT_EQ(triangles.size(), 60u);
    const std::size_t before = logs.Lines().size();
    EXPECT_EQ(FlareGenerator::GetFlare("nothing"), nullptr);
    EXPECT_EQ(FlareGenerator::GetFlare("nothing"), nullptr);
    EXPECT_EQ(FlareGenerator::GetHalfAngleStepBetweenStreaks("nothing"), 0.0f);
    EXPECT_EQ(logs.Lines().size(), before + 2);
    EXPECT_EQ(FlareGenerator::MeshCount(), 1);
}

TEST_F(FlareMeshes, EveryShippedRecordBuildsAMeshAndTheWarmUpNamesAllExist) {
    ASSERT_NE(FlareGenerator::GetFlare("star"), nullptr);
    EXPECT_EQ(FlareGenerator::MeshCount(), 18);
    for (std::string_view name : Helixor::Flares::FlareMesh::warmupFlareMeshNames) {
        engine::Mesh* mesh = FlareGenerator::GetFlare(name);
        ASSERT_NE(mesh, nullptr) << name;
        EXPECT_GT(mesh->vertexCount(), 0) << name;
        std::vector<int> triangles;
        mesh->GetTriangles(0, triangles);
        EXPECT_GT(triangles.size(), 0u) << name;
    }
    // The looks turn by these: none may be 0.
    for (const char* name : {"star", "blobs", "fogstar", "screenring"})
        EXPECT_GT(FlareGenerator::GetHalfAngleStepBetweenStreaks(name), 0.0f) << name;
    // The burn frames the screen: the view at 0.26 m is 0.436 m high; the ring at 0.35 reaches its corners.
    auto* ring = dynamic_cast<engine::RecordingMesh*>(FlareGenerator::GetFlare("screenring"));
    ASSERT_NE(ring, nullptr);
    float outer = 0.0f;
    for (const Vector3& p : ring->vertices) outer = std::max(outer, p.magnitude());
    EXPECT_NEAR(outer * 0.35f, 0.25f, 0.02f);
    for (const std::string& line : logs.Lines())
        EXPECT_EQ(line.find("flare mesh records"), std::string::npos) << line;
}

TEST_F(FlareMeshes, ARecordKeepsTheDefaultOfEveryFieldItCannotUseAndNamesIt) {
    const nlohmann::ordered_json record = nlohmann::ordered_json::parse(R"({
        "refName": "bad", "meshType": "Hexagon", "streakCount": -3, "globalScale": -1,
        "streakLength": "long", "midLength": 0.2, "midPointLocationLerpInStreak": 0.7,
        "brightestUVScale": 0.8, "middleUVScale": 0.4, "randomGenerator1": [1, 2, 3],
        "effectMinMaxValues": [0.1, 1e30], "angleOffset": -45, "squeeze": [1, -1],
        "cloneCount": 100000, "cloneDistance": -0.5})");
    const Settings defaults;
    const Settings s = Helixor::Flares::ReadFlareSettings(record, "test.json");
    EXPECT_EQ(s.refName, "bad");
    EXPECT_EQ(s.meshType, defaults.meshType);
    EXPECT_EQ(s.streakCount, defaults.streakCount);
    EXPECT_EQ(s.globalScale, defaults.globalScale);
    EXPECT_EQ(s.streakLength, defaults.streakLength);
    EXPECT_EQ(s.randomGenerator1.y, defaults.randomGenerator1.y);
    EXPECT_EQ(s.effectMinMaxValues.y, defaults.effectMinMaxValues.y);
    EXPECT_EQ(s.cloneCount, defaults.cloneCount);
    // What can be used is kept, negative angles, squeezes and offsets included.
    EXPECT_FLOAT_EQ(s.midLength, 0.2f);
    EXPECT_FLOAT_EQ(s.angleOffset, -45.0f);
    EXPECT_FLOAT_EQ(s.squeeze.y, -1.0f);
    EXPECT_FLOAT_EQ(s.cloneDistance, -0.5f);
    // One line per refused field, each naming the file, the record and the field.
    int lines = 0;
    for (const std::string& line : logs.Lines()) {
        if (line.find("test.json") == std::string::npos) continue;
        ++lines;
        EXPECT_NE(line.find("\"bad\""), std::string::npos) << line;
    }
    // meshType, streakCount, globalScale, streakLength, randomGenerator1, effectMinMaxValues, cloneCount,
    // and the missing cloneRandomRotationRange.
    EXPECT_EQ(lines, 8);
}

}  // namespace
