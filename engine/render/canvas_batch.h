#pragma once
// An ordered list of (mesh, material, matrix) draws that the cameras treat as one transparent unit:
// the batch sorts among the other draws by its queue, then its sorting order, then its position, and
// its own entries are drawn in the order they were added (neighbours that draw alike in one call, and
// entries that cannot change a pixel not at all: canvas_draw_runs.h). A UI canvas fills one per frame (Clear,
// then Add); the lists keep their capacity, so refilling a batch of the same size allocates nothing.
//
// An entry may name the texture its material's "_MainTex" samples for that draw only, so graphics
// that share one material can show different textures. Drawables (3D mesh renderers) attached with
// AddDrawable are drawn after the entries, over a depth buffer cleared inside the camera's viewport
// first; while attached they are not drawn on their own. Clear detaches them again.
//
// The batch draws while enabled, for cameras whose culling mask holds its layer. Destroyed meshes,
// materials and textures in the list are skipped. Main thread only.
#include <vector>

#include "engine/math/matrix4x4.h"
#include "engine/math/vector3.h"
#include "engine/render/canvas_draw_runs.h"
#include "engine/render/gl_material.h"
#include "engine/render/gl_mesh.h"
#include "engine/render/render_scene.h"
#include "engine/render/render_state.h"
#include "engine/render/texture.h"

namespace engine {

struct CanvasBatchEntry {
    Handle<GLMesh> mesh;
    int subMesh = 0;
    Handle<GLMaterial> material;
    Matrix4x4 objectToWorld;
    // Sampled as "_MainTex" in place of the material's own, when set.
    Handle<Texture> mainTexture;
};

class CanvasBatch final : public Drawable {
public:
    using Entry = CanvasBatchEntry;

    CanvasBatch() = default;
    CanvasBatch(const CanvasBatch&) = delete;
    CanvasBatch& operator=(const CanvasBatch&) = delete;
    ~CanvasBatch() override;

    void SetEnabled(bool enabled);
    bool enabled() const { return enabled_; }
    void Reserve(std::size_t entries) { entries_.reserve(entries); }
    // Empties the entries and detaches every drawable.
    void Clear();
    // Meshes and materials the renderer did not make are skipped (logged once).
    void Add(Mesh* mesh, Material* material, const Matrix4x4& objectToWorld, int subMesh = 0,
             Texture* mainTexture = nullptr);
    const std::vector<Entry>& entries() const { return entries_; }
    // Draws the drawable inside this batch, after the entries; a drawable attached to another batch
    // moves here.
    void AddDrawable(Drawable& drawable);
    void RemoveDrawable(Drawable& drawable);
    const std::vector<Drawable*>& drawables() const { return drawables_; }
    // The entries as the renderer draws them (canvas_draw_runs.h): brought up to date, then read.
    const std::vector<CanvasDrawRuns::Draw>& PrepareDraws() const {
        runs_.Update(entries_);
        return runs_.draws();
    }
    const CanvasDrawRuns& drawRuns() const { return runs_; }

    int layer = 5;  // "UI"
    int queue = RenderQueue::Transparent;
    int sortingOrder = 0;
    // Where the batch sorts among other transparent draws.
    Vector3 sortPosition;

    void Collect(const CameraView& view, std::vector<DrawItem>& out) override;
    int drawLayer() const override { return layer; }

private:
    std::vector<Entry> entries_;
    std::vector<Drawable*> drawables_;
    // Drawing keeps the merged buffers here, so they live as long as the batch.
    mutable CanvasDrawRuns runs_;
    bool enabled_ = false;
    bool reportedForeign_ = false;
};

}  // namespace engine
