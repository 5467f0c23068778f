/*
 * Forwards the tunnel's requests to static functions of the renderer and the sky creator, keeping
 * no state of its own.
 */
#include "scenes/play_tunnel.h"

#include "engine/render/mesh_backend.h"
#include "render/render_manager.h"
#include "render/rim_group_transform.h"
#include "render/skybox_creator.h"

namespace helixor_scenes {

using namespace Helixor;

RimGroup* PlayTunnel::GetRimGroup(engine::Transform* root) {
    // Callers must be ready for null, which is the answer as long as no mesh backend is current.
    if (engine::MeshBackend::Current() == nullptr) return nullptr;
    return RimGroupTransform::GetRimGroup(root);
}

void PlayTunnel::ReleaseRimGroup(RimGroup* group) {
    // The cast gives null for a null group or one of another kind, and that null is passed on.
    RimGroupTransform* rims = dynamic_cast<RimGroupTransform*>(group);
    RimGroupTransform::ReleaseRimGroup(rims);
}

void PlayTunnel::DoUploadsNow() { QORRendering::RenderManager::DoUploadsNow(); }

float PlayTunnel::SkyboxDistance() { return SkyboxCreator::SkyboxDistance; }

void PlayTunnel::SetSkyboxBrightness(float wantedPower) { SkyboxCreator::SetSkyboxBrightness(wantedPower); }

void PlayTunnel::ReAlignSkybox(engine::Vector3 offset) { SkyboxCreator::ReAlignSkybox(offset); }

void PlayTunnel::Install() {
    static PlayTunnel neighbours;
    Helixor::TunnelNeighbours::Install(&neighbours);
}

}  // namespace helixor_scenes
