#pragma once
// Screen points and UI rectangles. A screen point is in pixels from the bottom-left of the screen; it
// reaches a rectangle along the ray of the camera given (from its near plane through the point), or,
// without a camera, straight along +z from the point itself, as for a canvas drawn over the screen.
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/ray.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;
class Transform;

class RectTransformUtility {
public:
    // The point of the rectangle's plane under the screen point, in the rectangle's local space (the
    // pivot is the origin). False, with local = (0, 0), when the ray runs parallel to the plane or
    // meets it behind its origin.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                   const Camera* camera, Vector2& local);
    // The same point in world space.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                   const Camera* camera, Vector3& world);
    // The same for a ray already made (raycasters test many rectangles against one ray).
    static bool RayToLocalPointInRectangle(const RectTransform& rect, const Ray& ray, Vector2& local);
    // Whether the local point of the screen point lies inside the rectangle (near edges included).
    static bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                             const Camera* camera);
    // The screen point of a world point: through the camera, or its x and y without one.
    static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& world);
    static Ray ScreenPointToRay(const Camera* camera, const Vector2& screenPoint);

    // The point (or rectangle) moved to whole screen pixels as the canvas draws them: a point of
    // `element`'s local space is carried to the screen through the canvas camera, rounded and
    // carried back.
    static Vector2 PixelAdjustPoint(const Vector2& point, const Transform& element, const Canvas& canvas);
    static Rect PixelAdjustRect(const RectTransform& rect, const Canvas& canvas);
};

}  // namespace engine
