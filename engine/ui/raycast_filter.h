#pragma once
// A component that decides whether a screen point over a graphic counts as a hit. The raycaster asks
// every enabled filter on the hit graphic's object and on each of its ancestors; one refusal hides the
// graphic from that point.
#include "engine/math/vector2.h"

namespace engine {

class Camera;

class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) = 0;
};

}  // namespace engine
