#pragma once
// An ordered list of (mesh, material, matrix) draws that the cameras treat as one transparent unit:
// the batch sorts among the other draws by its queue and its position, and its own entries are
// drawn in the order they were added. A UI canvas fills one per frame (Clear, then Add); the lists
// keep their capacity, so refilling a batch of the same size allocates nothing.
//
// The batch draws while enabled, for cameras whose culling mask holds its layer. Destroyed meshes
// and materials in the list are skipped. Main thread only.
#include <vector>

#include "engine/math/matrix4x4.h"
#include "engine/math/vector3.h"
#include "engine/render/gl_material.h"
#include "engine/render/gl_mesh.h"
#include "engine/render/render_scene.h"
#include "engine/render/render_state.h"

namespace engine {

class CanvasBatch final : public Drawable {
public:
    struct Entry {
        Handle<GLMesh> mesh;
        int subMesh = 0;
        Handle<GLMaterial> material;
        Matrix4x4 objectToWorld;
    };

    CanvasBatch() = default;
    CanvasBatch(const CanvasBatch&) = delete;
    CanvasBatch& operator=(const CanvasBatch&) = delete;
    ~CanvasBatch() override = default;

    void SetEnabled(bool enabled);
    bool enabled() const { return enabled_; }
    void Reserve(std::size_t entries) { entries_.reserve(entries); }
    void Clear() { entries_.clear(); }
    // Meshes and materials the renderer did not make are skipped (logged once).
    void Add(Mesh* mesh, Material* material, const Matrix4x4& objectToWorld, int subMesh = 0);
    const std::vector<Entry>& entries() const { return entries_; }

    int layer = 5;  // "UI"
    int queue = RenderQueue::Transparent;
    // Where the batch sorts among other transparent draws.
    Vector3 sortPosition;

    void Collect(const CameraView& view, std::vector<DrawItem>& out) override;
    int drawLayer() const override { return layer; }

private:
    std::vector<Entry> entries_;
    bool enabled_ = false;
    bool reportedForeign_ = false;
};

}  // namespace engine
