// The level objects' shapes shipped under assets/Helixor: every mesh name the object catalogue asks
// for has a set-up in one of the three families; each reads without a complaint and builds through
// the modeller with the warm-up's settings without a log line (no refused shape, no failed boolean
// step) and without a not-a-number; and every wall leaves the craft a way through at every roll the
// course gives it: rays along +z through the player's collision circle meet neither its hit-test
// shape nor its mesh.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/resources.h"
#include "game/player/player.h"
#include "maths/vectors/qor_vectors.h"
#include "mesh/fast_mesh_data.h"
#include "objects/enemy_setups.h"
#include "shapes/mesher/shape_collector_kinds.h"
#include "shapes/mesher/shape_creation_info.h"
#include "shapes/mesher/shape_rebuild_settings.h"
#include "shapes/mesher/shape_render_neighbours.h"
#include "shapes/shape_data_reader.h"
#include "tests/support/log_capture.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using namespace QORMaths::QORShape;

constexpr const char* kFamilies[] = {"Helixor/MeshSetups_Walls", "Helixor/MeshSetups_Items",
                                     "Helixor/MeshSetups_Enemy"};
// The craft flies on a ring: the tunnel's radius (10) less the craft's thickness (Player's
// playerThickness, 1), as the player places its rig.
constexpr float kTunnelRadius = 10.0f;
constexpr float kPlayerRadius = kTunnelRadius - 1.0f;

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::vector<std::string> FamilyShapes(const char* family) {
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
    for (const auto& path : data["allShapes"]) paths.push_back(path.get<std::string>());
    return paths;
}

// The rendering side as the mesh pool has it, keeping the uploaded mesh.
class KeepingHooks final : public ShapeRenderNeighbours {
public:
    KeepingHooks() : previous_(&ShapeRenderNeighbours::Get()) { ShapeRenderNeighbours::Install(this); }
    ~KeepingHooks() override { ShapeRenderNeighbours::Install(previous_); }
    KeepingHooks(const KeepingHooks&) = delete;
    KeepingHooks& operator=(const KeepingHooks&) = delete;

    bool UploadMesh(engine::GameObject&, const QORMesh::FastMeshData& mesh, const engine::Bounds&) override {
        meshes.emplace_back(QORMesh::FastMeshData::GetCloned(mesh));
        return true;
    }
    std::optional<engine::Handle<engine::GameObject>> CreateExplosion(const QORMesh::FastMeshData&,
                                                                      const engine::Bounds&) override {
        return engine::GameObject::Create("explosion");
    }
    std::optional<engine::Handle<engine::GameObject>> CreateLaserMesh(const std::vector<Vector3>& edges,
                                                                      float, float, int, int) override {
        laserEdges += edges.size();
        return engine::GameObject::Create("laser");
    }
    bool AddRendererLinker(engine::GameObject&) override { return true; }
    std::vector<std::unique_ptr<QORMesh::FastMeshData>> meshes;
    std::size_t laserEdges = 0;

private:
    ShapeRenderNeighbours* previous_;
};

struct Built {
    std::string path;
    std::unique_ptr<ShapeData> data;
    ShapeCreationInfo info = ShapeCreationInfo::newEmpty();
    std::unique_ptr<QORMesh::FastMeshData> mesh;
    std::vector<std::string> log;
    bool madeObject = false;
    std::size_t laserEdges = 0;
};

// Reads the shape and builds it as the mesh pool does at warm-up: the set-up's common steps with
// the warm-up settings (depth 0.1, bevel 0.1 at 45 degrees), then the level objects' outputs.
std::unique_ptr<Built> Build(const std::string& path) {
    auto built = std::make_unique<Built>();
    built->path = path;
    KeepingHooks hooks;
    const helixor::testing::LogCapture
        capture;  // every line of the modeller, the mesh library and the engine
    built->data = ShapeDataReader::Load(path);
    if (!built->data) return built;
    ShapeCollector& collector = built->data->collector();
    collector.globalScale = 1.0f;
    collector.bevelZShift = 0.1f;
    if (auto* single = dynamic_cast<ShapeCollector_SingleMesh*>(&collector)) single->extrusionDistance = 0.1f;
    if (ShapeNode* group = built->data->SetupPart("wallGroup")) {
        if (ShapeRawGroup* g = built->data->FindGroup(group->name)) g->extrudeGlowSize = 0.1f;
    }
    engine::Handle<engine::GameObject> root = engine::GameObject::Create("mesh store");
    collector.rootForMeshes = &root->transform();
    ShapeRebuildSettings settings = ShapeRebuildSettings::wall3D();
    settings.addMeshRenderLinker = true;
    built->madeObject = static_cast<bool>(collector.CreateRuntime(built->info, settings));
    if (!hooks.meshes.empty()) built->mesh = std::move(hooks.meshes.front());
    built->laserEdges = hooks.laserEdges;
    built->log = capture.Lines();
    return built;
}

