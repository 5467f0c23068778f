#pragma once
// HUDRoot_Setup: the HUD root's two canvases, the "UI" one for the buttons and labels and the "MI"
// one for the multitouch steering areas. ClearCanvases destroys every child of both (the viewport
// manager rebuilds the HUDs of its views).
#include "core/plain_behavior.h"
#include "engine/scene/handle.h"

namespace engine {
class Canvas;
}

namespace QORCore::Panels {

class HUDRoot_Setup : public PlainBehavior {
public:
    engine::Handle<engine::Canvas> canvas_UI;
    engine::Handle<engine::Canvas> canvas_MI;

    void ClearCanvases();
};

// The framework's frame-rate panel marker; it has no behaviour.
class Panel_FPS : public PlainBehavior {};

}  // namespace QORCore::Panels
