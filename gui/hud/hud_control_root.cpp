/*
 * Hands the marker root's transform to HUDController when the object wakes.
 */
#include "gui/hud/hud_control_root.h"

#include "gui/hud/hud_controller.h"

namespace Helixor {

void HUDControlRoot::Awake() {
    PlainBehavior::Awake();
    HUDController::SetNewRootLocation(&transform());
}

}  // namespace Helixor
