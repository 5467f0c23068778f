#pragma once
// Scripted taps on the screens' buttons, for the demo and the program's end-to-end tests: a button is
// found by its object's name ("Button_Back"), or by a screen's object and a name under it
// ("Screen_config/Button_Back", for names that several screens hold), and tapped at the centre of its
// rectangle as the screen shows it, through the ordinary input road (scripted SDL events). The button and
// its centre are found as the developer scenes' walks find theirs (devtools/walk_queries.h). Main thread
// only.
#include <optional>
#include <string_view>

#include "engine/math/vector2.h"

namespace helixor_demo {

class ScreenTaps {
public:
    // The centre of the named active object's rectangle in screen pixels (from the bottom left), or
    // nothing when no such object is active or it is not a rectangle under a canvas.
    static std::optional<engine::Vector2> CentreOf(std::string_view objectName);
    // Whether the named object is active and its centre lies on the screen.
    static bool IsOnScreen(std::string_view objectName);
    // Puts a finger down on the named object's centre; false (and nothing pressed) when it is not there.
    static bool Press(std::string_view objectName, int fingerId);
    // Lifts the finger where it was put down.
    static void Release(int fingerId);

private:
    static inline engine::Vector2 pressedAt_{0.0f, 0.0f};
};

}  // namespace helixor_demo
