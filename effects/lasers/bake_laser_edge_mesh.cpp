/*
 * Bakes a set of edges into one static mesh that is drawn as glowing lines. The Init methods store
 * the look and wrap their source in an Input; recreate checks it, replaces the old mesh, has the
 * geometry built and then sets textures and values on the material clones. Each edge becomes a
 * band with a cap at both ends, whose vertices all lie on the edge's own line and carry direction
 * and side as extra data, so the line width is a material value and can change without a new bake.
 * The build lists are shared by every instance, so only one bake may run at a time.
 */
#include "effects/lasers/bake_laser_edge_mesh.h"

#include <vector>

#include "core/memory/list_pool.h"
#include "engine/math/random.h"
#include "engine/math/vector4.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "game/decoration/texture_generator.h"
#include "mesh/mesh_data.h"
#include "render/lumo_material.h"
#include "render/lumo_material_setups.h"

namespace Helixor {

using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using QORRendering::LumoMaterial;
using QORRendering::LumoMaterialSetups;

namespace {

// The build lists, shared by every instance: held only inside one build (taken from the locked list pools
// at its start, given back at its end), so builds never overlap.
struct BuildLists {
    std::vector<int>* indices = nullptr;
    std::vector<Vector3>* verts = nullptr;
    std::vector<Vector2>* uvs = nullptr;
    std::vector<Vector4>* vecs = nullptr;