const std::vector<std::unique_ptr<Built>>& AllBuilt() {
    static const std::vector<std::unique_ptr<Built>> all = [] {
        std::vector<std::unique_ptr<Built>> made;
        for (const char* family : kFamilies)
            for (const std::string& path : FamilyShapes(family)) made.push_back(Build(path));
        return made;
    }();
    return all;
}

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Does a ray along +z through (x, y) meet the shape, by its hit-test shape (the game's collision
// test) or by any triangle of its mesh (what is drawn)?
class Blocker {
public:
    explicit Blocker(Built& built) : built_(built) {
        const auto& box = built.info.origFullOOOBB;
        band_ = {box.Min.z, box.Max.z};
        const QORMesh::FastMeshData& m = *built.mesh;
        for (int t = 0; t + 3 <= m.IndexCount(); t += 3) {
            const Vector3 a = m.finalVerts[m.finalIndices[t]], b = m.finalVerts[m.finalIndices[t + 1]],
                          c = m.finalVerts[m.finalIndices[t + 2]];
            triangles_.push_back({{a.x, a.y},
                                  {b.x, b.y},
                                  {c.x, c.y},
                                  {std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y})},
                                  {std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y})}});
        }
    }
    // A ray along +z through the shape's depth, sampled as the game's collision test samples it.
    bool Hits(Vector2 p) {
        Vector3 hit;
        if (built_.info.rayCaster->IsLineHit({p.x, p.y, band_.x - 0.05f}, {p.x, p.y, band_.y + 0.05f}, band_,
                                             0.1f, hit))
            return true;
        for (const auto& t : triangles_)
            if (p.x >= t.low.x && p.x <= t.high.x && p.y >= t.low.y && p.y <= t.high.y && Inside(t, p))
                return true;
        return false;
    }
    // Every ray through the collision circle around p (its centre and two rings) passes.
    bool CirclePasses(Vector2 p) {
        if (Hits(p)) return false;
        for (auto [ring, count] : {std::pair{0.5f, 8}, std::pair{1.0f, 16}}) {
            for (int i = 0; i < count; ++i) {
                const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
                if (Hits(p +
                         Vector2(std::cos(a), std::sin(a)) * (ring * Helixor::Player::PlayerCollisionRadius)))
                    return false;
            }
        }
        return true;
    }

private:
    struct Triangle {
        Vector2 a, b, c, low, high;
    };
    static float Cross(Vector2 o, Vector2 a, Vector2 b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    }
    static bool Inside(const Triangle& t, Vector2 p) {
        const float d1 = Cross(t.a, t.b, p), d2 = Cross(t.b, t.c, p), d3 = Cross(t.c, t.a, p);
        const bool negative = d1 < 0 || d2 < 0 || d3<0, positive = d1> 0 || d2 > 0 || d3 > 0;
        return !(negative && positive);
    }
    Built& built_;
    Vector2 band_;
    std::vector<Triangle> triangles_;
};

TEST(ShippedShapes, EveryCatalogueMeshHasASetUp) {
    std::set<std::string> shipped;
    for (const auto& built : AllBuilt())
        if (built->data) shipped.insert(Lower(built->data->name()));
    int names = 0;
    for (const std::string& ref : Helixor::EnemySetups::RefNames()) {
        const Helixor::EnemySetup* setup = Helixor::EnemySetups::GetEnemy(ref);
        ASSERT_NE(setup, nullptr) << ref;
        ++names;
        EXPECT_EQ(shipped.count(Lower(setup->meshName)), 1u)
            << "no shape for the mesh '" << setup->meshName << "' of '" << ref << "'";
    }
    EXPECT_GE(names, 21);
    // Each file is named after its shape, as the family keys set-ups by their object's name.
    for (const auto& built : AllBuilt()) {
        ASSERT_TRUE(built->data) << built->path;
        EXPECT_EQ(built->path.substr(built->path.rfind('/') + 1), built->data->name());
        EXPECT_EQ(built->data->setupType, "ShapeSetup_Helixor") << built->path;
        EXPECT_NE(built->data->SetupPart("wallGroup"), nullptr) << built->path;
    }
}

