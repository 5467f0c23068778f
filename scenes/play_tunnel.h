#pragma once
// PlayTunnel: what the tunnel world asks of the parts around it, answered for the program: the renderer's
// rim groups (none while no mesh backend draws them) and its upload queue, the sky creator's distance,
// brightness and shift. Main thread only.
#include "game/world/tunnel_neighbours.h"

namespace helixor_scenes {

class PlayTunnel : public Helixor::TunnelNeighbours {
public:
    Helixor::RimGroup* GetRimGroup(engine::Transform* root) override;
    void ReleaseRimGroup(Helixor::RimGroup* group) override;
    void DoUploadsNow() override;

    float SkyboxDistance() override;
    void SetSkyboxBrightness(float wantedPower) override;
    void ReAlignSkybox(engine::Vector3 offset) override;

    // Installs the program's one instance as the tunnel's neighbours.
    static void Install();
};

}  // namespace helixor_scenes
