#pragma once
// The game camera the screen utilities and the flares project with: player 0's view camera, which the
// game starter places here when it makes the players' camera rigs (a developer scene may place its
// own). A value handed down: nothing here calls the layers above. The main camera is the engine's
// (engine::Camera::main()), the screen height the engine's Screen.
#include "engine/render/camera.h"
#include "engine/scene/handle.h"

namespace QORMaths {

class ViewServices {
public:
    // The game camera while it exists; null when none was set or it was destroyed.
    static engine::Camera* GameCamera() { return gameCamera.Get(); }
    static void SetGameCamera(engine::Camera* camera) {
        gameCamera = camera != nullptr ? engine::HandleOf(*camera) : engine::Handle<engine::Camera>();
    }

private:
    static inline engine::Handle<engine::Camera> gameCamera;
};

}  // namespace QORMaths
