// GameRuntimeSetup's game camera, kept apart from the rest of the run-time set-up: the viewports are
// reached through RuntimeNeighbours.
#include "app/startup/game_runtime_setup.h"
#include "app/startup/runtime_neighbours.h"

namespace QORPersistent {

engine::Camera* GameRuntimeSetup::gameCamera() {
    engine::Handle<engine::Camera> viewCamera;
    if (RuntimeNeighbours::Get().ViewportCamera(0, viewCamera)) _gameCamera = viewCamera;
    return _gameCamera.Get();
}

}  // namespace QORPersistent
