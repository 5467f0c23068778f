#pragma once
// Input made by a script (tests, demo and autopilot runs): each call puts one SDL event into the
// shell's queue, so it takes exactly the road a real mouse, finger or key takes, in the next frame's
// input phase. Without a running shell (no SDL event queue) the event is handed at once to Input and
// DesktopTouchRing, as the pump would hand it.
//
// Positions are pixels from the bottom-left corner of the window, like every position the engine
// reports; the calls convert them to SDL's window points (mouse) and window fractions (fingers).
#include <cstdint>

#include "engine/math/vector2.h"

namespace engine {

enum class ScriptedKey { LeftArrow, RightArrow };

class ScriptedInput {
public:
    // Buttons 0 left, 1 right, 2 middle.
    static void MouseButton(int button, bool down, Vector2 pixel);
    static void MouseMove(Vector2 pixel);
    // finger: the script's own number for the finger (any value; one per finger that is down).
    static void FingerDown(std::int64_t finger, Vector2 pixel);
    static void FingerMove(std::int64_t finger, Vector2 pixel);
    static void FingerUp(std::int64_t finger, Vector2 pixel);
    // repeat: the system's auto-repeat of a held key.
    static void Key(ScriptedKey key, bool down, bool repeat = false);
};

}  // namespace engine
