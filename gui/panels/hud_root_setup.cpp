/*
 * Empties the two HUD canvases by destroying their direct children; a canvas that is gone is
 * skipped.
 */
#include "gui/panels/hud_root_setup.h"

#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace QORCore::Panels {

namespace {

void DestroyChildren(engine::Canvas* canvas) {
    if (canvas == nullptr) return;
    engine::Transform& root = canvas->gameObject().transform();
    std::vector<engine::GameObject*> children;
    children.reserve(static_cast<std::size_t>(root.childCount()));
    // Collected first and destroyed afterwards, so the index loop cannot skip a child if
    // destroying one changes the child list.
    for (int i = 0; i < root.childCount(); ++i) children.push_back(&root.GetChild(i)->gameObject());
    for (engine::GameObject* child : children) engine::World::Instance().Destroy(child);
}

}  // namespace

void HUDRoot_Setup::ClearCanvases() {
    DestroyChildren(canvas_UI.Get());
    DestroyChildren(canvas_MI.Get());
}

}  // namespace QORCore::Panels
