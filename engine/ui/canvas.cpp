/*
 * Keeps a list of the enabled canvases and runs two steps over it each update: one positions and
 * sizes the root canvases, the other rebuilds their draw batches. Enabling a canvas hands both
 * steps to CanvasUpdateRegistry. For each root the batch step runs Walk and then FillBatch, which
 * share drawOrder_ and a scratch list of 3D drawables common to all canvases, so the two must run
 * back to back. Root lookups are cached per frame and dropped whenever a canvas is enabled or
 * disabled.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/component_kinds.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Allocated once and never freed, so a canvas destroyed during program exit can still take itself
// off the list.
std::vector<Canvas*>& Canvases() {
    static auto* list = new std::vector<Canvas*>();
    return *list;
}

// The walk's stack: a transform and the canvas its subtree belongs to.
std::vector<std::pair<Transform*, Canvas*>>& WalkStack() {
    static auto* stack = new std::vector<std::pair<Transform*, Canvas*>>();
    return *stack;
}

// Holds the drawables of the latest walk only; the next root's walk clears it.
std::vector<Drawable*>& MeshScratch() {
    static auto* list = new std::vector<Drawable*>();
    return *list;
}

int UiLayer() {
    static const int layer = Layers::NameToLayer("UI");
    return layer;
}

// Sets a value only when it changed, so an unmoved canvas does not mark its tree stale each frame.
void PlaceTransform(Transform& t, const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    if (!(t.position() == position)) t.SetPosition(position);
    if (!(t.rotation() == rotation)) t.SetRotation(rotation);
    if (!(t.localScale() == scale)) t.SetLocalScale(scale);
}

}  // namespace

// Copies settings only. The cached root, the batch and the graphic lists start empty, because the
// attached graphics point back to the source canvas, not to the copy.
Canvas::Canvas(const Canvas& other)
    : Component(other),
      renderMode(other.renderMode),
      planeDistance(other.planeDistance),
      pixelPerfect(other.pixelPerfect),
      referencePixelsPerUnit(other.referencePixelsPerUnit),
      sortingOrder(other.sortingOrder),
      scaleFactorWorld(other.scaleFactorWorld),
      worldCamera_(other.worldCamera_) {}

Canvas::~Canvas() {
    DetachAll();
    auto& list = Canvases();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

const std::vector<Canvas*>& Canvas::allCanvases() { return Canvases(); }

void Canvas::SetWorldCamera(Camera* camera) { worldCamera_ = HandleOf(camera); }

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

bool Canvas::isRootCanvas() const { return rootCanvas() == this; }

// Searches again when the frame number changes or ForgetRoots has cleared the pointer, so enabling
// a canvas mid-frame takes effect at once.
Canvas* Canvas::rootCanvas() const {
    const std::int64_t frame = Time::frameCount();
    if (root_ == nullptr || rootFrame_ != frame) {
        root_ = FindRoot();
        rootFrame_ = frame;
    }
    return root_;
}

// Climbs to the very top instead of stopping at the first hit, so the last enabled canvas found
// wins. A disabled canvas on the way is passed over and does not cut the chain.
Canvas* Canvas::FindRoot() const {
    const Canvas* root = this;
    for (Transform* t = transform().parent(); t != nullptr; t = t->parent()) {
        Canvas* above = t->gameObject().GetComponent<Canvas>();
        if (above != nullptr && above->isActiveAndEnabled()) root = above;
    }
    return const_cast<Canvas*>(root);
}

Camera* Canvas::renderCamera() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    return root->worldCamera_.Get();
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    return root->renderMode == RenderMode::WorldSpace ? root->scaleFactorWorld : root->scaleFactor_;
}

// Example: a 1280x720 pixel rectangle gives a scale factor of 720 / 1080 = 0.667 and a size of
// 1920x1080 units. Setters are called only on a difference, as in PlaceTransform.
void Canvas::PlaceOnCamera() {
    RectTransform* rect = rectTransform();
    if (rect == nullptr || renderMode == RenderMode::WorldSpace) return;
    Camera* camera = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera_.Get() : nullptr;
    Rect pixels;
    if (camera != nullptr) {
        pixels = camera->pixelRect();
    } else {
        pixels = Rect(0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    }
    // A zero-height rectangle counts as one pixel high here, which keeps the scale factor above
    // zero for the divisions below.
    const float height = pixels.height > 0.0f ? pixels.height : 1.0f;
    scaleFactor_ = height / kReferenceHeight;
    const Vector2 size(pixels.width / scaleFactor_, pixels.height / scaleFactor_);
    if (!(rect->sizeDelta() == size)) rect->SetSizeDelta(size);
    if (!(rect->pivot() == Vector2(0.5f, 0.5f))) rect->SetPivot(Vector2(0.5f, 0.5f));
    if (camera != nullptr) {
        const Transform& eye = camera->transform();
        // orthographicSize is half the view's height: a size of 5 shows 10 world units, so one
        // canvas unit becomes 10 / 1080 = 0.00926 world units.
        const float worldHeight = camera->orthographic ? 2.0f * camera->orthographicSize
                                                       : 2.0f * camera->HalfHeightAtDistance(planeDistance);
        const float unit = worldHeight / kReferenceHeight;
        PlaceTransform(*rect, eye.position() + eye.forward() * planeDistance, eye.rotation(),
                       Vector3(unit, unit, unit));
    } else {
        // Over the screen: one canvas unit is scaleFactor pixels, the centre in the middle.
        PlaceTransform(*rect, Vector3(pixels.x + pixels.width * 0.5f, pixels.y + pixels.height * 0.5f, 0.0f),
                       Quaternion::identity(), Vector3(scaleFactor_, scaleFactor_, scaleFactor_));
    }
}

void Canvas::PlaceAllRootCanvases() {
    for (Canvas* canvas : Canvases()) {
        if (canvas->isActiveAndEnabled() && canvas->isRootCanvas()) canvas->PlaceOnCamera();
    }
}

void Canvas::RefillAllBatches() {
    // Indexed: a walk may attach graphics, which never adds canvases, but stay safe.
    for (std::size_t i = 0; i < Canvases().size(); ++i) {
        Canvas* canvas = Canvases()[i];
        if (!canvas->isActiveAndEnabled()) continue;
        if (canvas->isRootCanvas()) {
            canvas->Walk();
            canvas->FillBatch();
        } else if (canvas->batch_.enabled()) {
            // A canvas that now has an enabled canvas above it is drawn by that root, so its old
            // batch must go or its graphics would be drawn twice. Once disabled, the batch is not
            // cleared again on later frames.
            canvas->batch_.Clear();
            canvas->batch_.SetEnabled(false);
        }
    }
}

void Canvas::Walk() {
    ++walkStamp_;
    drawOrder_.clear();
    auto& meshes = MeshScratch();
    meshes.clear();
    auto& stack = WalkStack();
    stack.clear();
    stack.emplace_back(&transform(), this);
    const int ownLayer = gameObject().layer;
    while (!stack.empty()) {
        // Copied out, not referenced, since the pop destroys the stack entry.
        auto [node, current] = stack.back();
        stack.pop_back();
        GameObject& object = node->gameObject();
        // Skipping here also skips the whole subtree, as its children are never pushed.
        if (!object.activeInHierarchy()) continue;
        if (node != &transform()) {
            // The object's first canvas, as GetComponent would find it.
            for (const auto& component : object.components()) {
                if (component->destroyed()) continue;
                if (Canvas* here = ComponentKinds::AsCanvas(*component)) {
                    if (here->isActiveAndEnabled()) current = here;
                    // Stops at the first canvas even when it is disabled; the graphics then stay
                    // with the canvas inherited from above.
                    break;
                }
            }
        }
        for (const auto& component : object.components()) {
            if (component->destroyed() || !component->isActiveAndEnabled()) continue;
            if (auto* graphic = ComponentKinds::AsGraphic(*component)) {
                if (graphic->canvas() != current) graphic->AttachToCanvas(current);
                // The number is the graphic's index in drawOrder_, so it has to be set before the
                // push.
                graphic->SetDrawOrder(static_cast<int>(drawOrder_.size()), walkStamp_);
                drawOrder_.push_back(graphic);
            } else if (auto* drawable = ComponentKinds::AsDrawable(*component)) {
                if (object.layer == UiLayer() || object.layer == ownLayer) meshes.push_back(drawable);
            }
        }
        const auto& children = node->children();
        // Pushed in reverse so the first child is popped first: for children A and B, B goes on
        // before A, and A's whole subtree is visited before B.
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.emplace_back(*it, current);
    }
}

void Canvas::FillBatch() {
    batch_.Clear();
    batch_.layer = gameObject().layer;
    batch_.sortingOrder = sortingOrder;
    batch_.sortPosition = transform().position();
    for (Graphic* graphic : drawOrder_) {
        // A culled graphic keeps its place in drawOrder_ and is only left out of the batch.
        if (graphic->culled()) continue;
        GLMesh* mesh = graphic->mesh().Get();
        if (mesh == nullptr || mesh->vertexCount() == 0) continue;
        batch_.Add(mesh, graphic->materialForRendering(), graphic->transform().localToWorldMatrix(), 0,
                   graphic->mainTexture());
    }
    // Added after every graphic, whatever their place in the hierarchy.
    for (Drawable* drawable : MeshScratch()) batch_.AddDrawable(*drawable);
    if (!batch_.enabled()) batch_.SetEnabled(true);
}

void Canvas::ForgetRoots() {
    for (Canvas* canvas : Canvases()) canvas->root_ = nullptr;
}

void Canvas::OnEnable() {
    ForgetRoots();
    // ForgetRoots reaches only listed canvases, and this one may not be on the list yet.
    root_ = nullptr;
    auto& list = Canvases();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
    // Every canvas passes the same two functions, so repeating this is harmless, and AttachToWorld
    // returns early while its hook is in place.
    CanvasUpdateRegistry::SetCanvasSteps(&PlaceAllRootCanvases, &RefillAllBatches);
    CanvasUpdateRegistry::AttachToWorld();
}

void Canvas::OnDisable() {
    auto& list = Canvases();
    // Removed before ForgetRoots, which is why root_ is cleared separately below.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    ForgetRoots();
    root_ = nullptr;
    batch_.Clear();
    batch_.SetEnabled(false);
    DetachAll();
    drawOrder_.clear();
}

void Canvas::AttachGraphic(Graphic& graphic) { attached_.push_back(&graphic); }

void Canvas::DetachGraphic(Graphic& graphic) {
    auto it = std::find(attached_.begin(), attached_.end(), &graphic);
    if (it != attached_.end()) {
        *it = attached_.back();
        attached_.pop_back();
    }
    auto hit = std::find(raycastGraphics_.begin(), raycastGraphics_.end(), &graphic);
    if (hit != raycastGraphics_.end()) raycastGraphics_.erase(hit);
}

void Canvas::DetachAll() {
    while (!attached_.empty()) {
        Graphic* graphic = attached_.back();
        // Taken off the list before the graphic is told, so the loop shrinks the list on each turn
        // and still ends if the call comes back through DetachGraphic.
        attached_.pop_back();
        graphic->ForgetCanvas(*this);
    }
    raycastGraphics_.clear();
}

}  // namespace engine
