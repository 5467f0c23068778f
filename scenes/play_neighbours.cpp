#include "scenes/play_neighbours.h"

#include <cstdint>

#include "effects/volume_lasers/volume_laser_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "gui/audio/audio_manager.h"
#include "maths/geometry/view_services.h"
#include "render/skybox_creator.h"

namespace helixor_scenes {

void PlayNeighbours::ApplyViewCamera(float nearClip, float farClip, float fieldOfView) {
    engine::Camera* camera = QORMaths::ViewServices::GameCamera();
    if (camera == nullptr) camera = engine::Camera::main();
    if (camera == nullptr) return;
    camera->nearClipPlane = nearClip;
    camera->farClipPlane = farClip;
    camera->fieldOfView = fieldOfView;
}

void PlayNeighbours::SkyboxAlignToCamera() { Helixor::SkyboxCreator::UpdateMovement_AlignToCamera(); }

void PlayNeighbours::SkyboxUpdateInfiniteScroller() { Helixor::SkyboxCreator::UpdateInfiniteScroller(); }

void PlayNeighbours::SkyboxFakeOffset(engine::Vector3 playerCursorOffset) {
    Helixor::SkyboxCreator::UpdateMovement_FakeOffset(playerCursorOffset);
}

void PlayNeighbours::SetLaserProjectionCamera(engine::Transform* viewCamera) {
    engine::Camera* camera =
        viewCamera != nullptr ? viewCamera->gameObject().GetComponent<engine::Camera>() : nullptr;
    Helixor::VolumeLaserManager::SetProjectionCamera(camera);
}

void PlayNeighbours::PlaySound(int soundId) {
    if (soundId < 0 || soundId > 0xFFFF) return;
    QORAudio::AudioManager::PlaySound(static_cast<std::uint16_t>(soundId));
}

void PlayNeighbours::Install() {
    static PlayNeighbours neighbours;
    Helixor::PlayerNeighbours::Install(&neighbours);
}

}  // namespace helixor_scenes
