/*
 * Finds which graphics of one canvas lie under a pointer. Raycast first narrows the canvas's
 * registered graphics with cheap checks and a rectangle test, then asks each remaining graphic
 * itself, and finally turns the survivors into results from the highest depth down. The priority
 * methods let the event system order this canvas against other raycasters. A helper at the end
 * runs the full raycast for a plain screen position.
 */
#include "engine/ui/events/graphic_raycaster.h"

#include <algorithm>
#include <utility>

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_registry.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {
namespace {

// A hit and its drawing order, read once.
std::vector<std::pair<int, Graphic*>>& HitScratch() {
    // One list serves every canvas and keeps its capacity; its contents hold only until the next
    // Raycast clears it.
    static auto* list = new std::vector<std::pair<int, Graphic*>>();
    return *list;
}

}  // namespace

Canvas* GraphicRaycaster::canvas() const { return gameObject().GetComponent<Canvas>(); }

Camera* GraphicRaycaster::eventCamera() const {
    Canvas* own = canvas();
    return own != nullptr ? own->renderCamera() : nullptr;
}

int GraphicRaycaster::sortOrderPriority() const {
    Canvas* own = canvas();
    // The root canvas decides, so a nested canvas ranks with its root. Other render modes fall
    // back to INT_MIN and lose to an overlay at this step.
    if (own != nullptr && own->rootCanvas()->renderMode == RenderMode::ScreenSpaceOverlay)
        return own->rootCanvas()->sortingOrder;
    return BaseRaycaster::sortOrderPriority();
}

int GraphicRaycaster::renderOrderPriority() const { return sortOrderPriority(); }

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Canvas* own = canvas();
    if (own == nullptr || !own->isActiveAndEnabled()) return;
    const std::vector<Graphic*>& candidates = GraphicRegistry::GetGraphicsForCanvas(*own);
    if (candidates.empty()) return;
    const Camera* camera = eventCamera();
    const Vector2 point = eventData.position;
    if (camera != nullptr) {
        const Vector3 viewport = camera->ScreenToViewportPoint(Vector3(point.x, point.y, 0.0f));
        // A pointer outside the camera's view hits nothing; the edges 0 and 1 still count as
        // inside.
        if (viewport.x < 0.0f || viewport.x > 1.0f || viewport.y < 0.0f || viewport.y > 1.0f) return;
    }

    const Ray ray = RectTransformUtility::ScreenPointToRay(camera, point);
    auto& hits = HitScratch();
    hits.clear();
    for (Graphic* graphic : candidates) {
        const int depth = graphic->depth();
        if (depth == -1 || !graphic->raycastTarget() || graphic->culled()) continue;
        Vector2 local;
        if (!RectTransformUtility::RayToLocalPointInRectangle(graphic->rectTransform(), ray, local) ||
            !graphic->rectTransform().rect().Contains(local))
            continue;
        // Measures the graphic's own position, not the point under the pointer, against the far
        // plane.
        if (camera != nullptr &&
            camera->WorldToScreenPoint(graphic->rectTransform().position()).z > camera->farClipPlane)
            continue;
        if (graphic->Raycast(point, camera)) hits.emplace_back(depth, graphic);
    }
    // Sorted before results are made, so that index follows drawing order too. Graphics of equal
    // depth come in no fixed order.
    std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.first > b.first; });

    const int sortingOrder = own->rootCanvas()->sortingOrder;
    for (const auto& [depth, graphic] : hits) {
        const Transform& placed = graphic->transform();
        const Vector3 graphicForward = placed.forward();
        if (ignoreReversedGraphics) {
            const Vector3 viewForward =
                camera != nullptr ? camera->transform().forward() : Vector3(0.0f, 0.0f, 1.0f);
            // Zero is dropped as well, so an edge-on graphic is ignored. Without a camera the view
            // runs along +z: a graphic turned to face (0, 0, -1) gives -1 and is skipped.
            if (Vector3::Dot(viewForward, graphicForward) <= 0.0f) continue;
        }
        float distance = 0.0f;
        if (camera != nullptr && own->rootCanvas()->renderMode != RenderMode::ScreenSpaceOverlay) {
            const float along = Vector3::Dot(graphicForward, ray.direction);
            // A ray parallel to the graphic's plane never meets it, and the division below would
            // be by zero.
            if (along == 0.0f) continue;
            // Distance along the ray to the graphic's plane: with forward and direction both (0,
            // 0, 1), the origin at z = -10 and the graphic at z = 0, this is 10 / 1 = 10. A
            // negative value means the plane lies behind the origin.
            distance = Vector3::Dot(graphicForward, placed.position() - ray.origin) / along;
            if (distance < 0.0f) continue;
        }
        RaycastResult& result = results.emplace_back();
        result.gameObject = HandleOf(graphic->gameObject());
        result.module = HandleOf(static_cast<BaseRaycaster*>(this));
        result.distance = distance;
        result.screenPosition = point;
        // Counts across the whole shared list: after three hits from earlier raycasters, the first
        // one here gets 3.
        result.index = static_cast<float>(results.size() - 1);
        result.depth = depth;
        result.sortingLayer = 0;
        result.sortingOrder = sortingOrder;
        result.worldPosition = ray.GetPoint(distance);
        result.worldNormal = -graphicForward;
    }
}

int TopmostRaycastTargetLayerAt(const Vector2& screenPixel) {
    // The query and the list are reused between calls. The query has no event system, so
    // raycasters see only a position and default pointer values.
    static auto* query = new PointerEventData();
    static auto* results = new std::vector<RaycastResult>();
    query->position = screenPixel;
    results->clear();
    EventSystem::RaycastAllRaycasters(*query, *results);
    int layer = -1;
    for (const RaycastResult& hit : *results) {
        // Results are already sorted best first, so the first live object gives the answer; with
        // none, -1 is returned.
        if (GameObject* object = hit.gameObject.Get()) {
            layer = object->layer;
            break;
        }
    }
    // Nothing of a query is kept for the next one.
    results->clear();
    return layer;
}

}  // namespace engine
