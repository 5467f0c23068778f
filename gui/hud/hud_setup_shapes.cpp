/*
 * Picks the set-up component by class name, trying the two marker kinds first, and returns the one
 * it added.
 */
#include "gui/hud/hud_setup_shapes.h"

namespace Helixor {

ShapeSetupBase& AddHUDShapeSetup(engine::GameObject& object, std::string_view className) {
    if (className == HUDSetup_Generic::kClassName) return object.AddComponent<HUDSetup_Generic>();
    if (className == HUDSetup_Reticule::kClassName) return object.AddComponent<HUDSetup_Reticule>();
    return AddShapeSetup(object, className);
}

}  // namespace Helixor
