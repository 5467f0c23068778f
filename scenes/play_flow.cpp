/*
 * Passes the logics' requests on to the GUI, audio, advert, intro and level object code, so the
 * logics depend on the FlowNeighbours interface alone. The class holds no state: each call looks
 * up its target through static functions at that moment. Where a target can be absent, as with the
 * HUD, the black-out screen or the panels, the request ends in DefaultReached under the
 * interface's own method name. Install must have run before the logics' requests arrive here.
 */
#include "scenes/play_flow.h"

#include <utility>

#include "app/services/ads_manager.h"
#include "app/startup/logo_controller.h"
#include "app/startup/star_extruder.h"
#include "audio/audio_manager.h"
#include "game/logic/logic.h"
#include "gui/hud/gui_game_hud.h"
#include "gui/panels/gui_blackout.h"
#include "gui/panels/panel_manager.h"
#include "gui/screens/gui_ads_player.h"
#include "gui/screens/gui_score.h"
#include "input/lumo_touch_module.h"
#include "objects/level_object_requests.h"
#include "render/skybox_creator.h"

namespace helixor_scenes {

using namespace Helixor;

const std::vector<std::string>& PlayFlow::PromotedGameNames() { return GUI_AdsPlayer::ValidAdNames(); }

bool PlayFlow::StartPromotionalVideo(const std::string& name, std::function<void(bool)> closed) {
    return GUI_AdsPlayer::StartPromotionalVideo(name, std::move(closed));
}

// The created object itself is not handed back; the caller learns only whether there is one.
bool PlayFlow::CreateRootItem(const LevelObjectRequest& request) {
    return LevelObjectRequests::Create(request) != nullptr;
}

void PlayFlow::CreateSkybox() { SkyboxCreator::CreateBox(); }

void PlayFlow::PlaySound(int soundId) {
    // Ids come from the sound store's table; anything outside it plays nothing.
    if (soundId < 0 || soundId > 0xFFFF) return;
    // The range check has to come before this cast: 65536 would wrap to 0 and -1 to 65535, and
    // each would ask for a sound nobody meant.
    QORAudio::AudioManager::PlaySound(static_cast<std::uint16_t>(soundId));
}

// Both parts must report their end, so the slower of the two decides when the intro can go on.
bool PlayFlow::LogoAndStarFieldFinished() {
    return QORCode::QORCompanyLogo::LogoController::HasFinished &&
           QORCode::QORCompanyLogo::StarExtruder::HasFinished;
}

void PlayFlow::StartLogoAndStarFieldFadeOut() {
    // Each acts once; a second call marks its part finished (the fade itself goes on).
    QORCode::QORCompanyLogo::LogoController::HideLogo();
    QORCode::QORCompanyLogo::LogoController::DoFadeOutNow();
    QORCode::QORCompanyLogo::StarExtruder::DoAnimateOutNow();
}

void PlayFlow::ShowPanel(const std::string& name) {
    using QORCore::Panels::PanelManager;
    // This asks whether there is any panel at all, not whether this one exists. Once one panel is
    // registered, an unknown name goes on to the panel manager.
    if (!PanelManager::IsAnyPanelRegistered()) {
        QORCore::DefaultReached<"FlowNeighbours::ShowPanel">();
        return;
    }
    PanelManager::ShowView_Stacked(name, PanelManager::TransitionType::Continuing);
}

// The HUD is fetched anew in every hook and never kept, so a HUD that has gone since the last call
// leaves no stale pointer behind.
void PlayFlow::HudScoreValueChanged(int score) {
    if (GUI_GameHUD* hud = GUI_GameHUD::current())
        hud->CurrentVisualScore(score);
    else
        QORCore::DefaultReached<"FlowNeighbours::HudScoreValueChanged">();
}

void PlayFlow::HudScoreFlyer(int value) {
    if (GUI_GameHUD* hud = GUI_GameHUD::current())
        hud->AddScoreGain(value);
    else
        QORCore::DefaultReached<"FlowNeighbours::HudScoreFlyer">();
}

void PlayFlow::HudStarsChanged() {
    if (GUI_GameHUD* hud = GUI_GameHUD::current())
        hud->UpdateStarsVisible();
    else
        QORCore::DefaultReached<"FlowNeighbours::HudStarsChanged">();
}

// The logics give only the final value and the endless flag; the first argument of the HUD's call
// is fixed at 0.0 here.
void PlayFlow::HudTunnelMeteringMode(float final, bool endless) {
    if (GUI_GameHUD* hud = GUI_GameHUD::current())
        hud->SetTunnelMeteringMode(0.0, final, endless);
    else
        QORCore::DefaultReached<"FlowNeighbours::HudTunnelMeteringMode">();
}

void PlayFlow::HudTunnelMeter(double meters) {
    if (GUI_GameHUD* hud = GUI_GameHUD::current())
        hud->TunnelMeterGizmo(meters);
    else
        QORCore::DefaultReached<"FlowNeighbours::HudTunnelMeter">();
}

// FromFlow translates the logics' result type into the score screen's own, so a new result value
// needs its counterpart there.
void PlayFlow::SetCurrentLevelResult(LevelResult result) {
    GUI_Score::SetCurrentLevelResult(GUI_Score::FromFlow(result));
}

void PlayFlow::SetGameInputActive(bool active) {
    QORCore::QORInput::LumoTouchModule::GameInputActive(active);
}

bool PlayFlow::IsBlackoutShowing() { return GUI_BlackOut::IsBlackout(); }

// Without a black-out screen the callback is dropped and never runs, so a caller must not count on
// it for work that has to happen. With a screen, the callback is set before ShowNow, so it is in
// place when the black-out starts.
void PlayFlow::ShowBlackOut(std::function<void()> onBlack) {
    GUI_BlackOut* blackOut = GUI_BlackOut::instance();
    if (blackOut == nullptr) {
        QORCore::DefaultReached<"FlowNeighbours::ShowBlackOut">();
        return;
    }
    blackOut->SetOnBlackCallback(std::move(onBlack), true);
    GUI_BlackOut::ShowNow();
}

void PlayFlow::CloseBlackOut() { GUI_BlackOut::CloseNow(); }

bool PlayFlow::IsRewardedVideoReady() { return QORCore::QORAds::ADsManager::IsVideoReady(); }

void PlayFlow::ShowRewardVideo(std::function<void(bool)> done) {
    QORCore::QORAds::ADsManager::ShowRewardVideo(std::move(done));
}

// The switch to the score logic happens inside this call, and the bit it yields goes back to the
// caller.
BitSetup* PlayFlow::EndGameSuccess_ImmediateLogicChange() {
    return Logic::switchLogicAndGetBit(Logic::LogicName_Score);
}

// The local static is made on the first call and lasts until the program ends, so the logics can
// keep the pointer.
void PlayFlow::Install() {
    static PlayFlow flow;
    FlowNeighbours::Install(&flow);
}

}  // namespace helixor_scenes
