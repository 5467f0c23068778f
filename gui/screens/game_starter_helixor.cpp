/*
 * Adjusts the first player's camera after the base start, which must run first because it makes
 * the viewport and fills in the viewCamera read here.
 */
#include "gui/screens/game_starter_helixor.h"

#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "uikit/viewports/viewport_manager.h"

namespace Helixor {

void GameStarter_Helixor::Awake() {
    GameStarter::Awake();
    QORUI::ViewportManager::PlayerViewport* view = QORUI::ViewportManager::GetView(0);
    if (view == nullptr) return;
    engine::Camera* camera = view->viewCamera.Get();
    if (camera == nullptr) return;
    camera->fieldOfView = kFieldOfView;
    camTform = view->cameraTform();
    // Both values are local, so they count from the carrier's parent.
    camTform->SetLocalPosition({0.0f, 1.8f, -5.0f});
    camTform->SetLocalRotation(engine::Quaternion::Euler(13.0f, 0.0f, 0.0f));
}

}  // namespace Helixor
