#pragma once
// What the tests of the shipped GUI and HUD shapes share: a family's shape list, one shape read
// and built the way its store builds it (with every log line the read and the build caused),
// and the checks a flat UI shape's mesh must pass: a lit face with an antialiasing fringe that
// runs unbroken around every clockwise outline, inside the box from -0.5 to 0.5.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/resources.h"
#include "maths/boxes/oobb_2d_thin.h"
#include "mesh/fast_mesh_data.h"
#include "shapes/mesher/shape_creation_info.h"
#include "shapes/mesher/shape_rebuild_settings.h"
#include "shapes/mesher/shape_render_neighbours.h"
#include "shapes/shape_data_reader.h"
#include "shapes/shape_raw_group.h"
#include "tests/support/log_capture.h"

namespace ui_shapes_test {

using engine::Vector2;
using engine::Vector3;
using QORMaths::QORShape::ShapeCreationInfo;
using QORMaths::QORShape::ShapeData;
using QORMaths::QORShape::ShapeRebuildSettings;
using Loop = std::vector<Vector2>;

// The set-ups a family template lists, by resource path.
inline std::vector<std::string> FamilyShapes(const char* family) {
    std::vector<std::string> paths;
    const std::optional<std::string> text = engine::Resources::LoadText(family);
    if (!text) {
        ADD_FAILURE() << family << " is missing";
        return paths;
    }
    const nlohmann::json data = nlohmann::json::parse(*text, nullptr, false);
    if (!data.is_object() || !data.contains("allShapes") || !data["allShapes"].is_array()) {
        ADD_FAILURE() << family << " has no list allShapes";
        return paths;
    }
    for (const auto& path : data["allShapes"]) {
        if (path.is_string())
            paths.push_back(path.get<std::string>());
        else
            ADD_FAILURE() << family << ": an entry of allShapes is no path";
    }
    return paths;
}

// The names in the first column of the table of a README under assets/ (rows "| `name` | ...").
inline std::vector<std::string> ListedNames(const std::string& readme) {
    const char* source = std::getenv("HELIXOR_SOURCE_DIR");
    std::ifstream in(std::filesystem::path(source != nullptr ? source : ".") / "assets" / readme);
    EXPECT_TRUE(in) << readme << " is missing";
    std::vector<std::string> names;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("| `", 0) != 0) continue;
        const std::size_t end = line.find('`', 3);
        if (end != std::string::npos) names.push_back(line.substr(3, end - 3));
    }
    return names;
}

inline std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Every log line (the modeller, the mesh library, the engine) while it lives.
class LogCapture {
public:
    std::vector<std::string> All() const { return capture_.Lines(); }

private:
    helixor::testing::LogCapture capture_;
};

// The rendering side as a store has it: uploaded meshes are kept.
class KeepingHooks final : public QORMaths::QORShape::ShapeRenderNeighbours {
public:
    KeepingHooks() : previous_(&ShapeRenderNeighbours::Get()) { ShapeRenderNeighbours::Install(this); }
    ~KeepingHooks() override { ShapeRenderNeighbours::Install(previous_); }
    bool UploadMesh(engine::GameObject&, const QORMesh::FastMeshData& mesh, const engine::Bounds&) override {
        uploaded.emplace_back(QORMesh::FastMeshData::GetCloned(mesh));
        return true;
    }
    KeepingHooks(const KeepingHooks&) = delete;
    KeepingHooks& operator=(const KeepingHooks&) = delete;

    std::vector<std::unique_ptr<QORMesh::FastMeshData>> uploaded;

private:
    QORMaths::QORShape::ShapeRenderNeighbours* previous_;
};

struct BuiltShape {
    std::string path;
    std::unique_ptr<ShapeData> data;
    ShapeCreationInfo info = ShapeCreationInfo::newEmpty();
    std::vector<std::unique_ptr<QORMesh::FastMeshData>> uploaded;
    bool madeObject = false;
    std::vector<std::string> log;
    // The fringe the mesher draws around the outlines: the first group's glow size.
    float fringe = 0.0f;
};

