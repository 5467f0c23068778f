#pragma once
// The in-play HUD's layout, built in code: one screen-space canvas (sort order 30, over the screens and
// the popup overlay, under the black-out) holding the HUD screen, its page, the score area with its two
// gain movers, the tunnel meter, the three star slots, the rush and shield buttons with their timer
// sliders, the exit button, the two steering hints and the full-screen steering area, and the panel
// "gamehud" (which leaves the game clock running while the HUD shows).
//
// Object names the drivers and tests look for: the buttons "Button_Rush", "Button_Shield_Rush",
// "Button_Shield_Stars" and "Button_ExitGame" (layer "UI"), the steering area "TouchArea" (layer 14,
// "MI_Multitouch_0_Render", so two fingers steer at once). Main thread only.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Helixor {

// Builds the HUD under `parent`, registers "gamehud" and leaves the screen hidden; returns its root.
engine::GameObject& BuildGameHUDScreen(engine::Transform& parent);

}  // namespace Helixor
