/*
 * Passes the tunnel's requests straight on to the renderer, sky, object and effect code that
 * carries them out. The realign calls do no arithmetic of their own: one origin shift must reach
 * them all with the same offset, or the parts move apart.
 */
#include "game/world/tunnel_neighbours.h"

#include "effects/explosions/particle_explosion_handler.h"
#include "effects/volume_lasers/volume_laser.h"
#include "engine/render/mesh_backend.h"
#include "gui/hud/hud_controller.h"
#include "objects/level_object_base.h"
#include "objects/setpieces/projectiles.h"
#include "render/render_manager.h"
#include "render/rim_group_transform.h"
#include "render/skybox_creator.h"

namespace Helixor {

TunnelNeighbours& TunnelNeighbours::Get() {
    // Built on the first call even when another object is installed, and kept until the program
    // ends.
    static TunnelNeighbours none;
    return _installed != nullptr ? *_installed : none;
}

RimGroup* TunnelNeighbours::GetRimGroup(engine::Transform* root) {
    // Without a mesh backend the cache is not touched and the answer is null, so a caller must
    // test the group before using it.
    if (engine::MeshBackend::Current() == nullptr) return nullptr;
    return RimGroupTransform::GetRimGroup(root);
}

void TunnelNeighbours::ReleaseRimGroup(RimGroup* group) {
    // The pointer cast gives null, without throwing, for a null group or one of another class.
    RimGroupTransform* rims = dynamic_cast<RimGroupTransform*>(group);
    RimGroupTransform::ReleaseRimGroup(rims);
}

void TunnelNeighbours::DoUploadsNow() { QORRendering::RenderManager::DoUploadsNow(); }

float TunnelNeighbours::SkyboxDistance() { return SkyboxCreator::SkyboxDistance; }

void TunnelNeighbours::SetSkyboxBrightness(float wantedPower) {
    SkyboxCreator::SetSkyboxBrightness(wantedPower);
}

void TunnelNeighbours::ReAlignSkybox(engine::Vector3 offset) { SkyboxCreator::ReAlignSkybox(offset); }

void TunnelNeighbours::ReAlignLevelObjects(engine::Vector3 offset) {
    LevelObjectBase::ReAlignAll2World(offset);
}

void TunnelNeighbours::ReAlignProjectiles(engine::Vector3 offset) { Projectiles::ReAlign2WorldOrigo(offset); }

void TunnelNeighbours::ReAlignHUDMarkers(engine::Vector3 offset) { HUDController::Realign2World(offset); }

void TunnelNeighbours::ReAlignExplosions(engine::Vector3 offset) {
    ParticleExplosionHandler::Realign2World(offset);
}

void TunnelNeighbours::ReAlignVolumeLasers(engine::Vector3 offset) { VolumeLaser::Realign2World(offset); }

}  // namespace Helixor
