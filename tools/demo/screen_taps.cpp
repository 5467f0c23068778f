/*
 * Turns an object's name into scripted finger events. Press first checks that the object is on
 * screen, then keeps the point it pressed, so that Release lifts there even if the object has
 * since moved or gone.
 */
#include "tools/demo/screen_taps.h"

#include "devtools/walk_queries.h"
#include "engine/platform/scripted_input.h"

namespace helixor_demo {

std::optional<engine::Vector2> ScreenTaps::CentreOf(std::string_view objectName) {
    return QORxDebugging::WalkQueries::RectCentreOf(objectName);
}

bool ScreenTaps::IsOnScreen(std::string_view objectName) {
    return QORxDebugging::WalkQueries::CentreOf(objectName).has_value();
}

bool ScreenTaps::Press(std::string_view objectName, int fingerId) {
    if (!IsOnScreen(objectName)) return false;
    pressedAt_ = *CentreOf(objectName);
    engine::ScriptedInput::FingerDown(fingerId, pressedAt_);
    return true;
}

void ScreenTaps::Release(int fingerId) { engine::ScriptedInput::FingerUp(fingerId, pressedAt_); }

}  // namespace helixor_demo
