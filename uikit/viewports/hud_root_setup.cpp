/*
 * Builds the HUD root with its two canvases and finds or empties them in an instance.
 * RegisterTemplate supplies the builder; after instantiation FindCanvases has to run before
 * ClearCanvases, or the pointers may not be the instance's own.
 */
#include "uikit/viewports/hud_root_setup.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"
#include "engine/scene/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "helpers/engine/extensions_transform.h"

namespace QORUI {

void HUDRoot_Setup::FindCanvases() {
    // Both are reset first, so a missing child leaves null and not an old pointer. Only direct
    // children are looked at.
    canvas_UI = canvas_MI = nullptr;
    engine::Transform& root = transform();
    for (int i = 0; i < root.childCount(); ++i) {
        engine::GameObject& child = root.GetChild(i)->gameObject();
        if (child.name() == "canvas_UI") canvas_UI = child.GetComponent<engine::Canvas>();
        if (child.name() == "canvas_MI") canvas_MI = child.GetComponent<engine::Canvas>();
    }
}

void HUDRoot_Setup::ClearCanvases() {
    for (engine::Canvas* canvas : {canvas_UI, canvas_MI})
        if (canvas != nullptr) QORHelpers::ExtensionsTransform::DestroyChildren(canvas->transform());
}

void HUDRoot_Setup::RegisterTemplate() {
    // A template already registered under this path wins, which also makes repeated calls
    // harmless.
    if (engine::Resources::HasTemplate(kTemplatePath)) return;
    engine::Resources::RegisterTemplate(kTemplatePath, [](engine::GameObject& root) {
        auto& setup = root.AddComponent<HUDRoot_Setup>();
        const auto makeCanvas = [&root](const char* name, const char* layer, int order) {
            auto object = engine::GameObject::CreateWith<engine::RectTransform>(name);
            object->layer = engine::Layers::NameToLayer(layer);
            object->transform().SetParent(&root.transform(), false);
            engine::Canvas& canvas = object->AddComponent<engine::Canvas>();
            canvas.renderMode = engine::RenderMode::ScreenSpaceCamera;
            canvas.sortingOrder = order;
            return &canvas;
        };
        // Both canvases share the UI layer; the sorting order, 0 and 1, sets them apart.
        setup.canvas_UI = makeCanvas("canvas_UI", "UI", 0);
        setup.canvas_MI = makeCanvas("canvas_MI", "UI", 1);
    });
}

}  // namespace QORUI