    // Sizes the lists for the whole build up front: 10 edges need 360 indices and 120 entries in
    // each of the other three lists.
    void take(int edgeCount) {
        if (indices == nullptr) indices = QORCore::ListPool_SAFE<int>::Get(100);
        if (verts == nullptr) verts = QORCore::ListPool_SAFE<Vector3>::Get(1000);
        if (uvs == nullptr) uvs = QORCore::ListPool_SAFE<Vector2>::Get(1000);
        if (vecs == nullptr) vecs = QORCore::ListPool_SAFE<Vector4>::Get(1000);
        const auto grow = [](auto& list, int needed) {
            QORHelpers::ExtensionsList::EnsureCapacity(list, needed, QORCore::ListPool_SAFE<int>::GrowStep);
            // The lists are pooled and may hold old content; an empty vertex list is also what
            // makes the first edge's base index 0.
            list.clear();
        };
        grow(*indices, Bake_LaserEdgeMesh::IndicesPerEdge * edgeCount);
        grow(*verts, Bake_LaserEdgeMesh::VerticesPerEdge * edgeCount);
        grow(*uvs, Bake_LaserEdgeMesh::VerticesPerEdge * edgeCount);
        grow(*vecs, Bake_LaserEdgeMesh::VerticesPerEdge * edgeCount);
    }
    // The pointers are nulled after the release, so a second call does nothing and the same list
    // is never returned twice.
    void give() {
        if (indices != nullptr) QORCore::ListPool_SAFE<int>::Release(indices);
        if (verts != nullptr) QORCore::ListPool_SAFE<Vector3>::Release(verts);
        if (uvs != nullptr) QORCore::ListPool_SAFE<Vector2>::Release(uvs);
        if (vecs != nullptr) QORCore::ListPool_SAFE<Vector4>::Release(vecs);
        indices = nullptr;
        verts = nullptr;
        uvs = nullptr;
        vecs = nullptr;
    }
};

BuildLists& lists() {
    static BuildLists shared;
    return shared;
}

// Offsets from the edge's base index: the band (its + half, its - half), the p0 cap fanned around vertex 0
// from its - side through the tip to its + side, the p1 cap around vertex 3 the same way.
constexpr int kTriangles[Bake_LaserEdgeMesh::IndicesPerEdge] = {
    0, 1, 2, 2, 3, 0, 0, 4, 5, 0, 3,  4, 0, 7,  8,  8,  1, 0,
    6, 7, 0, 0, 5, 6, 3, 2, 9, 9, 10, 3, 3, 10, 11, 11, 4, 3,
};

// One edge's 12 vertices and 36 indices; the end scales are 1 for every edge.
void fillIn(BuildLists& out, const Vector3& p0, const Vector3& p1, const Vector3& dir, float extra,
            engine::Bounds& bounds) {
    const float s0 = 1.0f;
    const float s1 = 1.0f;
    // Read before any vertex of this edge is added: 0 for the first edge, 12 for the second. The
    // triangle offsets are relative to it.
    const int b = static_cast<int>(out.verts->size());
    // The tips extend the edge outwards at both ends: from x = 0 to x = 2 with an extra length of
    // 0.5, they lie at -0.5 and 2.5.
    const Vector3 tip0 = p0 - dir * (extra * s0);
    const Vector3 tip1 = p1 + dir * (extra * s1);
    const Vector3 positions[Bake_LaserEdgeMesh::VerticesPerEdge] = {p0,   p0,   p1,   p1,   p1,   p0,
                                                                    tip0, tip0, tip0, tip1, tip1, tip1};
    // The side is all that separates vertices sharing a position: 1 and 5 both sit at p0, with +1
    // and -1. A 0 marks the centre line. The order must match the positions above and the triangle
    // table.
    const float sides[Bake_LaserEdgeMesh::VerticesPerEdge] = {0.0f, s0,   s1, 0.0f, -s1,  -s0,
                                                              -s0,  0.0f, s0, s1,   0.0f, -s1};
    for (int v = 0; v < Bake_LaserEdgeMesh::VerticesPerEdge; ++v) {
        out.verts->push_back(positions[v]);
        // The two centre-line vertices at the end points carry the profile's core.
        out.uvs->push_back(Vector2(1.0f, v == 0 || v == 3 ? 1.0f : 0.0f));
        // Direction in x, y, z and side in w, stored per vertex because one mesh holds edges of
        // many directions.
        out.vecs->push_back(Vector4(dir.x, dir.y, dir.z, sides[v]));
    }
    for (int i : kTriangles) out.indices->push_back(b + i);
    // Vertices 6 to 11 are the tips. With an extra length of 0 or more they enclose p0 and p1, so
    // the inner vertices need no test.
    for (int v = 6; v < Bake_LaserEdgeMesh::VerticesPerEdge; ++v) bounds.Encapsulate(positions[v]);
}

}  // namespace

// Copies the settings but not umesh, which has a single owner; the copy has no mesh until one of
// its own Init methods runs.
Bake_LaserEdgeMesh::Bake_LaserEdgeMesh(const Bake_LaserEdgeMesh& other)
    : QORCore::PlainBehavior(other),
      origLumoMat(other.origLumoMat),
      shaderBrightness(other.shaderBrightness),
      shaderPower(other.shaderPower),
      lineExtraLength(other.lineExtraLength),
      shaderLineWidth(other.shaderLineWidth),
      laserType(other.laserType),
      color(other.color),
      bounds_(other.bounds_) {}

std::shared_ptr<engine::Component> Bake_LaserEdgeMesh::Clone() const {
    return std::make_shared<Bake_LaserEdgeMesh>(*this);
}

// Points are read in pairs, (0, 1), (2, 3) and so on, as separate edges and not as a connected
// path. If both spans are filled, the 2D one is used.
QORMesh::EngineMesh* Bake_LaserEdgeMesh::InitFromEdges(std::span<const Vector2> points2D,
                                                       std::span<const Vector3> points3D, float extraLength,
                                                       LightningCurve curve, ColorSet colorSet, float power,
                                                       LumoMaterial* material) {
    laserType = curve;
    color = colorSet;
    shaderPower = power;
    lineExtraLength = extraLength;
    origLumoMat = material;
    Input input;
    input.pairs2D = points2D;
    input.pairs3D = points3D;
    return recreate(input);
}

QORMesh::EngineMesh* Bake_LaserEdgeMesh::InitFromData(QORMesh::MeshData& data, float extraLength,
                                                      LightningCurve curve, ColorSet colorSet, float power,
                                                      LumoMaterial* material) {
    laserType = curve;
    color = colorSet;
    shaderPower = power;
    lineExtraLength = extraLength;
    origLumoMat = material;
    Input input;
    // Borrowed for the duration of the call; the data stays with the caller.
    input.mesh = &data;
    return recreate(input);
}

void Bake_LaserEdgeMesh::InitNow(const engine::Mesh* mesh, float extraLength, LightningCurve curve,
                                 ColorSet colorSet, LumoMaterial* material) {
    laserType = curve;
    color = colorSet;
    // This variant takes no power, so any value from an earlier bake or Setup is put back to 1.
    shaderPower = 1.0f;
    lineExtraLength = extraLength;
    origLumoMat = material;
    QORMesh::MeshData* data = QORMesh::MeshData::NewMesh(mesh);
    Input input;
    input.mesh = data;
    recreate(input);
    // Only after recreate has returned, since the input points into this temporary data while the
    // edges are read.
    data->Recycle();
}

// The returned mesh is owned by this component and stays valid until the next successful check
// here or a Clean, so callers must not delete it or keep it across a bake.
QORMesh::EngineMesh* Bake_LaserEdgeMesh::recreate(const Input& input) {
    // The first filled source decides: a single 2D point counts as empty even if the 3D span holds
    // edges.
    const bool empty = !input.pairs2D.empty()   ? input.pairs2D.size() < 2
                       : !input.pairs3D.empty() ? input.pairs3D.size() < 2
                                                : input.mesh == nullptr || input.mesh->VertexCount() == 0;
    if (empty) {
        // Checked before anything changes: the previous mesh (if any) stays as it was.
        engine::Log::Error(
            engine::LogChannel::Render,
            "Bake_LaserEdgeMesh on \"" + gameObject().name() +
                "\": no edges to bake (no point pair, or a mesh without vertices); no laser mesh");
        return nullptr;
    }
    clean();
    // A missing or unusable material is replaced by the shared edge-laser one, and the replacement
    // is remembered in origLumoMat.
    if (!LumoMaterialSetups::IsValid(origLumoMat))
        origLumoMat = LumoMaterialSetups::GetMaterialRef(QORRendering::LumoMaterialType::EdgeLaser);
    umesh = std::make_unique<QORMesh::EngineMesh>();
    umesh->Init(&engine::Renderable::Of(gameObject()), origLumoMat, QORMesh::EngineMesh::RenderType::Static);
    if (!buildGeometry(input)) {
        // Drops the half-made mesh, so umesh is either complete or null.
        clean();
        return nullptr;
    }
    if (!umesh->ClonedMaterials().empty()) {
        using QORRendering::TextureGenerator;
        umesh->TrySetValue(LumoMaterial::Property_LaserTexture,
                           TextureGenerator::GetTextureByColor4Type(color, laserType).texture.Get());
        // Drawn anew at each bake, so two bakes of the same edges can differ in their second
        // texture.
        const auto second = static_cast<ColorSet>(engine::Random::Range(0, 12));
        umesh->TrySetValue(
            LumoMaterial::Property_LaserTexture2,
            TextureGenerator::GetTextureByColor4Type(second, LightningCurve::Laser3).texture.Get());
        updateValues();
    }
    return umesh.get();
}

bool Bake_LaserEdgeMesh::buildGeometry(const Input& input) {
    engine::Mesh* mesh = umesh->UsedMesh();
    // Leaves before the lists are taken, so there is nothing to give back.
    if (mesh == nullptr) return false;
    BuildLists& out = lists();
    const float extra = lineExtraLength;
    if (!input.pairs2D.empty() || !input.pairs3D.empty()) {
        const bool flat = !input.pairs2D.empty();
        // Integer division drops an unpaired last point: 5 points give 2 edges.
        const int edgeCount = static_cast<int>((flat ? input.pairs2D.size() : input.pairs3D.size()) / 2);
        const auto point = [&](std::size_t i) {
            return flat ? Vector3(input.pairs2D[i].x, input.pairs2D[i].y, 0.0f) : input.pairs3D[i];
        };
        out.take(edgeCount);
        // Starts at a real point with no size; starting at the origin would stretch the bounds to
        // it for edges that lie far away. The check in recreate guarantees that this point exists.
        bounds_ = engine::Bounds(point(0), Vector3::zero());
        for (int e = 0; e < edgeCount; ++e) {
            const Vector3 p0 = point(static_cast<std::size_t>(2 * e));
            const Vector3 p1 = point(static_cast<std::size_t>(2 * e + 1));
            fillIn(out, p0, p1, (p1 - p0).normalized(), extra, bounds_);
        }
    } else {
        QORMesh::MeshData& data = *input.mesh;
        const std::vector<QORMesh::MeshData::EdgeInfo>& edges = data.CreateUniqueEdgesList();
        out.take(static_cast<int>(edges.size()));
        // front() is valid because recreate turned away a mesh without vertices.
        bounds_ = engine::Bounds(data.verts.front(), Vector3::zero());
        for (const QORMesh::MeshData::EdgeInfo& edge : edges) {
            // The direction comes with the edge and is used as it is, so the cap length equals the
            // extra length only when that direction has length 1.
            fillIn(out, data.verts[static_cast<std::size_t>(edge.p0)],
                   data.verts[static_cast<std::size_t>(edge.p1)], edge.dir, extra, bounds_);
        }
    }
    // Old triangles go first, so none of them refers to a vertex that a shorter new list no longer
    // has.
    mesh->ClearTriangles();
    mesh->SetVertices(*out.verts);
    mesh->SetNormals({});
    mesh->SetColors({});
    mesh->SetUVs(0, std::span<const Vector2>(*out.uvs));
    mesh->SetUVs(1, std::span<const Vector4>(*out.vecs));
    mesh->SetTriangles(*out.indices, 0);
    mesh->SetBounds(bounds_);
    mesh->UploadMeshData(true);
    // Only now, as the mesh calls above read straight from these lists.
    out.give();
    return true;
}

// May be called before or after a bake: the values are stored, and recreate applies them to the
// new clones. Width and brightness carry over to later bakes, but each Init method overwrites the
// power.
void Bake_LaserEdgeMesh::Setup(float lineWidth, float brightness, float power) {
    shaderLineWidth = lineWidth;
    shaderBrightness = brightness;
    shaderPower = power;
    updateValues();
}

void Bake_LaserEdgeMesh::updateValues() {
    // Without a mesh or material clones the stored values simply wait for the next bake.
    if (!umesh || umesh->ClonedMaterials().empty()) return;
    umesh->TrySetValue(LumoMaterial::Property_LaserWidthPower, shaderLineWidth);
    umesh->TrySetValue(LumoMaterial::Property_LightingScale, shaderBrightness);
    umesh->TrySetValue(LumoMaterial::Property_EffectPower, shaderPower);
}

void Bake_LaserEdgeMesh::clean() {
    if (umesh) umesh->Clean();
    // Leaves a null pointer, which the other methods test to see whether a mesh exists.
    umesh.reset();
}

// Touches only the materials; umesh itself is kept, unlike in Clean.
void Bake_LaserEdgeMesh::FreeMaterials() {
    if (umesh) umesh->unregMaterials();
}

void Bake_LaserEdgeMesh::Clean() {
    clean();
    // The lists belong to all instances. A finished build has already returned them, so this
    // normally finds them null and does nothing.
    lists().give();
}

}  // namespace Helixor
