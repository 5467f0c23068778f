/*
 * Answers questions about the running game by looking everything up afresh at each call; nothing
 * is cached, so an answer holds only for the moment it is asked. The path lookup feeds the
 * rectangle's centre, which feeds the on-window test, which in turn is the last condition of
 * MenuShown. A missing object comes back as null, nullopt or false without a log line, so a walk
 * can simply ask again in the next frame.
 */
#include "devtools/walk_queries.h"

#include <array>

#include "engine/math/vector3.h"
#include "engine/platform/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "game/game_manager.h"
#include "game/game_manager_behavior.h"
#include "game/logic/logic.h"
#include "game/player/player.h"
#include "gui/panels/panel_manager.h"
#include "gui/screens/layout_parts.h"

namespace QORxDebugging::WalkQueries {

using QORCore::Panels::PanelManager;

engine::GameObject* FindByPath(std::string_view path) {
    const std::size_t slash = path.find('/');
    // World::Find finds active objects only.
    engine::GameObject* root = engine::World::Instance().Find(path.substr(0, slash));
    // Without a slash, substr(0, npos) was the whole path, so the root is already the answer.
    if (root == nullptr || slash == std::string_view::npos) return root;
    engine::GameObject* found = Helixor::ScreenParts::FindUnder(*root, std::string(path.substr(slash + 1)));
    // The root is active, but the object found or a parent in between may be switched off, hence
    // the check over the whole hierarchy.
    return found != nullptr && found->activeInHierarchy() ? found : nullptr;
}

std::optional<engine::Vector2> RectCentreOf(std::string_view path) {
    const engine::GameObject* object = FindByPath(path);
    if (object == nullptr) return std::nullopt;
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&object->transform());
    const auto* canvas = object->GetComponentInParent<engine::Canvas>();
    if (rect == nullptr || canvas == nullptr) return std::nullopt;
    // The camera the canvas is drawn through; none for an overlay canvas, laid out in window pixels.
    const engine::Canvas* top = canvas->rootCanvas();
    std::array<engine::Vector3, 4> corners;
    rect->GetWorldCorners(corners);
    // Corners 0 and 2 are diagonal opposites, so their mean is the centre even when the rectangle
    // is rotated: (100, 50) and (300, 90) give (200, 70). If there is no root canvas, the nearest
    // one supplies the camera.
    return engine::RectTransformUtility::WorldToScreenPoint((top != nullptr ? top : canvas)->renderCamera(),
                                                            (corners[0] + corners[2]) * 0.5f);
}

std::optional<engine::Vector2> CentreOf(std::string_view path) {
    const std::optional<engine::Vector2> centre = RectCentreOf(path);
    // The window is half open: at a width of 1920, x = 1919.5 counts as on it and 1920 does not.
    if (!centre || centre->x < 0.0f || centre->y < 0.0f ||
        centre->x >= static_cast<float>(engine::Screen::width()) ||
        centre->y >= static_cast<float>(engine::Screen::height()))
        return std::nullopt;
    return centre;
}

Helixor::GameManager* Game() {
    auto* behaviour = engine::FindObjectOfType<Helixor::GameManagerBehavior>();
    return behaviour != nullptr ? behaviour->manager() : nullptr;
}

bool Settled(const std::string& panel) {
    return PanelManager::IsShowingPanel(panel) && !PanelManager::IsTransitioning();
}

bool Flying() {
    const Helixor::Player* craft = Helixor::Player::instance();
    // The null test comes first, so before a craft exists the answer is plainly false.
    return craft != nullptr && craft->IsPlayerAliveAndActive() && Helixor::Logic::isGameLogicRunningNow();
}

bool MenuShown() {
    // The optional from CentreOf counts as true when it holds a position, so a button off the
    // window keeps this false.
    return Helixor::Logic::CurrentName() == Helixor::Logic::LogicName_Mainmenu &&
           Settled(PanelManager::common_MainMenu) && CentreOf("Screen_MainMenu/Button_StartGame_Rush");
}

}  // namespace QORxDebugging::WalkQueries
