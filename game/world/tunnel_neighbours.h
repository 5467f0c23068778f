#pragma once
// TunnelNeighbours: what the tunnel world asks of the parts above it: the renderer's rim-group cache and
// mesh uploads, and the sky (the other parts that follow the floating origin join game/world/
// origin_shift.h themselves). The program installs one object that forwards to the real parts
// (scenes/play_tunnel.h); tests install recorders. Until then each hook reaches a default that does
// nothing, answers none or 0, and in a product run reports, once, that it was reached. Not owned: whoever
// installs it keeps it alive. Main thread.
#include "core/game_hooks.h"
#include "engine/math/vector3.h"

namespace engine {
class Transform;
}

namespace Helixor {

class RimGroup;

class TunnelNeighbours {
public:
    virtual ~TunnelNeighbours() = default;

    // Rim groups: the most recently released group, or a new one under root (last in, first out); none
    // when nobody draws rims.
    virtual RimGroup* GetRimGroup(engine::Transform* /*root*/) {
        QORCore::DefaultReached<"TunnelNeighbours::GetRimGroup">();
        return nullptr;
    }
    // Takes a present group back into the cache.
    virtual void ReleaseRimGroup(RimGroup* /*group*/) {
        QORCore::DefaultReached<"TunnelNeighbours::ReleaseRimGroup">();
    }
    // Uploads every mesh the rim job finished this frame.
    virtual void DoUploadsNow() { QORCore::DefaultReached<"TunnelNeighbours::DoUploadsNow">(); }

    // The sky: its distance (the camera's far plane is this + 80), brightness and scrolling items.
    virtual float SkyboxDistance() {
        QORCore::DefaultReached<"TunnelNeighbours::SkyboxDistance">();
        return 0.0f;
    }
    virtual void SetSkyboxBrightness(float /*wantedPower*/) {
        QORCore::DefaultReached<"TunnelNeighbours::SetSkyboxBrightness">();
    }
    virtual void ReAlignSkybox(engine::Vector3 /*offset*/) {
        QORCore::DefaultReached<"TunnelNeighbours::ReAlignSkybox">();
    }

    // The installed neighbours, or the defaults when none is installed.
    static TunnelNeighbours& Get() { return installed_ != nullptr ? *installed_ : defaults(); }
    // Null puts the defaults back.
    static void Install(TunnelNeighbours* neighbours) { installed_ = neighbours; }

private:
    static TunnelNeighbours& defaults() {
        static TunnelNeighbours none;
        return none;
    }
    static inline TunnelNeighbours* installed_ = nullptr;
};

}  // namespace Helixor
