/*
 * Builds the flat flare meshes from their records and hands them out by name. GetFlare and the
 * half-angle lookup go through ensureTable, which drops a table whose meshes are gone, finds or
 * instantiates a generator and has initData fill the table. There each child's record goes through
 * BuildFlareMesh into one reused scratch buffer, from which a helper uploads the mesh.
 * BuildFlareMesh keeps a fixed order: shape, squeeze, copies, scale and turn, bounds. The table
 * and tableBuilt are static and must change together, because ensureTable goes by the flag.
 */
#include "effects/flares/flare_generator.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/resources_json.h"
#include "engine/scene/transform.h"
#include "mesh/mesh_data.h"
#include "render/lumo_material_setups.h"

namespace Helixor::Flares {

using engine::Vector2;
using engine::Vector3;
using QORMesh::MeshData;
using QORMesh::MeshHelper;
using Settings = FlareMeshParameters::FlareSettings;
using MeshType = FlareMeshParameters::MeshType;

namespace {

constexpr float kDegToRad = 0.017453292519943295f;

// Clockwise from +y: 0 points up, 90 to the right.
Vector3 Dir(float degrees) {
    const float a = degrees * kDegToRad;
    return {std::sin(a), std::cos(a), 0.0f};
}

// Counter-clockwise about z.
Vector3 TurnCcw(const Vector3& p, float degrees) {
    // The opposite sense to Dir: (0, 1) turned by 90 gives (-1, 0), while Dir(90) is (1, 0).
    const float a = degrees * kDegToRad;
    const float c = std::cos(a);
    const float s = std::sin(a);
    return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}

// Must run first in a builder: Put and Tri write by index and do not grow the arrays. The buffer
// still holds the previous record's mesh, so every channel is set or emptied here.
void SizeBuffers(MeshData& data, int vertices, int indices) {
    data.SetIndicesCount(indices);
    data.SetVertexCount(vertices);
    data.UV1_Count(2, vertices);
    data.SetNormalCount(0);
    data.SetColorCount(0);
    data.subIndices.clear();
}

void Put(MeshData& data, int index, const Vector3& position, float v) {
    data.verts[static_cast<std::size_t>(index)] = position;
    data.uv1_2[static_cast<std::size_t>(index)] = Vector2(1.0f, v);
}

// The position at counts indices, not triangles, so callers step it by 3.
void Tri(MeshData& data, int at, int a, int b, int c) {
    data.indices[static_cast<std::size_t>(at)] = a;
    data.indices[static_cast<std::size_t>(at + 1)] = b;
    data.indices[static_cast<std::size_t>(at + 2)] = c;
}

// The copies: the shape moved up by cloneDistance, then c copies turned about the centre by j x 360 /
// (c + 1), each first spun about its own offset centre by a random angle of the range.
void AddCopies(MeshData& data, const Settings& s) {
    // The counts are taken before the arrays grow; d and m keep meaning one shape's vertices and
    // indices.
    const int c = s.cloneCount;
    const int d = data.VertexCount();
    const int m = data.IndicesCount();
    const Vector3 o(0.0f, s.cloneDistance, 0.0f);
    for (Vector3& p : data.verts) p = p + o;
    data.indices.resize(static_cast<std::size_t>(m) * static_cast<std::size_t>(c + 1));
    data.verts.resize(static_cast<std::size_t>(d) * static_cast<std::size_t>(c + 1));
    if (!data.uv1_2.empty()) data.uv1_2.resize(data.verts.size());
    if (!data.norms.empty()) data.norms.resize(data.verts.size());
    for (int j = 1; j <= c; ++j) {
        const float r = static_cast<float>(j) * 360.0f / static_cast<float>(c + 1);
        const float q = engine::Random::Range(s.cloneRandomRotationRange.x, s.cloneRandomRotationRange.y);
        for (int i = 0; i < d; ++i) {
            const std::size_t to = static_cast<std::size_t>(j * d + i);
            const std::size_t from = static_cast<std::size_t>(i);
            // The original already sits at o, so o is taken off for the spin about the shape's own
            // centre and put back before the turn about the origin. With cloneDistance 2 and one
            // copy, the shape's centre goes (0, 2), (0, 0), (0, 2), and the turn by 180 puts it at
            // (0, -2).
            data.verts[to] = TurnCcw(TurnCcw(data.verts[from] - o, q) + o, r);
            if (!data.uv1_2.empty()) data.uv1_2[to] = data.uv1_2[from];
            if (!data.norms.empty()) data.norms[to] = data.norms[from];
        }
        // Copy j uses the same triangles, shifted by j * d to its own vertices.
        for (int t = 0; t < m; ++t)
            data.indices[static_cast<std::size_t>(j * m + t)] =
                data.indices[static_cast<std::size_t>(t)] + j * d;
    }
}

// The box around the positions, so that the renderer's culling sees the whole flare.
void FitBounds(MeshData& data) {
    // A ring with a streakCount of 0 has no vertices, and front() on an empty vector is undefined.
    if (data.verts.empty()) {
        data.bounds = engine::Bounds(Vector3::zero(), Vector3::zero());
        return;
    }
    Vector3 lo = data.verts.front();
    Vector3 hi = lo;
    for (const Vector3& p : data.verts) {
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    }
    // Centre and full size: corners (-1, -2) and (1, 4) give centre (0, 1) and size (2, 6).
    data.bounds = engine::Bounds((lo + hi) * 0.5f, hi - lo);
}

// Positions, UVs, triangles and their box; the mesh keeps its CPU copy for readers of the outline.
constexpr int kUploadFlags =
    MeshHelper::Indices | MeshHelper::Verts | MeshHelper::UVs | MeshHelper::Bounds | MeshHelper::UploadMesh;

}  // namespace

FlareGenerator::Table& FlareGenerator::flareMeshes() {
    // Never destroyed: at exit the engine that owns the meshes may be gone already.
    static Table* table = new Table();
    return *table;
}

void FlareGenerator::forgetStaleTable() {
    // Helpers whose mesh is already destroyed are told to forget it before clear() destroys the
    // helpers themselves. Entries with a live mesh skip this step.
    for (auto& [name, entry] : flareMeshes()) {
        if (entry.mesh.IsDestroyed()) entry.helper->Forget();
    }
    flareMeshes().clear();
    tableBuilt = false;
}

void FlareGenerator::EnsureTemplate() {
    if (engine::Resources::HasTemplate(kTemplatePath)) return;
    engine::Resources::RegisterTemplate(kTemplatePath, [](engine::GameObject& root) {
        // Added before the records are read, so a missing or malformed asset still yields a
        // generator. Its table is then built empty, and lookups fail by name instead of
        // instantiating again.
        root.AddComponent<FlareGenerator>();
        const std::optional<nlohmann::ordered_json> data = engine::LoadJson(kTemplatePath);
        if (!data) return;
        const std::string file = std::string(kTemplatePath) + ".json";
        if (!data->is_object() || !data->contains("flares") || !(*data)["flares"].is_array()) {
            engine::Log::WarningOnce(engine::LogChannel::Render,
                                     "flare mesh records \"" + file + "\" hold no \"flares\" list");
            return;
        }
        root.transform().SetHierarchyCapacity(static_cast<int>((*data)["flares"].size()));
        for (const nlohmann::ordered_json& record : (*data)["flares"]) {
            FlareMeshParameters::FlareSettings settings = ReadFlareSettings(record, file);
            // The child takes its name from refName here; the settings may be moved into the
            // component only after that.
            engine::Handle<engine::GameObject> child = engine::GameObject::Create(settings.refName);
            child->transform().SetParent(&root.transform(), false);
            child->AddComponent<FlareMeshParameters>().settings = std::move(settings);
        }
    });
}

bool FlareGenerator::ensureTable() {
    if (tableBuilt) {
        // One entry stands for the whole table, which keeps the cost of a lookup to one handle
        // check. An empty table has no mesh that could go stale and counts as built.
        if (flareMeshes().empty() || !flareMeshes().begin()->second.mesh.IsDestroyed()) return true;
        forgetStaleTable();
    }
    FlareGenerator* generator = instance();
    if (generator == nullptr) {
        EnsureTemplate();
        engine::Handle<engine::GameObject> made = engine::Resources::Instantiate(kTemplatePath);
        generator = made ? made->GetComponent<FlareGenerator>() : nullptr;
        if (generator == nullptr) {
            engine::Log::WarningOnce(engine::LogChannel::Render,
                                     "FlareGenerator: no generator and no template; flares have no meshes");
            return false;
        }
    }
    // Called directly, so the table is filled within this request whether or not Start has run on
    // the generator.
    generator->initSingleton();
    return tableBuilt;
}

engine::Mesh* FlareGenerator::GetFlare(std::string_view refName) {
    if (!ensureTable()) return nullptr;
    // The transparent hash lets find take the string_view as it is; a std::string is made only for
    // the log line.
    auto found = flareMeshes().find(refName);
    if (found == flareMeshes().end()) {
        engine::Log::WarningOnce(engine::LogChannel::Render,
                                 "FlareGenerator: no flare mesh named \"" + std::string(refName) + "\"");
        return nullptr;
    }
    return found->second.mesh.Get();
}

float FlareGenerator::GetHalfAngleStepBetweenStreaks(std::string_view refName) {
    if (!ensureTable()) return 0.0f;
    auto found = flareMeshes().find(refName);
    if (found == flareMeshes().end()) {
        engine::Log::WarningOnce(engine::LogChannel::Render, "FlareGenerator: no flare mesh named \"" +
                                                                 std::string(refName) +
                                                                 "\" for a half angle; 0 is used");
        return 0.0f;
    }
    // Stored by initData at build time, because the table does not keep the record it is computed
    // from.
    return found->second.helper->customStoredValue_HalfStreakAngle;
}

// Does not trigger the build, unlike GetFlare.
bool FlareGenerator::HasMesh(std::string_view refName) { return flareMeshes().count(refName) != 0; }

QORRendering::LumoMaterial* FlareGenerator::FlareMaterialBright() {
    return QORRendering::LumoMaterialSetups::GetMaterialRef(
        QORRendering::LumoMaterialType::ScreenFlareBright);
}

QORRendering::LumoMaterial* FlareGenerator::FlareMaterialSimple() {
    return QORRendering::LumoMaterialSetups::GetMaterialRef(
        QORRendering::LumoMaterialType::ScreenFlareSimple);
}

void FlareGenerator::ResetForTests() {
    forgetStaleTable();
    flareMeshes().clear();
    tableBuilt = false;
    ResetSingleton();
}

void FlareGenerator::initSingleton() {
    // Both conditions are needed: once a stale table is dropped, a generator that is still
    // initialized has to build again.
    if (IsInitialized() && tableBuilt) return;
    initData();
    initDone_CallThisLast(this);
}

void FlareGenerator::Start() {
    CheckDoubleStartAndDestroyDuplicates();
    // An object that is not the registered instance leaves here, so its children do not feed the
    // shared table.
    if (IsInitialized() && instance() != this) return;
    initSingleton();
}

void FlareGenerator::initData() {
    if (tableBuilt) return;
    // Set before the loop, so a lookup made during the build would see a partly filled table and
    // not start a second build.
    tableBuilt = true;
    const engine::Transform& root = transform();
    Table& table = flareMeshes();
    table.reserve(static_cast<std::size_t>(root.childCount()));
    MeshData* scratch = MeshData::NewMesh();
    for (int i = 0; i < root.childCount(); ++i) {
        const FlareMeshParameters* parameters =
            root.GetChild(i)->gameObject().GetComponent<FlareMeshParameters>();
        if (parameters == nullptr) {
            engine::Log::WarningOnce(engine::LogChannel::Render,
                                     "FlareGenerator: the child \"" + root.GetChild(i)->gameObject().name() +
                                         "\" holds no flare mesh record; skipped");
            continue;
        }
        const Settings& s = parameters->settings;
        BuildFlareMesh(*scratch, s);
        Entry entry;
        entry.helper = std::make_unique<MeshHelper>();
        entry.helper->SetFrom(scratch, kUploadFlags);
        entry.helper->customStoredValue_HalfStreakAngle = HalfAngleOf(s);
        entry.mesh = engine::Handle<engine::Mesh>::From(entry.helper->Mesh());
        // The key is the record's refName, not the child's object name. Replacing an entry also
        // destroys the earlier entry's helper.
        table[s.refName] = std::move(entry);
    }
    scratch->Recycle();
}

float FlareGenerator::HalfAngleOf(const Settings& s) {
    // k counts the copies themselves (three copies: 60), not the copies plus the original.
    const int k = s.cloneCount >= 1 ? s.cloneCount : s.streakCount;
    if (k <= 0) return 0.0f;  // no streaks and no copies: no angle between them
    // Eight streaks without copies give 360 / 8 * 0.5 = 22.5, the turn that puts a second set of
    // streaks midway between the first.
    return 360.0f / static_cast<float>(k) * 0.5f;
}

void FlareGenerator::BuildFlareMesh(MeshData& data, const Settings& s) {
    switch (s.meshType) {
        case MeshType::Ring:
            genRing(data, s);
            break;
        case MeshType::Circle:
        case MeshType::Anamorphic:
            genCircle(data, s);
            break;
        // Every type not named above is built as a star.
        default:
            genStar(data, s);
            break;
    }
    // Squeezed before copying, so each copy is the same squeezed shape turned round. Squeezing
    // afterwards would flatten a copy at 90 degrees along its other axis and pull the copies'
    // centres off their circle.
    for (Vector3& p : data.verts) p = Vector3(p.x * s.squeeze.x, p.y * s.squeeze.y, 0.0f);
    if (s.cloneCount >= 1) AddCopies(data, s);
    // Applied after the copies, so cloneDistance is scaled too: a globalScale of 2 at the default
    // factor 0.3 gives 0.6. A later change of DebugGlobalScale affects only meshes built after it.
    const float scale = s.globalScale * DebugGlobalScale;
    for (Vector3& p : data.verts) {
        p = p * scale;
        if (s.angleOffset != 0.0f) {
            p = TurnCcw(p, s.angleOffset);
            p.z = 0.0f;
        }
    }
    // The buffer is reused, so an edge list cached for the previous shape must not survive into
    // this one.
    data.cachedEdgeList.reset();
    FitBounds(data);
}

// One shared centre plus four vertices and four triangles per streak: 6 streaks take 25 vertices
// and 72 indices. With no streaks only the centre remains, and the divisions by n are not reached.
void FlareGenerator::genStar(MeshData& data, const Settings& s) {
    const int n = s.streakCount;
    SizeBuffers(data, 4 * n + 1, 12 * n);
    Put(data, 0, Vector3::zero(), s.brightestUVScale);
    for (int k = 0; k < n; ++k)
        createStreak(data, s, static_cast<float>(k) * 360.0f / static_cast<float>(n), k);
}

void FlareGenerator::createStreak(MeshData& data, const Settings& s, float angle, int k) {
    // Half the step between streaks. With 6 streaks h is 30, so the right shoulder of streak 0 and
    // the left shoulder of streak 1 both lie at 30 degrees: neighbours touch without sharing
    // vertices.
    const float h = 180.0f / static_cast<float>(s.streakCount);
    const int b = 1 + 4 * k;
    const float r = engine::Random::Range(s.randomGenerator1.x, s.randomGenerator1.y);
    const Vector3 tip = Dir(angle) * (s.streakLength * r);
    Put(data, b, Dir(angle + h) * s.midLength, 0.0f);
    // On the line from centre to tip, clamped so that it cannot leave it: 0.25 of a tip at
    // distance 8 lies at 2.
    Put(data, b + 1, tip * engine::Mathf::Clamp01(s.midPointLocationLerpInStreak), s.middleUVScale);
    Put(data, b + 2, Dir(angle - h) * s.midLength, 0.0f);
    Put(data, b + 3, tip, 0.0f);
    const int at = 12 * k;
    // Two triangles join the centre to the shoulders and two join the shoulders to the tip; all
    // four meet at the middle point b + 1. They run clockwise seen with +y up, as in the other
    // builders.
    Tri(data, at, 0, b + 1, b);
    Tri(data, at + 3, 0, b + 2, b + 1);
    Tri(data, at + 6, b + 2, b + 3, b + 1);
    Tri(data, at + 9, b + 1, b + 3, b);
}

void FlareGenerator::genRing(MeshData& data, const Settings& s) {
    const int n = s.streakCount;
    SizeBuffers(data, 3 * n, 12 * n);
    for (int k = 0; k < n; ++k)
        createRingSeg(data, s, static_cast<float>(k) * 360.0f / static_cast<float>(n), k);
    // The last segment joins the first.
    for (int k = 0; k < n; ++k) {
        const int b = 3 * k;
        int next = b + 3;
        // With 8 segments the last has b = 21, and next = 24 wraps to 0.
        if (next >= 3 * n) next -= 3 * n;
        const int at = 12 * k;
        // Two triangles fill the band from the outer edge to the middle line, two the band from
        // there to the inner edge.
        Tri(data, at, next, next + 1, b);
        Tri(data, at + 3, b, next + 1, b + 1);
        Tri(data, at + 6, b + 1, next + 1, b + 2);
        Tri(data, at + 9, b + 2, next + 1, next + 2);
    }
}

void FlareGenerator::createRingSeg(MeshData& data, const Settings& s, float angle, int k) {
    const int b = 3 * k;
    const Vector3 outer = Dir(angle) * s.effectMinMaxValues.y;
    const Vector3 inner = Dir(angle) * s.effectMinMaxValues.x;
    Put(data, b, outer, 0.0f);
    // The fraction runs from the inner edge outwards: radii 2 and 4 with 0.25 put the middle line
    // at 2.5. Both edges have v 0, so the profile is crossed once on each side of this line.
    Put(data, b + 1, inner + (outer - inner) * engine::Mathf::Clamp01(s.midPointLocationLerpInStreak),
        s.brightestUVScale);
    Put(data, b + 2, inner, 0.0f);
}

void FlareGenerator::genCircle(MeshData& data, const Settings& s) {
    const int n = s.streakCount;
    // The centre, then a middle and a rim vertex per segment; three triangles each.
    SizeBuffers(data, 2 * n + 1, 9 * n);
    Put(data, 0, Vector3::zero(), s.brightestUVScale);
    for (int k = 0; k < n; ++k)
        createCircleSeg(data, s, static_cast<float>(k) * 360.0f / static_cast<float>(n), k);
}

void FlareGenerator::createCircleSeg(MeshData& data, const Settings& s, float angle, int k) {
    const int n = s.streakCount;
    const int b = 1 + 2 * k;
    // Only the y of the range counts for a disc; x is not read.
    const Vector3 outer = Dir(angle) * s.effectMinMaxValues.y;
    Put(data, b, outer * engine::Mathf::Clamp01(s.midPointLocationLerpInStreak), s.middleUVScale);
    Put(data, b + 1, outer, 0.0f);
    int next = b + 2;
    // The test is > and not >=, because index 0 is the centre and the segments' vertices run from
    // 1 to 2n. With 8 segments the last has b = 15, and next = 17 wraps to 1.
    if (next > 2 * n) next -= 2 * n;
    const int at = 9 * k;
    Tri(data, at, 0, b, next);
    Tri(data, at + 3, next, b, next + 1);
    Tri(data, at + 6, next + 1, b, b + 1);
}

void FlareGenerator::genCircle2(MeshData& data, const Settings& s) {
    const int n = s.streakCount;
    SizeBuffers(data, 2 * n + 1, 9 * n);
    Put(data, 0, Vector3::zero(), s.brightestUVScale);
    for (int k = 0; k < n; ++k) {
        createCircleSeg(data, s, static_cast<float>(k) * 360.0f / static_cast<float>(n), k);
        // Moving the vertices after the segment is built is enough, since neighbours refer to them
        // by index and do not rewrite them. An outer radius of 2 and a streakLength of 1.5 give
        // rim radii 2, 3, 2, 3. With an odd count, the last and first segments are both short.
        if (k % 2 == 1) {
            const std::size_t b = static_cast<std::size_t>(1 + 2 * k);
            data.verts[b] = data.verts[b] * s.streakLength;
            data.verts[b + 1] = data.verts[b + 1] * s.streakLength;
        }
    }
}

void FlareGenerator::genAna(MeshData& data, const Settings& s) {
    SizeBuffers(data, 11, 36);
    const float L = s.streakLength;
    const float x0 = s.effectMinMaxValues.x;
    const float x1 = s.effectMinMaxValues.y;
    Put(data, 0, Vector3::zero(), s.brightestUVScale);
    // The upper half: left waist, left shoulder, tip, right shoulder, and an inner point at height
    // L. A streakLength of 3 puts the tips at y = 6 and -6.
    const Vector3 half[5] = {
        {-x0, 0.0f, 0.0f}, {-x1, L, 0.0f}, {0.0f, 2.0f * L, 0.0f}, {x1, L, 0.0f}, {0.0f, L, 0.0f}};
    for (int i = 0; i < 5; ++i) {
        const float v = i == 4 ? s.middleUVScale : 0.0f;
        Put(data, 1 + i, half[i], v);
        // Negating both coordinates is a half turn, not a mirror image, so the lower half keeps
        // the same winding.
        Put(data, 6 + i, half[i] * -1.0f, v);
    }
    for (int h = 0; h < 2; ++h) {
        const int q = 6 + 5 * h;
        // The waist vertex where the other half begins: 6 for the upper half, and 11 - 10 = 1 for
        // the lower, which closes the outline.
        const int w = q < 11 ? q : q - 10;
        const int at = 18 * h;
        Tri(data, at, 0, q - 5, q - 4);
        Tri(data, at + 3, q - 4, q - 1, 0);
        Tri(data, at + 6, 0, q - 1, q - 2);
        Tri(data, at + 9, 0, q - 2, w);
        Tri(data, at + 12, q - 4, q - 3, q - 1);
        Tri(data, at + 15, q - 1, q - 3, q - 2);
    }
}

}  // namespace Helixor::Flares
