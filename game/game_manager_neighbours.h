#pragma once
// GameManagerNeighbours: what the game manager asks of the parts above the game: one frame of play's
// steps in the level objects, the projectiles, the explosions, the volume lasers, the flares, the
// screens' panels and markers and the materials; the world colour of the renderer; the promoted games'
// first counters; the screen overlays under the view camera; the panels' switch gate; and the level
// objects' service slot while a manager runs. The game manager keeps the order of the steps; the
// program installs one object (Install) that does the work. Until then each call reaches a default that
// does nothing, answers the neutral value and says so once in the log (tests install their own). Main
// thread only.
#include "core/game_hooks.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/scene/handle.h"

namespace engine {
class Transform;
}
namespace QORPersistent::PlayerDataPersistent {
class PlayerBase;
}

namespace Helixor {

class GameManager;
class LevelObjectBase;
class Player;
class ScreenEffectAnimator;

class GameManagerNeighbours {
public:
    virtual ~GameManagerNeighbours() = default;

    // --- one frame of play, in the order the game manager calls them ---
    // The objects made since the last frame finish their set-up (also before the game is initialised).
    virtual void FinishNewObjects() { QORCore::DefaultReached<"GameManagerNeighbours::FinishNewObjects">(); }
    virtual void UpdateReflections() {
        QORCore::DefaultReached<"GameManagerNeighbours::UpdateReflections">();
    }
    virtual void TickPanels(float /*gameTick*/, float /*guiTick*/) {
        QORCore::DefaultReached<"GameManagerNeighbours::TickPanels">();
    }
    virtual void TickExplosions(float /*gameTick*/) {
        QORCore::DefaultReached<"GameManagerNeighbours::TickExplosions">();
    }
    virtual void TickProjectiles(float /*gameTick*/, float /*guiTick*/) {
        QORCore::DefaultReached<"GameManagerNeighbours::TickProjectiles">();
    }
    // Moves the level objects, tests their collisions with the player and destroys those that are over.
    virtual void UpdateAndDestroyObjects(float /*gameTick*/) {
        QORCore::DefaultReached<"GameManagerNeighbours::UpdateAndDestroyObjects">();
    }
    // The beams take this frame's end points (after all movement).
    virtual void LateRecalculateLaserBones() {
        QORCore::DefaultReached<"GameManagerNeighbours::LateRecalculateLaserBones">();
    }
    virtual void UpdateHudAndLineOfSights() {
        QORCore::DefaultReached<"GameManagerNeighbours::UpdateHudAndLineOfSights">();
    }
    // The 3D markers; may throw (the game manager keeps the frame going).
    virtual void UpdateHudIcons(float /*gameTick*/, float /*guiTick*/) {
        QORCore::DefaultReached<"GameManagerNeighbours::UpdateHudIcons">();
    }
    // The flare groups, then the flares.
    virtual void TickFlares(float /*gameTick*/, float /*guiTick*/) {
        QORCore::DefaultReached<"GameManagerNeighbours::TickFlares">();
    }
    virtual void UpdateAllMaterials(float /*gameTick*/) {
        QORCore::DefaultReached<"GameManagerNeighbours::UpdateAllMaterials">();
    }

    // --- runs ---
    virtual void SetWorldColor(engine::Color /*color*/) {
        QORCore::DefaultReached<"GameManagerNeighbours::SetWorldColor">();
    }
    // A new record's first counters of the promoted games.
    virtual void InitPromotedGameCounters(QORPersistent::PlayerDataPersistent::PlayerBase& /*player*/) {
        QORCore::DefaultReached<"GameManagerNeighbours::InitPromotedGameCounters">();
    }
    // No panel switch is running.
    virtual bool CanSwitchPanel() {
        QORCore::DefaultReached<"GameManagerNeighbours::CanSwitchPanel">();
        return false;
    }
    // The in-play HUD and the markers before a run starts, and the markers when it ends.
    virtual void ResetHudForNewGame() {
        QORCore::DefaultReached<"GameManagerNeighbours::ResetHudForNewGame">();
    }
    virtual void ResetHudForGameOver() {
        QORCore::DefaultReached<"GameManagerNeighbours::ResetHudForGameOver">();
    }
    virtual void TerminateAllObjects() {
        QORCore::DefaultReached<"GameManagerNeighbours::TerminateAllObjects">();
    }
    // The creation id a level object is filed under (0 for none).
    virtual int CreationIdOf(const LevelObjectBase& /*obj*/) {
        QORCore::DefaultReached<"GameManagerNeighbours::CreationIdOf">();
        return 0;
    }

    // --- screen overlays ---
    // Builds the overlays under the view camera and hands their six animators to the manager's fields.
    virtual void BindScreenEffects(GameManager& /*manager*/, const engine::Transform* /*viewCamera*/) {
        QORCore::DefaultReached<"GameManagerNeighbours::BindScreenEffects">();
    }
    // Fires one animator (named for the log when it is missing), first centred there when a centre is given.
    virtual void FireScreenEffect(const engine::Handle<ScreenEffectAnimator>& /*animator*/,
                                  const char* /*name*/, const engine::Vector2* /*center*/) {
        QORCore::DefaultReached<"GameManagerNeighbours::FireScreenEffect">();
    }

    // --- the level objects' service slot ---
    // The manager and its craft answer the level objects from now on, until StopObjectServices(manager).
    virtual void StartObjectServices(GameManager& /*manager*/, Player& /*craft*/) {
        QORCore::DefaultReached<"GameManagerNeighbours::StartObjectServices">();
    }
    virtual void StopObjectServices(const GameManager& /*manager*/) {
        QORCore::DefaultReached<"GameManagerNeighbours::StopObjectServices">();
    }

    static GameManagerNeighbours& Get() { return installed_ != nullptr ? *installed_ : defaults(); }
    // Null puts the default back.
    static void Install(GameManagerNeighbours* neighbours) { installed_ = neighbours; }

private:
    static GameManagerNeighbours& defaults() {
        static GameManagerNeighbours none;
        return none;
    }
    static inline GameManagerNeighbours* installed_ = nullptr;
};

}  // namespace Helixor
