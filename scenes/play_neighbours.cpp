#include "scenes/play_neighbours.h"

#include <cstdint>

#include "engine/render/camera.h"
#include "gui/audio/audio_manager.h"
#include "maths/geometry/view_services.h"

namespace helixor_scenes {

void PlayNeighbours::ApplyViewCamera(float nearClip, float farClip, float fieldOfView) {
    engine::Camera* camera = QORMaths::ViewServices::GameCamera();
    if (camera == nullptr) camera = engine::Camera::main();
    if (camera == nullptr) return;
    camera->nearClipPlane = nearClip;
    camera->farClipPlane = farClip;
    camera->fieldOfView = fieldOfView;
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
