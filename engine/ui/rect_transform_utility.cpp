/*
 * Carries points between the screen and the planes of UI rectangles. A screen point becomes a ray,
 * RayHitsPlane meets the ray with the rectangle's plane, and the hit is taken into local space
 * where the caller wants it. Pixel adjustment goes out to the screen, rounds, and returns along
 * that same path, so both directions must use the same camera. No state is kept between calls.
 */
#include "engine/ui/rect_transform_utility.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

Ray RectTransformUtility::ScreenPointToRay(const Camera* camera, const Vector2& screenPoint) {
    if (camera != nullptr) return camera->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0.0f));
    // Far enough in front of anything drawn over the screen.
    return Ray(Vector3(screenPoint.x, screenPoint.y, -100.0f), Vector3(0.0f, 0.0f, 1.0f));
}

namespace {
// Solves for the distance along the ray: an unrotated rectangle at z = 0 and a ray from z = -100
// along +z give facing -1 and distance -100 / -1 = 100. The normal's sign cancels out, so either
// side can be hit. The plane has no edges here; RectangleContainsScreenPoint tests the bounds.
bool RayHitsPlane(const RectTransform& rect, const Ray& ray, Vector3& world) {
    world = Vector3();
    const Vector3 normal = rect.rotation() * Vector3(0.0f, 0.0f, -1.0f);
    const float facing = Vector3::Dot(ray.direction, normal);
    if (std::fabs(facing) < 1e-6f) return false;
    const float distance = Vector3::Dot(rect.position() - ray.origin, normal) / facing;
    // Written as a negation so that a NaN distance is refused too.
    if (!(distance >= 0.0f)) return false;
    world = ray.GetPoint(distance);
    return true;
}
}  // namespace

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                              const Vector2& screenPoint,
                                                              const Camera* camera, Vector3& world) {
    return RayHitsPlane(rect, ScreenPointToRay(camera, screenPoint), world);
}

bool RectTransformUtility::RayToLocalPointInRectangle(const RectTransform& rect, const Ray& ray,
                                                      Vector2& local) {
    local = Vector2();
    Vector3 world;
    if (!RayHitsPlane(rect, ray, world)) return false;
    // The hit lies on the plane through the pivot, so local z is zero but for rounding and can be
    // dropped.
    const Vector3 inRect = rect.InverseTransformPoint(world);
    local = Vector2(inRect.x, inRect.y);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                              const Vector2& screenPoint,
                                                              const Camera* camera, Vector2& local) {
    return RayToLocalPointInRectangle(rect, ScreenPointToRay(camera, screenPoint), local);
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    return rect.rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& world) {
    if (camera == nullptr) return Vector2(world.x, world.y);
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return Vector2(screen.x, screen.y);
}

Vector2 RectTransformUtility::PixelAdjustPoint(const Vector2& point, const Transform& element,
                                               const Canvas& canvas) {
    const Camera* camera = canvas.renderCamera();
    const Vector3 world = element.TransformPoint(Vector3(point.x, point.y, 0.0f));
    const Vector2 screen = WorldToScreenPoint(camera, world);
    const Vector2 snapped(std::round(screen.x), std::round(screen.y));
    const auto* rect = dynamic_cast<const RectTransform*>(&element);
    // The way back needs a rectangle's plane, so a plain Transform gets its point back unchanged.
    if (rect == nullptr) return point;
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(*rect, snapped, camera, local)) return point;
    return local;
}

// Snaps two opposite corners separately. Without camera, rotation or scaling, a rectangle at x =
// 0.3 reaching from -50 to 50 covers -49.7 to 50.3 on screen, rounds to -50 and 50, and comes back
// as -50.3 to 49.7.
Rect RectTransformUtility::PixelAdjustRect(const RectTransform& rect, const Canvas& canvas) {
    const Rect r = rect.rect();
    const Vector2 low = PixelAdjustPoint(r.min(), rect, canvas);
    const Vector2 high = PixelAdjustPoint(r.max(), rect, canvas);
    return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

}  // namespace engine
