#pragma once
// A component that finds what a pointer is over. Every enabled raycaster takes part in the event
// system's raycasts; RaycasterManager keeps the list, in the order they were enabled.
#include <climits>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/events/event_data.h"

namespace engine {

class Camera;

class BaseRaycaster : public Component {
public:
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
    // The camera whose screen the raycaster works in; null for an overlay.
    virtual Camera* eventCamera() const = 0;
    // Raycasters of overlays order their hits before the depth of their camera does.
    virtual int sortOrderPriority() const { return INT_MIN; }
    virtual int renderOrderPriority() const { return INT_MIN; }

    void OnEnable() override;
    void OnDisable() override;
};

class RaycasterManager {
public:
    static const std::vector<BaseRaycaster*>& GetRaycasters();

private:
    friend class BaseRaycaster;
    static std::vector<BaseRaycaster*>& List();
};

}  // namespace engine
