#pragma once
// TunnelNeighbours: the calls the tunnel world makes into other parts of the game (the sky, the rim-group
// cache, the mesh uploads, and everything that follows the floating origin: level
// objects, projectiles, HUD markers, volume lasers, explosions). Each hook of a part that is not built
// does nothing by default, so a neighbour that is missing costs nothing and never crashes (in a product
// run the default reports, once, that it was reached); the rim groups and the mesh uploads default to the
// renderer's own. The game installs one object that forwards to the real parts, tests install recorders.
// Not owned: whoever installs it keeps it alive. Main thread.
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

    // The installed neighbours, or a shared set of empty hooks when none is installed.
    static TunnelNeighbours& Get();
    static void Install(TunnelNeighbours* neighbours) { _installed = neighbours; }

    // Rim groups: the most recently released group, or a new one under root (the renderer's rim groups,
    // last in, first out); none when nobody draws rims (no mesh backend is installed).
    virtual RimGroup* GetRimGroup(engine::Transform* root);
    // Takes a present group back into the cache.
    virtual void ReleaseRimGroup(RimGroup* group);
    // Uploads every mesh the rim job finished this frame (the render hub's queue).
    virtual void DoUploadsNow();

    // The sky: its distance (the camera's far plane is this + 80), brightness and scrolling items. By
    // default the renderer's sky creator answers (its distance 800; no sky is built in the game, so the
    // other two change nothing).
    virtual float SkyboxDistance();
    virtual void SetSkyboxBrightness(float wantedPower);
    virtual void ReAlignSkybox(engine::Vector3 offset);

    // The floating origin, in the order the world calls them (after the sky, the player and the cursors).
    // By default the live level objects shift their kept poses and meshes with the origin, the
    // projectiles their heads and last segments, and the volume lasers their stored end points.
    virtual void ReAlignLevelObjects(engine::Vector3 offset);
    virtual void ReAlignProjectiles(engine::Vector3 offset);
    virtual void ReAlignHUDMarkers(engine::Vector3 /*offset*/) {
        QORCore::DefaultReached<"TunnelNeighbours::ReAlignHUDMarkers">();
    }
    virtual void ReAlignVolumeLasers(engine::Vector3 offset);
    // By default the live triangle explosions move with the origin (their handler's own shift).
    virtual void ReAlignExplosions(engine::Vector3 offset);

private:
    static inline TunnelNeighbours* _installed = nullptr;
};

}  // namespace Helixor
