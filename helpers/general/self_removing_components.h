#pragma once
// Three components placed in scenes by hand that remove things by themselves. They derive from the
// engine's component directly and get the engine's own per-frame call.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace QORHelpers {

// Destroys its object waitForFrames frames after its creation (0: during creation). The waiting
// routine "CoWaitDestroy" counts to 1 at creation; disabling stops it for good.
class DestroyAfterFrames : public engine::Component {
public:
    explicit DestroyAfterFrames(int frames = 2) : waitForFrames(frames) {}
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    int waitForFrames = 2;

private:
    engine::Routine CoWaitDestroy();
    int count = 0;
    bool startPending = false;
};

// Its object never survives its first frame: it asks for an end-of-frame destroy when created.
class DestroyWhenBuild : public engine::Component {
public:
    void Awake() override;
};

// On the frame its count reaches waitForFrames: unloads sceneNameToUnload in the background when
// the name is set and more than one scene is loaded, otherwise destroys its own object.
class UnloadMySceneAfterFrames : public engine::Component {
public:
    UnloadMySceneAfterFrames() = default;
    UnloadMySceneAfterFrames(int frames, std::string sceneName)
        : waitForFrames(frames), sceneNameToUnload(std::move(sceneName)) {}
    void Awake() override;
    void Update() override;

    int waitForFrames = 2;
    std::string sceneNameToUnload;

private:
    void doUnloadNow();
    int count = 0;
};

}  // namespace QORHelpers
