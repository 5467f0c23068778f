#pragma once
// The popup overlay's screen, built in code on its own canvas (sort order 25, over the screens): a
// backdrop that dims the screen under it and takes its taps, the popup's frame with its title and text,
// the buttons "Button_Cancel", "Button_Maybe" and "Button_OK" in a row (shown by the popup's code), the
// watch-video button "Button_WatchAd" under them, and the list of dailies (one DailyBonusFiller tile,
// inactive). No panel: GUI_Overlay shows and hides itself; it starts hidden.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Helixor {

engine::GameObject& BuildPopupOverlayScreen(engine::Transform& parent);

}  // namespace Helixor
