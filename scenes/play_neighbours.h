#pragma once
// PlayNeighbours: what the player craft asks of the parts around it, answered for the program: the view
// camera takes the craft's clip planes and field of view (the game camera the starter set, else the main
// camera), the sky creator's roots follow the camera and the cursor, the volume lasers are projected
// with the craft's view camera, the rush and shield sounds play on the audio manager, and the 3D marker
// HUD draws the crosshair at the craft's nose and keeps the craft's stand-in level object, and the in-play
// HUD shows the action buttons and the rush and shield timers. Main thread only.
#include <memory>

#include "game/player/player_neighbours.h"

namespace Helixor {
class LevelObject;
}

namespace helixor_scenes {

class PlayNeighbours : public Helixor::PlayerNeighbours {
public:
    PlayNeighbours();
    ~PlayNeighbours() override;

    // The marker HUD's game mode (it has nothing to do for it).
    void SetGameMode(bool playing) override;
    // The craft's nose target, the point `depth` ahead of it (uv across the tunnel, on the player
    // cursor's frame, as the craft itself is placed), seen through the view camera on the HUD layer:
    // the crosshair stands there, in the HUD root's space.
    void UpdateCrosshair(engine::Vector2 uv, float depth) override;
    // The in-play HUD's buttons and timers; without a HUD on screen each says so once in the log.
    void UpdateActionButtons() override;
    void UpdateRushTimer(float lerp01) override;
    void UpdateShieldTimer(float lerp01) override;
    // The level object that stands for the craft in the marker HUD, made once.
    void CreatePlayerHudObject() override;
    const Helixor::LevelObject* playerHudObject() const { return hackPlayerLevelObjectForHUD_.get(); }

    void ApplyViewCamera(float nearClip, float farClip, float fieldOfView) override;
    void SkyboxAlignToCamera() override;
    void SkyboxUpdateInfiniteScroller() override;
    void SkyboxFakeOffset(engine::Vector3 playerCursorOffset) override;
    // The camera on that transform (none when it has none) becomes the lasers' projection camera.
    void SetLaserProjectionCamera(engine::Transform* viewCamera) override;
    // The sound store's id on the audio manager; an id outside 0..65535 plays nothing.
    void PlaySound(int soundId) override;

    // Installs the program's one instance as the craft's neighbours.
    static void Install();

private:
    std::unique_ptr<Helixor::LevelObject> hackPlayerLevelObjectForHUD_;
};

}  // namespace helixor_scenes
