#pragma once
// The screens that lie under and over all the others, built in code, each on its own screen-space
// canvas: the coin strip under the menus (sort order 10) and the black-out over everything (50).
// Neither registers a panel: the black-out is shown by its callers, the underlay follows the shown
// panel's flags. (The popup overlay, sort order 25, is built in popup_overlay_layout.h.)
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Helixor {

// A full-screen black image that takes every touch while it is in place (GUI_BlackOut).
engine::GameObject& BuildBlackOutScreen(engine::Transform& parent);
// The wallet at the top of the screen: a coin and the balance (GUI_Underlay).
engine::GameObject& BuildUnderlayScreen(engine::Transform& parent);

}  // namespace Helixor
