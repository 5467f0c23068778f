#pragma once
// The shape set-up kinds of the marker shapes ("Helixor/HUDSetups"): both mesh their shape as authored
// (the base's steps). HUDSetup_Reticule names the crosshair's parts in its set-up data: the group
// ("reticuleGroup"), the ring ("reticuleRing") and the square that drills the centre ("drillerSquare").
// Main thread only.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/game_object.h"
#include "render/shape_setups.h"

namespace Helixor {

class HUDSetup_Generic : public ShapeSetupBase {
public:
    static constexpr std::string_view kClassName = "HUDSetup_Generic";
    const char* ClassName() const override { return kClassName.data(); }
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
};

class HUDSetup_Reticule : public ShapeSetupBase {
public:
    static constexpr std::string_view kClassName = "HUDSetup_Reticule";
    const char* ClassName() const override { return kClassName.data(); }
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

    // The parts the set-up data names; none when the shape lacks one.
    QORMaths::QORShape::ShapeRawGroup* reticuleGroup() const { return group("reticuleGroup"); }
    QORMaths::QORShape::ShapeRaw* reticuleRing() const { return raw("reticuleRing"); }
    QORMaths::QORShape::ShapeRaw* drillerSquare() const { return raw("drillerSquare"); }

    // Rebuilds every shape raw of the shape; the value is not used.
    void SetupReticule(int /*value*/) { cleanAndCreateAll_SLOW_GC(); }
    // Whether the list holds at least one object.
    static bool Create(const std::vector<engine::Handle<engine::GameObject>>& objects) {
        return !objects.empty();
    }
};

// A set-up of the class the shape file asks for: the two marker kinds by name, any other through the
// mesh set-ups' own table (which logs a class it does not know and builds the shape as authored).
ShapeSetupBase& AddHUDShapeSetup(engine::GameObject& object, std::string_view className);

}  // namespace Helixor
