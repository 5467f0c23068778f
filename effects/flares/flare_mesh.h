#pragma once
// FlareMesh: a pooled scene object that shows one flare mesh (a static renderer over the generator's
// shared mesh, with clones of a flare material). A visible live flare holds one; the object is active
// while held and inactive in the pool, and is set up again (CreateMesh) every time it is taken. The
// object is made on first use under the screen-effect root and kept for the run; when something destroys
// it, the next use makes a new one. Objects are pooled by material (bright or simple), so a taken object
// keeps its material clones: after the first of a run's bursts no clone is made or freed. Main thread.
#include <string_view>

#include "core/memory/object_pool.h"
#include "core/memory/recyclable.h"
#include "engine/math/vector3.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "game/decoration/curve_types.h"
#include "helpers/engine/color_set.h"
#include "mesh/engine_mesh_component.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace Helixor::Flares {

class FlareMesh final : public QORCore::Recyclable {
public:
    // The names the warm-up builds one object for, in order: every flare mesh the templates show.
    static constexpr std::string_view warmupFlareMeshNames[18] = {
        "fogstar",    "fogstar2", "star",          "star2", "dust",     "bloom",
        "dot",        "dotring",  "dotring2",      "ring",  "ring2",    "streak",
        "streakring", "ana",      "scanlinenoise", "blobs", "starring", "screenring"};

    engine::Handle<engine::GameObject> myGO;
    engine::Handle<QORMesh::EngineMeshComponent> umesh;

    // An object that last showed the bright material, or the simple one.
    static FlareMesh* NewFlare(bool overBright);
    // Shows refName's shared mesh on this object (made under parentRoot on first use, at the identity
    // local pose) with the bright or the simple flare material and the lookup texture of (color,
    // laserType) in "_LaserTex". False, with one log line, when the name has no mesh: the object then
    // stays inactive.
    bool CreateMesh(engine::Transform* parentRoot, std::string_view refName, bool imOverBright,
                    QORHelpers::ColorSet color, QORRendering::LightningCurveType laserType);
    // Puts the object at the camera's world point of origWPos's viewport x, y, at the near-plane distance
    // + 0.06: every flare is drawn at the same distance, over the scene, whatever the point's depth.
    void updateViewportPos4WorldPos(const engine::Camera& camera, engine::Vector3 origWPos);
    // Takes one object per warm-up name, builds it with the bright material in Red / Laser2, then gives
    // them all back (the count only sizes the temporary list), with the pool-warming flag raised.
    static void Warmup(int elementsCount, engine::Transform* root);
    // Back to the pool; the object is deactivated.
    void Recycle() override;

    // Spare objects in both pools (tests and the benchmark).
    static int PooledCount();
    // Objects made so far.
    static int CreatedCount() { return createdCount; }

private:
    static QORCore::ObjectPool<FlareMesh>& pooled(bool overBright);
    bool bright_ = false;
    static void recycle(FlareMesh* flare);
    static inline int createdCount = 0;
};

}  // namespace Helixor::Flares
