#pragma once
// PlayerNeighbours: the calls the player craft makes into parts of the game that are built elsewhere:
// the in-play HUD (game mode, crosshair, action buttons, rush and shield timers), the sound effects,
// the sky box that follows the camera, the view camera's renderer and the volume lasers, and the
// default player's record (steering flip, stored shields). Every hook does nothing by default except
// ViewAspect, which answers the screen's aspect, and GameRecord, which hands out the default player's
// record of this game (none when no player is loaded); in a product run each of the others reports,
// once, that it was reached. The game installs one object that forwards to the real parts; tests
// install recorders. Not owned. Main thread.
#include "core/game_hooks.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {
class Transform;
}
namespace QORPersistent::PlayerDataPersistent {
class Player_Helixor;
}

namespace Helixor {

class PlayerNeighbours {
public:
    virtual ~PlayerNeighbours() = default;

    // The installed neighbours, or a shared default when none is installed.
    static PlayerNeighbours& Get() { return installed_ != nullptr ? *installed_ : defaults(); }
    // Null puts the default back.
    static void Install(PlayerNeighbours* neighbours) { installed_ = neighbours; }

    // --- HUD ---
    // Whether the in-play controls are shown (a run is being played).
    virtual void SetGameMode(bool /*playing*/) { QORCore::DefaultReached<"PlayerNeighbours::SetGameMode">(); }
    // Both crosshair targets at the craft's cross-section position, `depth` in front of the camera.
    virtual void UpdateCrosshair(engine::Vector2 /*uv*/, float /*depth*/) {
        QORCore::DefaultReached<"PlayerNeighbours::UpdateCrosshair">();
    }
    // The rush and shield buttons re-read what is possible now.
    virtual void UpdateActionButtons() { QORCore::DefaultReached<"PlayerNeighbours::UpdateActionButtons">(); }
    // The remaining share (1 full .. 0 over) of the running rush and shield.
    virtual void UpdateRushTimer(float /*lerp01*/) {
        QORCore::DefaultReached<"PlayerNeighbours::UpdateRushTimer">();
    }
    virtual void UpdateShieldTimer(float /*lerp01*/) {
        QORCore::DefaultReached<"PlayerNeighbours::UpdateShieldTimer">();
    }
    // The HUD's stand-in level object for the player; created once when the craft starts.
    virtual void CreatePlayerHudObject() {
        QORCore::DefaultReached<"PlayerNeighbours::CreatePlayerHudObject">();
    }

    // --- sound ---
    virtual void PlaySound(int /*soundId*/) { QORCore::DefaultReached<"PlayerNeighbours::PlaySound">(); }

    // --- sky box: follows the camera each frame, then scrolls and takes the cursor's last offset ---
    virtual void SkyboxAlignToCamera() { QORCore::DefaultReached<"PlayerNeighbours::SkyboxAlignToCamera">(); }
    virtual void SkyboxUpdateInfiniteScroller() {
        QORCore::DefaultReached<"PlayerNeighbours::SkyboxUpdateInfiniteScroller">();
    }
    virtual void SkyboxFakeOffset(engine::Vector3 /*playerCursorOffset*/) {
        QORCore::DefaultReached<"PlayerNeighbours::SkyboxFakeOffset">();
    }

    // --- view camera ---
    // The renderer's camera takes these clip planes and vertical field of view (degrees).
    virtual void ApplyViewCamera(float /*nearClip*/, float /*farClip*/, float /*fieldOfView*/) {
        QORCore::DefaultReached<"PlayerNeighbours::ApplyViewCamera">();
    }
    // Width over height of the view; by default the screen's.
    virtual float ViewAspect();
    // The view camera becomes the projection camera of the volume lasers.
    virtual void SetLaserProjectionCamera(engine::Transform* /*viewCamera*/) {
        QORCore::DefaultReached<"PlayerNeighbours::SetLaserProjectionCamera">();
    }

    // --- player record ---
    // This game's record of the default player; null when no player is loaded.
    virtual QORPersistent::PlayerDataPersistent::Player_Helixor* GameRecord();

private:
    static PlayerNeighbours& defaults() {
        static PlayerNeighbours none;
        return none;
    }
    static inline PlayerNeighbours* installed_ = nullptr;
};

}  // namespace Helixor
