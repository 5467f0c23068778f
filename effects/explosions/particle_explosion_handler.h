#pragma once
// ParticleExplosionHandler: keeps the triangle-explosion templates under a hidden store root and the live
// explosions under its active root, ticks them in the game manager's frame (after the panels, before the
// current logic), shifts them with the floating origin and destroys them when their time is up.
//
// The lists are class-level: templates arrive while the shapes are built at warm-up, before any handler
// exists, so the store root is made on first use (layer "Ignore", at (0, 10000, 0), hierarchy capacity
// 220, kept across scene loads) and every template ever made stays listed for the run. One handler lives
// in the main scene; its object's child "ActiveParticles" is the active root. Nothing in the game starts an
// explosion (CreateExplosion has no caller in play); the tick and the shift then run over an empty list
// and allocate nothing. Main thread only.
#include <vector>

#include "core/plain_behavior.h"
#include "effects/explosions/particle_explosion.h"
#include "engine/math/matrix4x4.h"
#include "engine/scene/handle.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Helixor {

class ParticleExplosionHandler final : public QORCore::PlainBehavior {
public:
    static constexpr int ParticleHierarchyCapacity = 220;
    static constexpr float EXPLOSION_LIFETIME = 2.0f;
    static constexpr float EXPLOSION_SPEED = 3.0f;

    // Scene-set: the parent of live explosions.
    engine::Transform* rootActiveParticles = nullptr;

    // Adds a handler with its active root to the object (the main scene's builder).
    static ParticleExplosionHandler& AddTo(engine::GameObject& object);

    // A new empty template under the store root, listed in recycledExplosions.
    static ParticleExplosion* CreateNewOriginal();
    // Starts a live explosion cloned from a template object (which must carry a mesh renderer linker),
    // placed by the matrix, bursting from the world hit point; none (and one log line) without a handler,
    // a template, or a linker on it.
    static ParticleExplosion* CreateExplosion(const engine::GameObject* templateObject,
                                              const engine::Matrix4x4& placement, engine::Vector3 hitPoint);
    // Ticks every live explosion; the ones that finished are hidden, give their material clones back, are
    // destroyed at the frame's end and leave the list (walked backwards, so earlier indices stay valid).
    static void DoUpdateTick(float gameTick);
    // Adds the floating-origin shift to every live explosion's world position and hit point.
    static void Realign2World(engine::Vector3 offset);

    // The scene's handler, searched for when not yet known; none without one.
    static ParticleExplosionHandler* instance();
    static engine::Transform* rootForParticleStore();
    static const std::vector<engine::Handle<ParticleExplosion>>& recycledExplosions() {
        return lists().recycled;
    }
    static const std::vector<engine::Handle<ParticleExplosion>>& activeExplosions() { return lists().active; }
    // Forgets the lists and the store root (tests; the World's reset has destroyed their objects).
    static void ResetForTests();

    void Awake() override;
    void OnDestroy() override;

private:
    struct Lists {
        Lists();
        std::vector<engine::Handle<ParticleExplosion>> recycled;
        std::vector<engine::Handle<ParticleExplosion>> active;
        std::vector<int> destroyIndices;
        engine::Handle<engine::Transform> storeRoot;
        ParticleExplosionHandler* instance = nullptr;
    };
    static Lists& lists();
};

}  // namespace Helixor
