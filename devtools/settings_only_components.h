/*
 * Declares component types whose only method is Clone, so a scene can hold them and copy them
 * while nothing here reads their fields. Those without fields come from one macro; the three that
 * carry fields are written out by hand, as the macro leaves no room for members.
 */
#pragma once
// Developer components that carry settings and nothing else: placed in scenes for the editor's sake,
// they do nothing at start, per frame or on events.
#include <vector>

#include "core/lumo_behavior.h"
#include "engine/math/vector2.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "maths/culling/culling_frustum.h"

namespace QORxDebugging {

// Clone is repeated in each class because *this has the static type of the class it is written in;
// one override inherited from a shared base would hand CloneAs the base type. The macro is
// undefined after its last use, so the name does not reach files that include this header.
#define HELIXOR_SETTINGS_ONLY(Name, Base)                                                            \
    class Name : public Base {                                                                       \
    public:                                                                                          \
        std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); } \
    };

HELIXOR_SETTINGS_ONLY(FPSRootMenu, engine::Component)
HELIXOR_SETTINGS_ONLY(GUI_ShowCurrentRaycastAreas, QORCore::LumoBehavior)
HELIXOR_SETTINGS_ONLY(debug_FastGammaHack, engine::Component)
HELIXOR_SETTINGS_ONLY(debug_gizmoUpdateMover, engine::Component)
HELIXOR_SETTINGS_ONLY(debug_gizmoUpdatePingpong, engine::Component)
HELIXOR_SETTINGS_ONLY(debug_gizmoUpdateRoller, engine::Component)
HELIXOR_SETTINGS_ONLY(debugPauseState, engine::Component)

#undef HELIXOR_SETTINGS_ONLY

class UIFrameTimerGizmo : public engine::Component {
public:
    engine::Handle<engine::RectTransform> rt;
    engine::Handle<engine::Image> image;
    engine::Handle<engine::Text> text;
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
};

class DeviceInfoPrinter : public engine::Component {
public:
    engine::Handle<engine::RectTransform> textLineTemplate;
    engine::Handle<engine::Image> fingerImage;
    std::vector<engine::Handle<engine::Text>> dpiTextSizeLabels;
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
};

class debug_cullertypes : public engine::Component {
public:
    engine::Handle<engine::Transform> targetPos;
    engine::Vector2 verticalRange{-20.0f, 45.0f};
    float spreadAngle = 45.0f;
    // Held by value, so this header needs the full definition from culling_frustum.h; a forward
    // declaration would not do.
    QORMaths::CullingCylinder culCyl;
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
};

}  // namespace QORxDebugging