TEST(ShippedShapes, EveryShapeBuildsWithoutAComplaintOrANotANumber) {
    ASSERT_EQ(AllBuilt().size(), 21u);
    for (const auto& built : AllBuilt()) {
        for (const std::string& line : built->log) ADD_FAILURE() << built->path << ": " << line;
        ASSERT_TRUE(built->madeObject) << built->path;
        ASSERT_TRUE(built->mesh) << built->path;
        EXPECT_GT(built->mesh->TriangleCount(), 10) << built->path;
        for (int v = 0; v < built->mesh->VertexCount(); ++v)
            ASSERT_TRUE(Finite(built->mesh->finalVerts[v])) << built->path << " vertex " << v;
        ASSERT_NE(built->info.rayCaster, nullptr) << built->path;
        ASSERT_EQ(built->info.stripListOfStripsOfPoints.size(), 1u) << built->path;
        for (const auto& loop : built->info.stripListOfStripsOfPoints.front()) {
            EXPECT_GE(loop.size(), 3u) << built->path;
            for (Vector2 p : loop) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << built->path;
        }
        EXPECT_TRUE(Finite(built->info.origFullOOOBB.Min) && Finite(built->info.origFullOOOBB.Max))
            << built->path;
        EXPECT_GT(built->info.origFullOOOBB.Depth(), 0.1f) << built->path << " has no depth";
        EXPECT_GT(built->laserEdges, 0u) << built->path << " has no glowing edges";
    }
}

std::vector<Built*> Walls() {
    std::vector<Built*> walls;
    for (const auto& built : AllBuilt())
        if (built->path.rfind("Helixor/MeshSetups_Walls/", 0) == 0 && built->mesh && built->info.rayCaster)
            walls.push_back(built.get());
    return walls;
}

TEST(ShippedShapes, EveryWallSpansTheTunnelAndBlocksMuchOfTheCraftsRing) {
    ASSERT_EQ(Walls().size(), 12u);
    for (Built* wall : Walls()) {
        float reach = 0.0f, drawn = 0.0f;
        for (const auto& loop : wall->info.stripListOfStripsOfPoints.front())
            for (Vector2 p : loop) reach = std::max(reach, p.magnitude());
        for (int v = 0; v < wall->mesh->VertexCount(); ++v) {
            const Vector3 p = wall->mesh->finalVerts[v];
            drawn = std::max(drawn, std::hypot(p.x, p.y));
        }
        EXPECT_GE(reach, kTunnelRadius + 0.2f) << wall->path << " does not reach the tunnel's wall";
        EXPECT_LE(drawn, kTunnelRadius + 0.6f) << wall->path << " sticks out of the tunnel";
        Blocker blocker(*wall);
        int blocked = 0;
        for (int a = 0; a < 360; a += 2)
            blocked += !blocker.CirclePasses(QORMaths::QORVectors::AngleToVectorXY(static_cast<float>(a)) *
                                             kPlayerRadius);
        EXPECT_GE(blocked, 180 / 5) << wall->path << " blocks less than a fifth of the craft's ring";
    }
}

TEST(ShippedShapes, EveryWallLetsTheCraftThroughAtEveryRollTheCourseGivesIt) {
    for (Built* wall : Walls()) {
        Blocker blocker(*wall);
        // A wall is laid at the track's angle t with the roll -t (game/level/level_object_creators.cpp);
        // the craft, following the track, is then at angle t on its ring. Its collision circle, taken
        // into the wall's space, must meet nothing, also a couple of degrees off the track.
        bool through = true;
        for (int t = 0; t < 360 && through; t += 3) {
            const engine::Quaternion roll = engine::Quaternion::Euler(0.0f, 0.0f, -static_cast<float>(t));
            for (float off : {-2.0f, 0.0f, 2.0f}) {
                const Vector2 craft =
                    QORMaths::QORVectors::AngleToVectorXY(static_cast<float>(t) + off) * kPlayerRadius;
                const Vector3 local = engine::Quaternion::Inverse(roll) * Vector3(craft.x, craft.y, 0.0f);
                through = through && blocker.CirclePasses({local.x, local.y});
                EXPECT_TRUE(through) << wall->path << ": no way through at the track angle " << t
                                     << " (off by " << off << ")";
                if (!through) break;
            }
        }
        // A rolling wall turns on from there at 30 degrees a second either way, so it can stand at any
        // roll: the craft, steering round its ring, finds a way through at every one.
        for (int r = 0; r < 360; r += 10) {
            const engine::Quaternion roll = engine::Quaternion::Euler(0.0f, 0.0f, static_cast<float>(r));
            bool found = false;
            for (int a = 0; a < 360 && !found; a += 2) {
                const Vector2 craft =
                    QORMaths::QORVectors::AngleToVectorXY(static_cast<float>(a)) * kPlayerRadius;
                const Vector3 local = engine::Quaternion::Inverse(roll) * Vector3(craft.x, craft.y, 0.0f);
                found = blocker.CirclePasses({local.x, local.y});
            }
            EXPECT_TRUE(found) << wall->path << " has no way through when rolled by " << r;
        }
    }
}

}  // namespace