// Reads the shape and builds it with the store's preset, its set-up step being empty (the UI
// set-ups change nothing before a build).
inline std::unique_ptr<BuiltShape> BuildShape(const std::string& path, const ShapeRebuildSettings& settings) {
    auto built = std::make_unique<BuiltShape>();
    built->path = path;
    KeepingHooks hooks;
    LogCapture capture;
    built->data = QORMaths::QORShape::ShapeDataReader::Load(path);
    if (built->data) {
        auto& collector = built->data->collector();
        if (!collector.shapeRawGroups.empty() && collector.shapeRawGroups.front() != nullptr)
            built->fringe = collector.shapeRawGroups.front()->ExtrudeGlowSize(collector.globalScale);
        engine::Handle<engine::GameObject> root = engine::GameObject::Create("shape store");
        collector.rootForMeshes = &root->transform();
        built->madeObject = static_cast<bool>(collector.CreateRuntime(built->info, settings));
    }
    built->uploaded = std::move(hooks.uploaded);
    built->log = capture.All();
    return built;
}

inline bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A flat mesh lit through the lookup textures: z = 0, first UV (1, power) with the face at full
// power and the fringe's outer rim at none.
inline void ExpectFlatLitMesh(const QORMesh::FastMeshData& mesh, const std::string& what) {
    ASSERT_GT(mesh.TriangleCount(), 0) << what << " has an empty mesh";
    ASSERT_EQ(mesh.finalUVs.Count(), mesh.VertexCount()) << what;
    bool lit = false, dark = false;
    for (int v = 0; v < mesh.VertexCount(); ++v) {
        const Vector3 p = mesh.finalVerts[v];
        const Vector2 uv = mesh.finalUVs[v];
        ASSERT_TRUE(Finite(p)) << what << " vertex " << v;
        ASSERT_EQ(p.z, 0.0f) << what << " vertex " << v << " is not flat";
        ASSERT_TRUE(std::isfinite(uv.x) && std::isfinite(uv.y)) << what << " vertex " << v;
        EXPECT_EQ(uv.x, 1.0f) << what << " vertex " << v << " has no lighting lookup u";
        EXPECT_GE(uv.y, 0.0f) << what << " vertex " << v;
        EXPECT_LE(uv.y, 1.0f) << what << " vertex " << v;
        lit = lit || uv.y == 1.0f;
        dark = dark || uv.y == 0.0f;
    }
    EXPECT_TRUE(lit) << what << " has no face at full power";
    EXPECT_TRUE(dark) << what << " has no fringe fading to black";
    for (int i = 0; i < mesh.IndexCount(); ++i) {
        ASSERT_GE(mesh.finalIndices[i], 0) << what;
        ASSERT_LT(mesh.finalIndices[i], mesh.VertexCount()) << what;
    }
}

// Clockwise with y up, as the modeller's outlines are: the fringe then lies outside the face.
inline double ClockwiseSum(const Loop& loop) {
    double sum = 0.0;
    for (std::size_t k = 0; k < loop.size(); ++k) {
        const Vector2 a = loop[k], b = loop[(k + 1) % loop.size()];
        sum += (static_cast<double>(b.x) - a.x) * (static_cast<double>(b.y) + a.y);
    }
    return sum;
}

inline bool Covered(const QORMesh::FastMeshData& mesh, Vector2 p) {
    auto cross = [](Vector3 o, Vector3 a, Vector2 q) {
        return (a.x - o.x) * (q.y - o.y) - (a.y - o.y) * (q.x - o.x);
    };
    for (int t = 0; t + 3 <= mesh.IndexCount(); t += 3) {
        const Vector3 a = mesh.finalVerts[mesh.finalIndices[t]],
                      b = mesh.finalVerts[mesh.finalIndices[t + 1]],
                      c = mesh.finalVerts[mesh.finalIndices[t + 2]];
        if (p.x < std::min({a.x, b.x, c.x}) || p.x > std::max({a.x, b.x, c.x}) ||
            p.y < std::min({a.y, b.y, c.y}) || p.y > std::max({a.y, b.y, c.y}))
            continue;
        const float d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
        const bool negative = d1 < 0 || d2 < 0 || d3<0, positive = d1> 0 || d2 > 0 || d3 > 0;
        if (!(negative && positive)) return true;
    }
    return false;
}

