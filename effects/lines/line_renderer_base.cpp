/*
 * Holds the mesh and material work shared by the line renderers. initMesh lazily creates the
 * buffers, the material and the renderable, in that order because the renderable is set up with
 * the material and takes its first bounds from the buffers. buildDirectionStrip then turns a point
 * list into vertices and uploads them to the renderable's mesh. cleanup drops the renderable, and
 * the next initMesh can make it again.
 */
#include "effects/lines/line_renderer_base.h"

#include <algorithm>
#include <string>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "mesh/mesh_data.h"
#include "render/lumo_material.h"
#include "render/lumo_material_setups.h"

namespace Helixor {

using engine::Vector3;
using QORRendering::LumoMaterial;

// Defined here because the unique_ptr members need the complete MeshData and LumoMaterial types,
// which the header just declares.
LineRendererBase::~LineRendererBase() = default;

void LineRendererBase::initMesh() {
    if (!data) {
        data = std::make_unique<QORMesh::MeshData>();
        const int quads = std::max(maxQuadCount, 0);
        // Six indices and four vertices per quad: the default of 50 quads gives 300 and 200. A
        // negative count is treated as 0.
        data->SetIndicesCount(quads * 6);
        data->SetVertexCount(quads * 4);
        data->UV1_Count(2, quads * 4);
    }
    if (!lumoMaterial) {
        if (lineMaterial == nullptr)
            engine::Log::WarningOnce(
                engine::LogChannel::Render,
                "line renderer \"" + gameObject().name() + "\": no line material; it draws nothing");
        lumoMaterial = QORRendering::LumoMaterialSetups::CreateFromEngineMaterial(lineMaterial);
        lumoMaterial->autoUpdateFlags(0, QORRendering::AutoUpdateFlags::All);
    }
    if (!umesh) {
        umesh = std::make_unique<QORMesh::EngineMesh>();
        umesh->Init(&engine::Renderable::Of(gameObject()), lumoMaterial.get(),
                    QORMesh::EngineMesh::RenderType::Static);
        if (engine::Mesh* mesh = umesh->UsedMesh()) {
            mesh->SetBounds(data->bounds);
            if (const char* prefix = meshNamePrefix()) mesh->SetName(prefix + gameObject().name());
        }
    }
    // Runs on every update, so a material object replaced from outside reaches the renderable. The
    // pointer is borrowed; lumoMaterial keeps the ownership.
    umesh->SetLumoMaterial(lumoMaterial.get(), QORMesh::EngineMesh::RenderType::Static);
    if (!umesh->ClonedMaterials().empty()) {
        umesh->TrySetValue(LumoMaterial::Property_LaserTexture, lookupTexture());
        umesh->TrySetValue(LumoMaterial::Property_LaserTexture2, static_cast<engine::Texture*>(nullptr));
    }
}

bool LineRendererBase::enoughPoints(std::size_t count) const {
    if (count >= 2) return true;
    engine::Log::WarningOnce(engine::LogChannel::Render,
                             "a line renderer was given fewer than two points; it keeps its last mesh");
    return false;
}

engine::Mesh* LineRendererBase::DrawnMesh() const {
    return umesh && umesh->meshHolder() != nullptr ? umesh->meshHolder()->sharedMesh() : nullptr;
}

void LineRendererBase::updateBounding() {
    if (data) data->bounds = engine::Bounds(Vector3::zero(), Vector3(1000.0f, 1000.0f, 1000.0f));
}

// Leaves data and lumoMaterial in place. A second call finds no renderable and does nothing.
void LineRendererBase::cleanup() {
    if (umesh) umesh->Clean();
    umesh.reset();
}

void LineRendererBase::buildDirectionStrip(const std::vector<Vector3>& points) {
    _indices.clear();
    _positions.clear();
    _uv0.clear();
    _uv1.clear();
    _uv2.clear();
    const int n = static_cast<int>(points.size());
    const auto at = [&](int i) { return points[static_cast<std::size_t>(i)]; };
    // The first segment has no predecessor, so its own direction stands in and its start gets a
    // straight joint.
    Vector3 prev = (at(1) - at(0)).normalized();
    for (int i = 0; i + 1 < n; ++i) {
        const Vector3 a = at(i);
        const Vector3 b = at(i + 1);
        const Vector3 cur = (b - a).normalized();
        // The last segment likewise uses its own direction at its end. For (0,0,0), (1,0,0),
        // (1,1,0), segment 0 gets prev (1,0,0) and next (0,1,0); segment 1 gets prev (1,0,0) and
        // next (0,1,0), its own.
        const Vector3 next = i + 1 < n - 1 ? (at(std::min(i + 2, n - 1)) - b).normalized() : cur;
        const int base = static_cast<int>(_positions.size());
        const Vector3 positions[6] = {a, a, b, b, b, a};
        const Vector3 uv0[6] = {{1, 1, 0}, {1, 0, laserWidth},  {1, 0, laserWidth},
                                {1, 1, 0}, {1, 0, -laserWidth}, {1, 0, -laserWidth}};
        const Vector3 joints[6] = {prev, prev, next, next, next, prev};
        for (int v = 0; v < 6; ++v) {
            _positions.push_back(positions[v]);
            _uv0.push_back(uv0[v]);
            _uv1.push_back(cur);
            _uv2.push_back(joints[v]);
        }
        // Indices are relative to the segment's first vertex: three points give two segments with
        // bases 0 and 6, 12 vertices and 24 indices.
        for (int t : {0, 1, 2, 2, 3, 0, 4, 5, 0, 0, 3, 4}) _indices.push_back(base + t);
        prev = cur;
    }
    engine::Mesh* mesh = umesh ? umesh->UsedMesh() : nullptr;
    if (mesh == nullptr) return;
    // The old triangles go first, since their indices could point past the end of a shorter vertex
    // list.
    mesh->ClearTriangles();
    mesh->SetVertices(_positions);
    mesh->SetNormals({});
    mesh->SetColors({});
    mesh->SetUVs(0, std::span<const Vector3>(_uv0));
    mesh->SetUVs(1, std::span<const Vector3>(_uv1));
    mesh->SetUVs(2, std::span<const Vector3>(_uv2));
    mesh->SetTriangles(_indices, 0);
}

}  // namespace Helixor
