#pragma once
// Which graphics of a canvas the raycaster may hit: each canvas keeps the list of its raycast
// targets, in the order they were registered. Graphics register and unregister themselves (when they
// are enabled or disabled, change canvas, or change their raycast-target flag).
#include <vector>

namespace engine {

class Canvas;
class Graphic;

class GraphicRegistry {
public:
    // Does nothing without a canvas or for a graphic that is not a raycast target.
    static void RegisterGraphicForCanvas(Canvas* canvas, Graphic& graphic);
    static void UnregisterGraphicForCanvas(Canvas* canvas, Graphic& graphic);
    static const std::vector<Graphic*>& GetGraphicsForCanvas(const Canvas& canvas);
};

}  // namespace engine