// Every outline is clockwise, and along each edge the mesh covers both sides, the face just
// inside and the fringe just outside (sampled a little away from the corners).
inline void ExpectOutlinesEdgedByAnUnbrokenFringe(const QORMesh::FastMeshData& mesh,
                                                  const std::vector<Loop>& loops, float fringe,
                                                  const std::string& what) {
    ASSERT_FALSE(loops.empty()) << what << " has no outline";
    for (std::size_t l = 0; l < loops.size(); ++l) {
        const Loop& loop = loops[l];
        ASSERT_GE(loop.size(), 3u) << what << " outline " << l;
        for (Vector2 p : loop)
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << what << " outline " << l;
        EXPECT_GT(ClockwiseSum(loop), 0.0) << what << " outline " << l << " runs counter-clockwise";
        int gaps = 0;
        for (std::size_t k = 0; k < loop.size() && gaps < 3; ++k) {
            const Vector2 a = loop[k], b = loop[(k + 1) % loop.size()];
            const Vector2 along = b - a;
            const float length = along.magnitude();
            if (length < 4.0f * fringe) continue;
            const Vector2 outward = Vector2(-along.y, along.x) / length;
            for (float f : {0.25f, 0.5f, 0.75f}) {
                const Vector2 p = a + along * f;
                for (float side : {0.05f, 0.25f, -0.05f, -0.25f}) {
                    if (Covered(mesh, p + outward * (side * fringe))) continue;
                    ++gaps;
                    ADD_FAILURE() << what << " outline " << l << ": nothing drawn just "
                                  << (side > 0 ? "outside" : "inside") << " the edge from (" << a.x << ", "
                                  << a.y << ") to (" << b.x << ", " << b.y << ")";
                }
            }
        }
    }
}

inline QORMaths::OOBB_2D_Thin MeshBox(const QORMesh::FastMeshData& mesh) {
    QORMaths::OOBB_2D_Thin box = QORMaths::OOBB_2D_Thin::zero;
    for (int v = 0; v < mesh.VertexCount(); ++v) {
        const Vector2 p(mesh.finalVerts[v].x, mesh.finalVerts[v].y);
        if (v == 0)
            box.Init(p);
        else
            box.Update(p);
    }
    return box;
}

// The outline inside the box from -0.5 to 0.5, centred on the origin (the quarter and half turns
// of a UI shape graphic, and a HUD marker's placement, act about the origin); the drawn mesh,
// fringe included, at most a thin margin beyond it.
inline void ExpectInTheUnitBoxAroundTheOrigin(const QORMaths::OOBB_2D_Thin& outline,
                                              const QORMaths::OOBB_2D_Thin& drawn, const std::string& what) {
    constexpr float kHalf = 0.5f + 1e-4f;
    EXPECT_GE(outline.Min.x, -kHalf) << what;
    EXPECT_GE(outline.Min.y, -kHalf) << what;
    EXPECT_LE(outline.Max.x, kHalf) << what;
    EXPECT_LE(outline.Max.y, kHalf) << what;
    const Vector2 centre = (outline.Min + outline.Max) * 0.5f;
    EXPECT_NEAR(centre.x, 0.0f, 0.005f) << what << " is off centre";
    EXPECT_NEAR(centre.y, 0.0f, 0.005f) << what << " is off centre";
    EXPECT_GE(drawn.Min.x, -0.6f) << what;
    EXPECT_GE(drawn.Min.y, -0.6f) << what;
    EXPECT_LE(drawn.Max.x, 0.6f) << what;
    EXPECT_LE(drawn.Max.y, 0.6f) << what;
}

}  // namespace ui_shapes_test
