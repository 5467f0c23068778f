#pragma once
// PlayFrame: what the game manager asks of the parts above the game, answered for the program: the
// level objects, projectiles, explosions, volume lasers, flares, panels, 3D markers and materials of
// one frame of play; the renderer's world colour; the promotion screen's first counters; the screen
// overlays under the view camera (a missing one shows nothing and is logged once); and the level
// objects' services, answered by the running manager and its craft. Main thread only.
#include <memory>

#include "game/game_manager_neighbours.h"

namespace helixor_scenes {

class PlayLevelObjects;

class PlayFrame : public Helixor::GameManagerNeighbours {
public:
    PlayFrame();
    ~PlayFrame() override;

    void FinishNewObjects() override;
    void UpdateReflections() override;
    void TickPanels(float gameTick, float guiTick) override;
    void TickExplosions(float gameTick) override;
    void TickProjectiles(float gameTick, float guiTick) override;
    void UpdateAndDestroyObjects(float gameTick) override;
    void LateRecalculateLaserBones() override;
    void UpdateHudAndLineOfSights() override;
    void UpdateHudIcons(float gameTick, float guiTick) override;
    void TickFlares(float gameTick, float guiTick) override;
    void UpdateAllMaterials(float gameTick) override;

    void SetWorldColor(engine::Color color) override;
    void InitPromotedGameCounters(QORPersistent::PlayerDataPersistent::PlayerBase& player) override;
    bool CanSwitchPanel() override;
    void ResetHudForNewGame() override;
    void ResetHudForGameOver() override;
    void TerminateAllObjects() override;
    int CreationIdOf(const Helixor::LevelObjectBase& obj) override;

    void BindScreenEffects(Helixor::GameManager& manager, const engine::Transform* viewCamera) override;
    void FireScreenEffect(const engine::Handle<Helixor::ScreenEffectAnimator>& animator, const char* name,
                          const engine::Vector2* center) override;

    // One bridge at a time: a second manager's start replaces the first one's.
    void StartObjectServices(Helixor::GameManager& manager, Helixor::Player& craft) override;
    void StopObjectServices(const Helixor::GameManager& manager) override;
    // The running bridge (null while no manager runs).
    PlayLevelObjects* objectServices() const { return objectServices_.get(); }

    // Installs the program's one instance as the game manager's neighbours.
    static void Install();

private:
    std::unique_ptr<PlayLevelObjects> objectServices_;
};

}  // namespace helixor_scenes
