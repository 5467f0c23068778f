#include "gui/screens/game_starter_helixor.h"

#include "app/startup/viewport_neighbours.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"

namespace Helixor {

namespace {

// The transform that carries a view's camera: at most two levels above it.
engine::Transform* Carrier(engine::Camera& camera) {
    engine::Transform* own = &camera.transform();
    engine::Transform* parent = own->parent();
    if (parent == nullptr) return own;
    return parent->parent() != nullptr ? parent->parent() : parent;
}

}  // namespace

void GameStarter_Helixor::Awake() {
    GameStarter::Awake();
    QORGame::ViewportNeighbours::View* view = QORGame::ViewportNeighbours::Get().GetView(0);
    if (view == nullptr) return;
    engine::Camera* camera = view->viewCamera.Get();
    if (camera == nullptr) return;
    camera->fieldOfView = kFieldOfView;
    camTform = Carrier(*camera);
    camTform->SetLocalPosition({0.0f, 1.8f, -5.0f});
    camTform->SetLocalRotation(engine::Quaternion::Euler(13.0f, 0.0f, 0.0f));
}

}  // namespace Helixor
