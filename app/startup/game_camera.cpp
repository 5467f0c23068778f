// GameRuntimeSetup's game camera, kept apart from the rest of the run-time set-up: the save layer (and
// its fuzzer) builds on that set-up without the viewports.
#include "app/startup/game_runtime_setup.h"
#include "uikit/viewports/viewport_manager.h"

namespace QORPersistent {

engine::Camera* GameRuntimeSetup::gameCamera() {
    if (QORUI::ViewportManager::PlayerViewport* view = QORUI::ViewportManager::GetView(0))
        _gameCamera = view->viewCamera;
    return _gameCamera.Get();
}

}  // namespace QORPersistent
