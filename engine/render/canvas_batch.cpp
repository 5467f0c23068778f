#include "engine/render/canvas_batch.h"

#include "engine/scene/log.h"

namespace engine {

void CanvasBatch::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (enabled) {
        Register();
    } else {
        Unregister();
    }
}

void CanvasBatch::Add(Mesh* mesh, Material* material, const Matrix4x4& objectToWorld, int subMesh) {
    auto* glMesh = dynamic_cast<GLMesh*>(mesh);
    auto* glMaterial = dynamic_cast<GLMaterial*>(material);
    if (glMesh == nullptr || glMaterial == nullptr) {
        if (!reportedForeign_) {
            reportedForeign_ = true;
            Log::Error("CanvasBatch: skipped an entry without a renderer mesh and material");
        }
        return;
    }
    Entry& entry = entries_.emplace_back();
    entry.mesh = WeakHandleOf(glMesh);
    entry.subMesh = subMesh;
    entry.material = WeakHandleOf(glMaterial);
    entry.objectToWorld = objectToWorld;
}

void CanvasBatch::Collect(const CameraView& view, std::vector<DrawItem>& out) {
    if (layer < 0 || layer > 31 || (view.cullingMask & (1 << layer)) == 0 || entries_.empty()) return;
    DrawItem& item = out.emplace_back();
    item.queue = queue;
    item.depth = Vector3::Dot(sortPosition - view.position, view.forward);
    item.submission = submission();
    item.canvas = this;
}

}  // namespace engine
