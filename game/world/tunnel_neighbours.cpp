#include "game/world/tunnel_neighbours.h"

#include "effects/volume_lasers/volume_laser.h"
#include "engine/render/mesh_backend.h"
#include "objects/level_object_base.h"
#include "objects/setpieces/projectiles.h"
#include "render/render_manager.h"
#include "render/rim_group_transform.h"

namespace Helixor {

TunnelNeighbours& TunnelNeighbours::Get() {
    static TunnelNeighbours none;
    return _installed != nullptr ? *_installed : none;
}

RimGroup* TunnelNeighbours::GetRimGroup(engine::Transform* root) {
    if (engine::MeshBackend::Current() == nullptr) return nullptr;
    return RimGroupTransform::GetRimGroup(root);
}

void TunnelNeighbours::ReleaseRimGroup(RimGroup* group) {
    RimGroupTransform* rims = dynamic_cast<RimGroupTransform*>(group);
    RimGroupTransform::ReleaseRimGroup(rims);
}

void TunnelNeighbours::DoUploadsNow() { QORRendering::RenderManager::DoUploadsNow(); }

void TunnelNeighbours::ReAlignLevelObjects(engine::Vector3 offset) {
    LevelObjectBase::ReAlignAll2World(offset);
}

void TunnelNeighbours::ReAlignProjectiles(engine::Vector3 offset) { Projectiles::ReAlign2WorldOrigo(offset); }

void TunnelNeighbours::ReAlignVolumeLasers(engine::Vector3 offset) { VolumeLaser::Realign2World(offset); }

}  // namespace Helixor
