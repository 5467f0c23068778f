#pragma once
// The promotion video's screen, built in code: its canvas (sort order 20), the GUI_AdsPlayer component
// with its video player, one page with a black backdrop, the promoted game's name, the video's image,
// the countdown badge, the exit button ("Button_Exit", shown once the countdown is over), the install
// button ("Button_Install") and the panel "adsplayer" (switching at once, so its exit leaves no switch
// running for the run it starts). The clip is the generated test card. It starts hidden.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Helixor {

engine::GameObject& BuildAdsPlayerScreen(engine::Transform& parent);

}  // namespace Helixor
