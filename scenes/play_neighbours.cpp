#include "scenes/play_neighbours.h"

#include <cstdint>

#include "audio/audio_manager.h"
#include "effects/volume_lasers/volume_laser_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/camera_controller.h"
#include "game/player/player.h"
#include "game/world/lerper.h"
#include "gui/hud/gui_game_hud.h"
#include "gui/hud/hud_controller.h"
#include "maths/geometry/view_services.h"
#include "objects/level_object.h"
#include "render/skybox_creator.h"

namespace helixor_scenes {

using Helixor::HUDController;

// Defined here, not in the header, because the header only forward-declares LevelObject and the
// unique_ptr member needs the complete type to delete it.
PlayNeighbours::PlayNeighbours() = default;
PlayNeighbours::~PlayNeighbours() = default;

void PlayNeighbours::SetGameMode(bool playing) { HUDController::SetGameMode(playing); }

void PlayNeighbours::UpdateCrosshair(engine::Vector2 uv, float depth) {
    const engine::Vector3 nose(uv.x, uv.y, depth);
    engine::Transform* root = HUDController::rootForElements();
    const engine::Camera* camera = HUDController::viewCamera();
    if (root == nullptr || camera == nullptr) {
        // Nothing to place it with: the marker HUD says why, once.
        HUDController::UpdateCrosshair(nose, nose);
        return;
    }
    // The craft rides at (uv, 0) on the player cursor's frame, in its rig's parent space; its nose target
    // lies `depth` further along the cursor's forward.
    const Helixor::Lerper* cursor = Helixor::Player::GetLerper();
    // With no cursor, the nose point is used as it stands. For example, a cursor at (0, 0, 100)
    // without rotation, uv (1, 2) and depth 20 give (1, 2, 120).
    const engine::Vector3 onCursor = cursor != nullptr ? cursor->Pos() + cursor->Rot() * nose : nose;
    const Helixor::Player* craft = Helixor::Player::instance();
    const Helixor::CameraController* rig = craft != nullptr ? craft->camCtrl.Get() : nullptr;
    // A missing link anywhere from craft to rig to parent leaves this null, and the point then
    // counts as a world position already.
    const engine::Transform* space = rig != nullptr ? rig->Tform().parent() : nullptr;
    const engine::Vector3 world = space != nullptr ? space->TransformPoint(onCursor) : onCursor;
    // Where the view camera sees it, on the HUD layer, in the root's space: near-plane points would put
    // the crosshair off the layer every other marker is drawn on.
    const engine::Vector3 seen = camera->WorldToViewportPoint(world);
    // Only the viewport x and y are kept; replacing the depth slides the point along the camera's
    // line of sight, so it covers the same spot on screen at the layer's distance.
    const engine::Vector3 onLayer =
        camera->ViewportToWorldPoint(engine::Vector3(seen.x, seen.y, HUDController::DistanceToHUDLayer()));
    const engine::Vector3 local = root->InverseTransformPoint(onLayer);
    HUDController::UpdateCrosshair(local, local);
}

void PlayNeighbours::UpdateActionButtons() {
    if (Helixor::GUI_GameHUD* hud = Helixor::GUI_GameHUD::current())
        hud->UpdateActionButtons();
    else
        QORCore::DefaultReached<"PlayerNeighbours::UpdateActionButtons">();
}

void PlayNeighbours::UpdateRushTimer(float lerp01) {
    if (Helixor::GUI_GameHUD* hud = Helixor::GUI_GameHUD::current())
        hud->UpdateRushTimer(lerp01);
    else
        QORCore::DefaultReached<"PlayerNeighbours::UpdateRushTimer">();
}

void PlayNeighbours::UpdateShieldTimer(float lerp01) {
    if (Helixor::GUI_GameHUD* hud = Helixor::GUI_GameHUD::current())
        hud->UpdateShieldTimer(lerp01);
    else
        QORCore::DefaultReached<"PlayerNeighbours::UpdateShieldTimer">();
}

void PlayNeighbours::CreatePlayerHudObject() {
    if (!hackPlayerLevelObjectForHUD_)
        hackPlayerLevelObjectForHUD_ = std::make_unique<Helixor::LevelObject>();
}

void PlayNeighbours::ApplyViewCamera(float nearClip, float farClip, float fieldOfView) {
    engine::Camera* camera = QORMaths::ViewServices::GameCamera();
    // With neither camera the values are dropped, not stored, so a camera that appears later needs
    // another call.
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
    // Checked before the cast, which would wrap: 65536 would become id 0 and -1 would become
    // 65535.
    if (soundId < 0 || soundId > 0xFFFF) return;
    QORAudio::AudioManager::PlaySound(static_cast<std::uint16_t>(soundId));
}

void PlayNeighbours::Install() {
    static PlayNeighbours neighbours;
    Helixor::PlayerNeighbours::Install(&neighbours);
}

}  // namespace helixor_scenes
