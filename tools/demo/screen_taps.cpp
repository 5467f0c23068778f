#include "tools/demo/screen_taps.h"

#include <array>

#include "engine/math/vector3.h"
#include "engine/platform/screen.h"
#include "engine/platform/scripted_input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace helixor_demo {

namespace {

engine::GameObject* FindUnder(engine::GameObject& root, std::string_view name) {
    if (root.name() == name) return &root;
    for (int i = 0; i < root.transform().childCount(); ++i)
        if (engine::GameObject* found = FindUnder(root.transform().GetChild(i)->gameObject(), name))
            return found;
    return nullptr;
}

// "Screen/Name": Name under the active object Screen; else the active object of that name.
engine::GameObject* FindByPath(std::string_view path) {
    const std::size_t slash = path.find('/');
    if (slash == std::string_view::npos) return engine::World::Instance().Find(path);
    engine::GameObject* root = engine::World::Instance().Find(path.substr(0, slash));
    if (root == nullptr) return nullptr;
    engine::GameObject* found = FindUnder(*root, path.substr(slash + 1));
    return found != nullptr && found->activeInHierarchy() ? found : nullptr;
}

}  // namespace

std::optional<engine::Vector2> ScreenTaps::CentreOf(std::string_view objectName) {
    engine::GameObject* object = FindByPath(objectName);
    if (object == nullptr) return std::nullopt;
    auto* rect = dynamic_cast<engine::RectTransform*>(&object->transform());
    auto* canvas = object->GetComponentInParent<engine::Canvas>();
    if (rect == nullptr || canvas == nullptr) return std::nullopt;
    engine::Canvas* root = canvas->rootCanvas();
    // The camera the canvas is drawn through; none for an overlay canvas, laid out in screen pixels.
    const engine::Camera* camera = (root != nullptr ? root : canvas)->renderCamera();
    std::array<engine::Vector3, 4> corners;
    rect->GetWorldCorners(corners);
    const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    return engine::RectTransformUtility::WorldToScreenPoint(camera, centre);
}

bool ScreenTaps::IsOnScreen(std::string_view objectName) {
    const std::optional<engine::Vector2> centre = CentreOf(objectName);
    return centre && centre->x >= 0.0f && centre->y >= 0.0f &&
           centre->x < static_cast<float>(engine::Screen::width()) &&
           centre->y < static_cast<float>(engine::Screen::height());
}

bool ScreenTaps::Press(std::string_view objectName, int fingerId) {
    if (!IsOnScreen(objectName)) return false;
    pressedAt_ = *CentreOf(objectName);
    engine::ScriptedInput::FingerDown(fingerId, pressedAt_);
    return true;
}

void ScreenTaps::Release(int fingerId) { engine::ScriptedInput::FingerUp(fingerId, pressedAt_); }

}  // namespace helixor_demo
