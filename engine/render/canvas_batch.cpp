/*
 * Gathers a canvas's draws and hands them to the renderer as a single item, so they keep their own
 * order while the whole sorts against other transparent draws. Add fills the entries, AddDrawable
 * takes over whole drawables, and Collect submits an item that points back to this batch. A
 * drawable's drawnBy_ and the batch's list must change together.
 */
#include "engine/render/canvas_batch.h"

#include <algorithm>

#include "engine/scene/log.h"

namespace engine {

CanvasBatch::~CanvasBatch() { Clear(); }

void CanvasBatch::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (enabled) {
        Register();
    } else {
        Unregister();
    }
}

void CanvasBatch::Clear() {
    entries_.clear();
    for (Drawable* drawable : drawables_) drawable->drawnBy_ = nullptr;
    drawables_.clear();
}

void CanvasBatch::Add(Mesh* mesh, Material* material, const Matrix4x4& objectToWorld, int subMesh,
                      Texture* mainTexture) {
    // The casts also turn null arguments into null, so those take the same skipping path.
    auto* glMesh = dynamic_cast<GLMesh*>(mesh);
    auto* glMaterial = dynamic_cast<GLMaterial*>(material);
    if (glMesh == nullptr || glMaterial == nullptr) {
        if (!reportedForeign_) {
            reportedForeign_ = true;
            Log::Error(LogChannel::Render,
                       "CanvasBatch: skipped an entry without a renderer mesh and material");
        }
        return;
    }
    Entry& entry = entries_.emplace_back();
    entry.mesh = WeakHandleOf(glMesh);
    entry.subMesh = subMesh;
    entry.material = WeakHandleOf(glMaterial);
    entry.objectToWorld = objectToWorld;
    entry.mainTexture = WeakHandleOf(mainTexture);
}

void CanvasBatch::AddDrawable(Drawable& drawable) {
    if (drawable.drawnBy_ == this || &drawable == this) return;
    // Leaving the old batch first keeps a drawable in one list at a time.
    if (drawable.drawnBy_ != nullptr) drawable.drawnBy_->RemoveDrawable(drawable);
    drawable.drawnBy_ = this;
    drawables_.push_back(&drawable);
}

void CanvasBatch::RemoveDrawable(Drawable& drawable) {
    if (drawable.drawnBy_ != this) return;
    drawable.drawnBy_ = nullptr;
    // drawnBy_ naming this batch means the drawable is listed, so the search finds it.
    drawables_.erase(std::find(drawables_.begin(), drawables_.end(), &drawable));
}

void CanvasBatch::Collect(const CameraView& view, std::vector<DrawItem>& out) {
    // The range test comes first because shifting by a negative or too large layer is undefined.
    if (layer < 0 || layer > 31 || (view.cullingMask & (1 << layer)) == 0) return;
    if (entries_.empty() && drawables_.empty()) return;
    DrawItem& item = out.emplace_back();
    item.queue = queue;
    item.sortingOrder = sortingOrder;
    // Distance along the view direction, so sideways offset does not affect sorting.
    item.depth = Vector3::Dot(sortPosition - view.position, view.forward);
    item.submission = submission();
    item.canvas = this;
}

}  // namespace engine
