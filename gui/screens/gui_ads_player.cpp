/*
 * Keeps the list of promoted games and runs the showing of one of them, mostly through static
 * state. StartPromotionalVideo checks the name, stores the callback and asks for the panel.
 * RestoreVisibility starts the countdown and the video, OnUpdateTick swaps the timer for the exit
 * button at zero, and OnClickExit goes back and runs the callback. HidePanel resets the showing
 * but leaves the callback alone, and the video is stopped later, from the tick.
 */
#include "gui/screens/gui_ads_player.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/persistent/player_base.h"
#include "app/persistent/player_manager.h"
#include "app/services/open_links.h"
#include "app/services/vplayer.h"
#include "app/startup/device_info.h"
#include "app/startup/game_runtime_setup.h"
#include "engine/math/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "gui/panels/page_elements.h"
#include "gui/panels/panel_manager.h"
#include "gui/screens/gui_main_menu.h"
#include "uikit/text/extensions_text.h"
#include "uikit/text/text.h"

namespace Helixor {

using QORCore::Panels::PanelManager;

namespace {

void Force(PageAnimator* animator, bool visible) {
    if (animator == nullptr) return;
    if (visible)
        animator->OnPanelShow(FadeMode::Force);
    else
        animator->OnPanelHide(FadeMode::Force);
}

// Fills a pointer only while it is null, so one set by the layout wins.
template <class T>
void FindUnder(engine::RectTransform* root, T*& out) {
    if (out == nullptr && root != nullptr) out = root->gameObject().GetComponentInChildren<T>(true);
}

}  // namespace

// ---- the promoted games ------------------------------------------------------------------------------

std::vector<GUI_AdsPlayer::AdsURLs>& GUI_AdsPlayer::adList() {
    static std::vector<AdsURLs> list;
    return list;
}

std::vector<std::string>& GUI_AdsPlayer::nameList() {
    static std::vector<std::string> names = [] {
        std::vector<std::string> v;
        v.reserve(10);
        return v;
    }();
    return names;
}

bool& GUI_AdsPlayer::listsBuilt() {
    static bool built = false;
    return built;
}

void GUI_AdsPlayer::buildListsOnce() {
    // Before the game is initialised the flag stays false, so a later call tries again; until then
    // both lists are empty.
    if (listsBuilt() || !QORPersistent::GameRuntimeSetup::IsGameInitialized()) return;
    listsBuilt() = true;
    std::vector<AdsURLs>& list = adList();
    list = {{"quarvel", "Quarvel", "", QORCore::QORURL::Open::_Quarvel_URL},
            {"helixor", "Helixor", "", QORCore::QORURL::Open::_Helixor_URL}};
    std::vector<std::string>& names = nameList();
    names.clear();
    // The running game never promotes itself.
    const std::string& running = QORPersistent::GameRuntimeSetup::currentGameNameLower();
    // Runs from the back so that an erase does not shift entries still to be visited. The test
    // compares before it lowers i, so two entries give 1, then 0, and the unsigned index is never
    // used below zero. The names therefore come out in the reverse order of the list.
    for (std::size_t i = list.size(); i-- > 0;) {
        if (list[i].gameName == running)
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        else
            names.push_back(list[i].gameName);
    }
}

const std::vector<GUI_AdsPlayer::AdsURLs>& GUI_AdsPlayer::adURLs() {
    buildListsOnce();
    return adList();
}

const std::vector<std::string>& GUI_AdsPlayer::ValidAdNames() {
    buildListsOnce();
    return nameList();
}

// The pointer leads into the static list. It stays valid because the list does not change once
// built, except in ResetForTests, which clears nextVideoName too.
const GUI_AdsPlayer::AdsURLs* GUI_AdsPlayer::getAdData(const std::string& name) {
    for (const AdsURLs& entry : adURLs())
        if (entry.gameName == name) return &entry;
    return nullptr;
}

void GUI_AdsPlayer::initNewPersistentDefaults(QORPersistent::PlayerDataPersistent::PlayerBase& player) {
    for (const std::string& name : ValidAdNames())
        player.SetLocalAdCounter(name, engine::Random::Range(2, 4));
}

// Resets static state only: _instance and a live screen's own members stay as they are.
void GUI_AdsPlayer::ResetForTests() {
    listsBuilt() = false;
    adList().clear();
    nameList().clear();
    nextVideoName = nullptr;
    stillShowing = false;
    timer = SHOW_TIMER;
    onClosed_ = nullptr;
    installOpened_ = false;
}

// ---- the screen --------------------------------------------------------------------------------------

GUI_AdsPlayer* GUI_AdsPlayer::instance() {
    // The search serves calls that come before Awake has stored the pointer.
    if (_instance == nullptr) _instance = engine::World::Instance().FindObjectOfType<GUI_AdsPlayer>();
    return _instance;
}

void GUI_AdsPlayer::Awake() {
    _instance = this;
    buildListsOnce();
    FindUnder(rootExitButton, animExitButton);
    FindUnder(rootTimerButton, animTimerButton);
    FindUnder(rootTimerButton, labelTimer);
    FindUnder(rootLabelGameName, labelGameName);
    if (imageIOS != nullptr) {
        engine::World::Instance().Destroy(imageIOS);
        imageIOS = nullptr;
    }
    // The listener captures this, so OnDestroy must remove it by the id kept here; 0 means none is
    // registered.
    pauseListener_ =
        engine::World::Instance().AddPauseListener([this](bool paused) { OnGamePaused(paused); });
}

void GUI_AdsPlayer::OnDestroy() {
    if (pauseListener_ != 0) engine::World::Instance().RemoveListener(pauseListener_);
    pauseListener_ = 0;
    GUI_Base::OnDestroy();
    if (_instance == this) _instance = nullptr;
}

bool GUI_AdsPlayer::StartNextAd(const std::string& adRefName) {
    GUI_AdsPlayer* screen = instance();
    if (screen == nullptr) {
        engine::Log::WarningOnce(engine::LogChannel::Ui,
                                 "GUI_AdsPlayer: no promotion screen; no video shown");
        return false;
    }
    return screen->startNextAd(adRefName);
}

bool GUI_AdsPlayer::startNextAd(const std::string& adRefName) {
    PanelManager::ShowView_Stacked(PanelManager::common_AdsPlayer, PanelManager::TransitionType::Continuing);
    const AdsURLs* entry = getAdData(adRefName);
    if (entry == nullptr) return false;
    nextVideoName = entry;
    if (labelGameName != nullptr) QORUI::ExtensionsText::Text(*labelGameName, entry->vizName);
    return true;
}

bool GUI_AdsPlayer::StartPromotionalVideo(const std::string& adRefName, std::function<void(bool)> closed) {
    const std::vector<std::string>& names = ValidAdNames();
    // Checked before the panel is asked for: a name that is not promoted opens no screen, so the flow's
    // rewarded video never starts over an open promotion.
    if (std::find(names.begin(), names.end(), adRefName) == names.end()) {
        engine::Log::Warning(engine::LogChannel::Ui,
                             "GUI_AdsPlayer: \"" + adRefName + "\" is not promoted here");
        return false;
    }
    // Checked before the callback is stored, so without a screen nothing is kept.
    if (instance() == nullptr) {
        engine::Log::WarningOnce(engine::LogChannel::Ui,
                                 "GUI_AdsPlayer: no promotion screen; no video shown");
        return false;
    }
    // Stored before the start and dropped again if that fails; a callback left behind would run at
    // the exit of some later promotion.
    onClosed_ = std::move(closed);
    if (StartNextAd(adRefName)) return true;
    onClosed_ = nullptr;
    return false;
}

void GUI_AdsPlayer::showTimer() {
    // Rounded down, so the countdown opens at 8 and reads 0 during its last second.
    if (labelTimer != nullptr) QORUI::ExtensionsText::Text(*labelTimer, static_cast<int>(std::floor(timer)));
}

void GUI_AdsPlayer::RestoreVisibility() {
    GUI_Base::RestoreVisibility();
    timer = SHOW_TIMER;
    stillShowing = true;
    installOpened_ = false;
    // A screen shown again before its fade-out has ended must not have its new video stopped by
    // the old request.
    stopVideoWhenGone_ = false;
    showTimer();
    Force(animExitButton, false);
    Force(animTimerButton, true);
    if (vplayer != nullptr) vplayer->StartVideo(androidVideo);
}

void GUI_AdsPlayer::HidePanel() {
    GUI_Base::HidePanel();
    // The picture fades out with the screen; the video stops once nothing of the screen shows.
    stopVideoWhenGone_ = true;
    stillShowing = false;
    installOpened_ = false;
    nextVideoName = nullptr;
}

void GUI_AdsPlayer::OnUpdateTick(float guiTick) {
    GUI_Base::OnUpdateTick(guiTick);
    // Stands before the early return below, because HidePanel has already cleared stillShowing
    // when this stop falls due.
    if (stopVideoWhenGone_ && !IsVisible() && !IsLeaving()) {
        stopVideoWhenGone_ = false;
        if (vplayer != nullptr) vplayer->StopVideo();
    }
    // Also runs while no countdown shows; RestoreVisibility sets the value anew for each showing.
    timer -= guiTick;
    if (!stillShowing) return;
    showTimer();
    if (timer <= 0.0f) {
        // Cleared at the first tick that reaches zero, so the buttons are swapped once per
        // showing.
        stillShowing = false;
        Force(animExitButton, true);
        Force(animTimerButton, false);
    }
}

void GUI_AdsPlayer::OnClickExit() {
    // Taken first: the switch back hides this screen inside the request.
    std::function<void(bool)> closed = std::move(onClosed_);
    // A moved-from std::function has an unspecified content, so it is emptied explicitly.
    onClosed_ = nullptr;
    PanelManager::GoBack_User();
    nextVideoName = nullptr;
    // Run last and from a local, so that a callback which starts another promotion does not have
    // its new state cleared here.
    if (closed) closed(true);
}

void GUI_AdsPlayer::OnClickInstall() {
    if (nextVideoName == nullptr) return;
    GUI_MainMenu::OpenExternalURL(openGameInstallURL, false);
}

void GUI_AdsPlayer::openGameInstallURL() {
    const AdsURLs* promoted = nextVideoName;
    // Looked up again because this runs as a callback, and HidePanel may have cleared the
    // promotion since the click.
    if (promoted == nullptr) return;
    QORCore::QORURL::Open::OpenLink(promoted->androidURL, promoted->vizName.c_str());
    // Without a network the link has still been requested, but no click is recorded and the
    // countdown will not be cut.
    if (!QORCore::DeviceInfo::IsConnected()) return;
    if (auto* player = QORPersistent::PlayerManager::Default())
        player->SetLocalAdInstallClicked(promoted->gameName);
    // The countdown goes on: it is cut only if the store page takes the player away.
    installOpened_ = true;
}

void GUI_AdsPlayer::OnGamePaused(bool paused) {
    // Acts on the return, not on the pause, and only while the countdown runs. The flag is then
    // cleared, so another pause without a new install click cuts nothing.
    if (paused || !installOpened_ || !stillShowing) return;
    installOpened_ = false;
    // The minimum never lengthens the wait: 6.2 seconds left become 3, while 1.5 stay 1.5.
    timer = std::min(timer, kTimerAfterInstall);
}

}  // namespace Helixor
