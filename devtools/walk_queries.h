#pragma once
// WalkQueries: what a scripted walk through the game's screens asks of the running game before each
// step: where a button named "Screen/Name" stands on the window, the running GameManager, whether a
// panel is shown with no switch playing, whether the craft flies, whether the main menu is up and
// ready for a tap. The developer scenes' walks and the demo's taps find their buttons through it.
// Main thread only.
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/vector2.h"

namespace engine {
class GameObject;
}
namespace Helixor {
class GameManager;
}

namespace QORxDebugging::WalkQueries {

// "Screen/Name": the object Name under the active object Screen, if it is active; "Name": the active
// object of that name. Nothing when there is none.
engine::GameObject* FindByPath(std::string_view path);
// The centre of that object's rectangle in window pixels (from the bottom left), wherever it lies,
// even off the window; nothing when the object is not found or is not a rectangle under a canvas.
std::optional<engine::Vector2> RectCentreOf(std::string_view path);
// The same centre, only while it lies on the window: where a finger can press the button.
std::optional<engine::Vector2> CentreOf(std::string_view path);

// The game's running GameManager, or none before the game's chain has made it.
Helixor::GameManager* Game();
// The panel is the one shown, and no panel switch is playing.
bool Settled(const std::string& panel);
// The craft is alive and the run's logic is running.
bool Flying();
// The main menu is the logic and the panel shown, settled, with its rush button on the window.
bool MenuShown();

}  // namespace QORxDebugging::WalkQueries
