#pragma once
// What a level object asks of the behaviour it owns: one tick per placement that yields a rotation of
// the mesh, a rotation of the cross-section frame and a cross-section offset, the kill events, gravity
// for debris and its return to the pool. The behaviour engine implements it; the object owns it.
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"

namespace Helixor {

class LevelObjectBase;
namespace Locators {
class Locator_Mover;
}

class ObjectBehaviour {
public:
    virtual ~ObjectBehaviour() = default;

    virtual void UpdateTick4Mover(LevelObjectBase* obj, float gameTick) = 0;
    virtual engine::Quaternion objectRotation() const = 0;
    virtual engine::Quaternion lerperRotation() const = 0;
    virtual engine::Vector2 aiUV_ResetOnEachFrame() const = 0;
    virtual void CallKillEvents(LevelObjectBase* obj, Locators::Locator_Mover* mover) = 0;
    // Adds the falling move of detached debris to the behaviour's move state.
    virtual void AddGravityMove() = 0;
    virtual void Recycle() = 0;

    // Makes the empty behaviour a detached piece gets when it has none; installed by the behaviour
    // engine. Without a factory, detached debris simply keeps its pose.
    using EmptyFactory = ObjectBehaviour* (*)();
    static void InstallEmptyFactory(EmptyFactory f) { emptyFactory = f; }
    static ObjectBehaviour* NewEmpty() { return emptyFactory != nullptr ? emptyFactory() : nullptr; }

private:
    static inline EmptyFactory emptyFactory = nullptr;
};

}  // namespace Helixor
