#pragma once
// The score screen's scene, built in code: a screen-space canvas (sort order 20) with its raycaster,
// the GUI_Score screen, its root page with the two result pages (the endless level's score page, a
// stage's stars page), the buttons "Button_Retry", "Button_Next", "Button_Map", "Button_Exit" and
// "Button_Ad" bound to the screen's handlers, and the panel component that registers "score".
//
// Every element that fades is a fade animator over a GraphicsFade (layout_parts.h): the plain plates and
// labels of the element take the animator's power as their opacity. Labels use the game font (the toolkit's
// default font of new labels). Positions are in GUI units: portrait, 1080 high, centred.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Helixor {

// Builds the score screen under `parent` (inactive while it is set up, then activated: the panel
// registers "score") and returns the screen's root object (the canvas).
engine::GameObject& BuildScoreScreen(engine::Transform& parent);

}  // namespace Helixor
