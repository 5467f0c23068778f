/*
 * Counts frames from an object's creation and then destroys that object or unloads a named scene.
 * One component counts in a routine started from OnEnable, another in its per-frame Update, and
 * the third asks for destruction as soon as it is created.
 */
#include "helpers/general/self_removing_components.h"

#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"

namespace QORHelpers {

void DestroyAfterFrames::Awake() {
    if (waitForFrames == 0) {
        engine::World::Instance().DestroyImmediate(gameObject());
        return;
    }
    // The engine runs routines only for enabled components, and OnEnable follows Awake at once:
    // the countdown starts there, once.
    startPending = true;
}

void DestroyAfterFrames::OnEnable() {
    // The flag is set by Awake and used up here, so enabling the component again does not start a
    // second countdown.
    if (!startPending) return;
    startPending = false;
    StartRoutine(CoWaitDestroy());
}

void DestroyAfterFrames::OnDisable() { StopAllRoutines(); }

engine::Routine DestroyAfterFrames::CoWaitDestroy() {
    // With waitForFrames 2 the routine yields at counts 1 and 2 and destroys the object when
    // resumed after the second yield.
    while (count < waitForFrames) {
        ++count;
        co_yield engine::NextFrame();
    }
    engine::World::Instance().DestroyImmediate(gameObject());
}

void DestroyWhenBuild::Awake() { engine::World::Instance().Destroy(gameObject()); }

void UnloadMySceneAfterFrames::Awake() {
    if (waitForFrames == 0) engine::World::Instance().DestroyImmediate(gameObject());
}

void UnloadMySceneAfterFrames::Update() {
    ++count;
    // The count keeps growing, so testing for equality starts the unload on one frame only.
    if (count == waitForFrames) doUnloadNow();
}

void UnloadMySceneAfterFrames::doUnloadNow() {
    if (!sceneNameToUnload.empty() && engine::SceneManager::sceneCount() > 1) {
        engine::SceneManager::UnloadSceneAsync(sceneNameToUnload);
    } else {
        engine::World::Instance().DestroyImmediate(gameObject());
    }
}

}  // namespace QORHelpers
