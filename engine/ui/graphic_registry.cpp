/*
 * Keeps no state of its own: registering and unregistering edit the raycast list inside the
 * canvas. Only registering looks at the raycast-target flag, so a graphic whose flag was just
 * cleared can still be removed.
 */
#include "engine/ui/graphic_registry.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {

void GraphicRegistry::RegisterGraphicForCanvas(Canvas* canvas, Graphic& graphic) {
    if (canvas == nullptr || !graphic.raycastTarget()) return;
    std::vector<Graphic*>& list = canvas->raycastGraphics_;
    // The search keeps a graphic from being listed twice.
    if (std::find(list.begin(), list.end(), &graphic) == list.end()) list.push_back(&graphic);
}

void GraphicRegistry::UnregisterGraphicForCanvas(Canvas* canvas, Graphic& graphic) {
    if (canvas == nullptr) return;
    std::vector<Graphic*>& list = canvas->raycastGraphics_;
    auto it = std::find(list.begin(), list.end(), &graphic);
    if (it != list.end()) list.erase(it);
}

const std::vector<Graphic*>& GraphicRegistry::GetGraphicsForCanvas(const Canvas& canvas) {
    return canvas.raycastGraphics_;
}

}  // namespace engine
