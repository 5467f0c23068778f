#pragma once
// The screens that lie over or under the others, built in code, each on its own screen-space canvas:
// the coin strip under the menus (sort order 10), the popup overlay over the screens (25) and the
// black-out over everything (50). None registers a panel: the black-out is shown by its callers, the
// underlay follows the shown panel's flags, and the popup overlay opens its popups itself.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Helixor {

// A full-screen black image that takes every touch while it is in place (GUI_BlackOut).
engine::GameObject& BuildBlackOutScreen(engine::Transform& parent);
// The wallet at the top of the screen: a coin and the balance (GUI_Underlay).
engine::GameObject& BuildUnderlayScreen(engine::Transform& parent);
// The popup overlay's screen (GUI_Overlay), without popups yet.
engine::GameObject& BuildPopupOverlayScreen(engine::Transform& parent);

}  // namespace Helixor
