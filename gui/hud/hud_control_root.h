#pragma once
// HUDControlRoot: marks the object every marker of the 3D marker HUD hangs under. When it is created it
// hands its transform to the marker HUD, which builds its pools there. It belongs under the view camera:
// the camera it hangs under places the markers, and its local z is the HUD layer's distance from that
// camera (its scale sets the markers' size). HUDManager has no behaviour. Main thread only.
#include <memory>

#include "core/plain_behavior.h"

namespace Helixor {

class HUDControlRoot final : public QORCore::PlainBehavior {
public:
    void Awake() override;
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
};

class HUDManager final : public QORCore::PlainBehavior {
public:
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
};

}  // namespace Helixor
