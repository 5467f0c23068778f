#pragma once
// The raycaster of a canvas: hits the canvas's raycast targets (its graphic registry) whose
// rectangle holds the point, whose raycast filters (on the graphic's object and every ancestor)
// accept it, that are drawn and not culled, face the camera and lie in front of it. Hits come
// topmost first (the drawing order reversed). It sits on the canvas's object and works in the
// canvas camera's screen.
#include <vector>

#include "engine/math/vector2.h"
#include "engine/ui/events/base_raycaster.h"

namespace engine {

class Canvas;
class Graphic;

class GraphicRaycaster : public BaseRaycaster {
public:
    std::shared_ptr<Component> Clone() const override { return CloneAs(*this); }

    // Graphics turned away from the camera are not hit.
    bool ignoreReversedGraphics = true;

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    Camera* eventCamera() const override;
    int sortOrderPriority() const override;
    int renderOrderPriority() const override;
    Canvas* canvas() const;
};

// The engine layer of the topmost raycast target at a screen pixel (pixels from the bottom-left), over
// every enabled graphic raycaster, in the event system's order of hits; -1 when nothing is there.
// No event system is needed. Allocates nothing once its buffers have grown.
int TopmostRaycastTargetLayerAt(const Vector2& screenPixel);

}  // namespace engine
