/*
 * Carries out the game manager's frame steps and new-game requests by forwarding them to the
 * static update functions of the objects, effects, HUD, panels and renderer. The order of the
 * steps within a frame is the game manager's; each method here does its own step and nothing more.
 * The one piece of state is the object services bridge, which lives from StartObjectServices to
 * the matching StopObjectServices. Screen effects work in two stages: BindScreenEffects fills the
 * manager's fields, and FireScreenEffect later shoots one of them.
 */
#include "scenes/play_frame.h"

#include <string>

#include "effects/explosions/particle_explosion_handler.h"
#include "effects/flares/flare_groups.h"
#include "effects/flares/flare_manager.h"
#include "effects/overlays/screen_effect_animator.h"
#include "effects/overlays/screen_effect_setups.h"
#include "effects/volume_lasers/volume_laser.h"
#include "engine/scene/log.h"
#include "game/game_manager.h"
#include "gui/hud/gui_game_hud.h"
#include "gui/hud/hud_controller.h"
#include "gui/panels/panel_manager.h"
#include "gui/screens/gui_ads_player.h"
#include "objects/level_object_base.h"
#include "objects/setpieces/projectiles.h"
#include "render/render_manager.h"
#include "scenes/play_level_objects.h"

namespace helixor_scenes {

using Helixor::GameManager;
using Helixor::HUDController;
using Helixor::LevelObjectBase;
using Helixor::ScreenEffectAnimator;
using Helixor::ScreenEffectSetups;
using QORRendering::RenderManager;

// Both are defined here, not in the header, because the header only forward-declares
// PlayLevelObjects and the unique_ptr needs the full type to delete it.
PlayFrame::PlayFrame() = default;
PlayFrame::~PlayFrame() = default;

void PlayFrame::FinishNewObjects() { LevelObjectBase::FinishAllNewlyCreatedObjects(); }
void PlayFrame::UpdateReflections() { RenderManager::updateReflections(); }
void PlayFrame::TickPanels(float gameTick, float guiTick) {
    QORCore::Panels::PanelManager::DoUpdateTick4AllPanels(gameTick, guiTick);
}
void PlayFrame::TickExplosions(float gameTick) { Helixor::ParticleExplosionHandler::DoUpdateTick(gameTick); }
void PlayFrame::TickProjectiles(float gameTick, float guiTick) {
    Helixor::Projectiles::UpdateTick(gameTick, guiTick);
}
void PlayFrame::UpdateAndDestroyObjects(float gameTick) {
    LevelObjectBase::UpdateAndDestroy_GameManager(gameTick);
}
void PlayFrame::LateRecalculateLaserBones() { Helixor::VolumeLaser::LateRecalculateAllBoneTransforms(); }
void PlayFrame::UpdateHudAndLineOfSights() { LevelObjectBase::UpdateHUDAndCalcLineOfSights(); }
void PlayFrame::UpdateHudIcons(float gameTick, float guiTick) {
    HUDController::UpdateAllHUDIcons(gameTick, guiTick);
}
// Both calls are needed each frame: the groups are ticked first, then the flares, with the same
// two ticks.
void PlayFrame::TickFlares(float gameTick, float guiTick) {
    Helixor::Flares::FlareGroups::DoUpdateTickAllGroups(gameTick, guiTick);
    Helixor::Flares::FlareManager::TickAllFlares(gameTick, guiTick);
}
void PlayFrame::UpdateAllMaterials(float gameTick) { RenderManager::UpdateAllMaterials(gameTick); }

void PlayFrame::SetWorldColor(engine::Color color) { RenderManager::SetWorldColor(color); }
void PlayFrame::InitPromotedGameCounters(QORPersistent::PlayerDataPersistent::PlayerBase& player) {
    Helixor::GUI_AdsPlayer::initNewPersistentDefaults(player);
}
bool PlayFrame::CanSwitchPanel() { return QORCore::Panels::PanelManager::CanSwitchPanel(); }
// The HUD panel is reset only if there is one, while the marker controller is reset for every new
// game, with or without a panel.
void PlayFrame::ResetHudForNewGame() {
    if (Helixor::GUI_GameHUD* hud = Helixor::GUI_GameHUD::current())
        hud->ResetJustBeforeGameStarts_ThePanelIsNOTVisibleYet();
    HUDController::Reset4NewGame();
}
void PlayFrame::ResetHudForGameOver() { HUDController::Reset4GameOver(); }
void PlayFrame::TerminateAllObjects() { LevelObjectBase::ForceTerminateAllObjects(); }
int PlayFrame::CreationIdOf(const LevelObjectBase& obj) { return obj.myCreationID; }

// The warm-up runs before the lookups, with the same camera, so that they search a prepared set.
// The fields belong to this camera: after a change of view camera they have to be bound again. A
// field that stays empty is allowed, since FireScreenEffect checks for it.
void PlayFrame::BindScreenEffects(GameManager& manager, const engine::Transform* viewCamera) {
    ScreenEffectSetups::WarmUp(viewCamera);
    manager.effectShoot = ScreenEffectSetups::Find(viewCamera, ScreenEffectSetups::effectShoot);
    manager.effectShootLeft = ScreenEffectSetups::Find(viewCamera, ScreenEffectSetups::effectShootLeft);
    manager.effectCharge = ScreenEffectSetups::Find(viewCamera, ScreenEffectSetups::effectCharge);
    manager.effectChargeLeft = ScreenEffectSetups::Find(viewCamera, ScreenEffectSetups::effectChargeLeft);
    manager.effectDamage = ScreenEffectSetups::Find(viewCamera, ScreenEffectSetups::effectDamage);
    manager.effectHealth = ScreenEffectSetups::Find(viewCamera, ScreenEffectSetups::effectHealth);
}

// The name serves only the warning; the effect is chosen by the field. An empty field or one whose
// animator is gone warns and returns.
void PlayFrame::FireScreenEffect(const engine::Handle<ScreenEffectAnimator>& field, const char* name,
                                 const engine::Vector2* center) {
    ScreenEffectAnimator* animator = field.Get();
    if (animator == nullptr) {
        engine::Log::WarningOnce(engine::LogChannel::Game,
                                 std::string("GameManager: no screen effect ") + name + "; it shows nothing");
        return;
    }
    // Without a center the animator keeps the location it already has, so a shot that must appear
    // at a certain place has to pass one.
    if (center != nullptr) animator->centerLocation = *center;
    animator->Shoot();
}

void PlayFrame::StartObjectServices(GameManager& manager, Helixor::Player& craft) {
    // The old bridge goes before the new one is made. Its destructor empties the service slot and
    // its lasers are given back first; with a plain assignment both bridges would exist for a
    // moment.
    objectServices_.reset();
    objectServices_ = std::make_unique<PlayLevelObjects>(manager, craft);
}

// Only the manager that the bridge serves can stop it. If manager A starts, B replaces it and A's
// stop comes afterwards, the addresses differ and B's bridge stays. A stop without a bridge does
// nothing.
void PlayFrame::StopObjectServices(const GameManager& manager) {
    if (objectServices_ != nullptr && &objectServices_->manager() == &manager) objectServices_.reset();
}

// The instance is made once and stays until the program ends, and with it a bridge that no manager
// has stopped.
void PlayFrame::Install() {
    static PlayFrame frame;
    Helixor::GameManagerNeighbours::Install(&frame);
}

}  // namespace helixor_scenes
