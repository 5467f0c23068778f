#pragma once
// Raycast filters placed on a UI object: UIIgnoreGUIRaycast makes the graphics on and below it
// unhittable; CircleRayCastFilter accepts every point.
#include "engine/scene/component.h"
#include "engine/ui/raycast_filter.h"

namespace QORUI {

class UIIgnoreGUIRaycast : public engine::Component, public engine::ICanvasRaycastFilter {
public:
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
    bool IsRaycastLocationValid(const engine::Vector2&, const engine::Camera*) override { return false; }
};

class CircleRayCastFilter : public engine::Component, public engine::ICanvasRaycastFilter {
public:
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
    bool IsRaycastLocationValid(const engine::Vector2&, const engine::Camera*) override { return true; }
};

}  // namespace QORUI
