#pragma once
// The HUD canvas root of the player viewports: two canvases, canvas_UI (single-touch interface:
// the viewport panels and their HUDs) and canvas_MI (multi-touch controls). The template
// "Prefabs/GUI/Game_HUDs_Root" builds it when no other template of that path was registered.
#include <memory>

#include "engine/scene/component.h"

namespace engine {
class Canvas;
}

namespace QORUI {

class HUDRoot_Setup : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GUI/Game_HUDs_Root";

    engine::Canvas* canvas_UI = nullptr;
    engine::Canvas* canvas_MI = nullptr;

    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

    // Takes the canvases from the children of those names (a copy of the template points at the
    // template's own canvases until then).
    void FindCanvases();
    // Destroys every child of both canvases.
    void ClearCanvases();

    // Registers the template's builder (once).
    static void RegisterTemplate();
};

}  // namespace QORUI
