#include "engine/render/render_scene.h"

#include <cmath>

#include "engine/render/canvas_batch.h"

namespace engine {
namespace {
std::uint64_t nextSubmission = 1;
}

std::vector<Drawable*>& RenderScene::List() {
    // Never destroyed: drawables torn down at exit unregister from it. Room for a busy scene from the
    // start, so that showing an object in play never grows it.
    static auto* list = [] {
        auto* made = new std::vector<Drawable*>();
        made->reserve(kReservedDrawables);
        return made;
    }();
    return *list;
}

const std::vector<Drawable*>& RenderScene::drawables() { return List(); }

Drawable::~Drawable() {
    if (drawnBy_ != nullptr) drawnBy_->RemoveDrawable(*this);
    Unregister();
}

void Drawable::Register() {
    if (slot_ >= 0) return;
    std::vector<Drawable*>& list = RenderScene::List();
    submission_ = nextSubmission++;
    slot_ = static_cast<int>(list.size());
    list.push_back(this);
}

void Drawable::Unregister() {
    if (slot_ < 0) return;
    std::vector<Drawable*>& list = RenderScene::List();
    // Swapped out: the order of the list does not matter, the submission index orders the draws.
    Drawable* last = list.back();
    list[static_cast<std::size_t>(slot_)] = last;
    last->slot_ = slot_;
    list.pop_back();
    slot_ = -1;
}

bool BoxInView(const CameraView& view, const Vector3& center, const Vector3& extents, int layer) {
    if (view.layerCullDistances != nullptr && layer >= 0 && layer < 32) {
        const float limit = view.layerCullDistances[layer];
        if (limit > 0.0f) {
            const Vector3 offset = center - view.position;
            const float distance =
                view.layerCullSpherical ? offset.magnitude() : Vector3::Dot(offset, view.forward);
            if (distance > limit) return false;
        }
    }
    for (const Plane& plane : view.planes) {
        const float reach = std::fabs(plane.normal.x) * extents.x + std::fabs(plane.normal.y) * extents.y +
                            std::fabs(plane.normal.z) * extents.z;
        if (Vector3::Dot(plane.normal, center) + plane.distance < -reach) return false;
    }
    return true;
}

}  // namespace engine
