#pragma once
// The main menu's screen, built in code: its canvas (sort order 20), the GUI_MainMenu component, one
// page with the start buttons in the middle, the map, shop, gift, achievements, leaderboard and other
// games below them, the settings button with its music, sound and more toggles along the top, and the
// social links along the bottom; and the menu panel that registers "mainmenu" and, when enabled, readies
// every screen built beside it under the same parent. Portrait first (1080 units high, at least 480
// wide); a landscape window shows the same column in the middle.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Helixor {

engine::GameObject& BuildMainMenuScreen(engine::Transform& parent);

}  // namespace Helixor
