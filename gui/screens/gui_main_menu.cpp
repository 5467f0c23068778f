/*
 * Prepares the menu in two steps on each showing: RestoreVisibility does the immediate checks and
 * schedules delayedCallbackAllMenuUIInit for the rest. HidePanel and OnDestroy both undo what
 * outlives the showing, namely the coin listener and the scheduled call, since each holds a
 * pointer to this screen. Button taps then take one of three ways: through PanelManager to another
 * panel, through startGame to a run, or through GUI_BlackOut with a callback that does its work
 * once the screen is black. The chosen level is written to the player's record before a run starts
 * or the map opens.
 */
#include "gui/screens/gui_main_menu.h"

#include <algorithm>
#include <utility>

#include "app/persistent/config_persistent.h"
#include "app/persistent/player_base.h"
#include "app/persistent/player_manager.h"
#include "app/services/ads_manager.h"
#include "app/services/open_links.h"
#include "app/services/social_api.h"
#include "app/startup/device_info.h"
#include "audio/audio_manager.h"
#include "audio/audio_store.h"
#include "core/jobs/qor_threading_rx.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "game/game_manager.h"
#include "game/level/level_setup.h"
#include "game/level/level_setups.h"
#include "gui/panels/gui_blackout.h"
#include "gui/panels/page_elements.h"
#include "gui/panels/panel_manager.h"
#include "gui/screens/gui_overlay.h"
#include "gui/screens/gui_shop_coins.h"
#include "gui/screens/screen_clock.h"

namespace Helixor {

using QORCore::Panels::PanelManager;
using QORPersistent::DateStamp;
using QORPersistent::PlayerDataPersistent::PlayerBase;
using Player_Helixor = QORPersistent::PlayerDataPersistent::Player_Helixor;

namespace {

void Show(PageAnimator* animator, FadeMode mode) {
    if (animator != nullptr) animator->OnPanelShow(mode);
}
void Hide(PageAnimator* animator, FadeMode mode) {
    if (animator != nullptr) animator->OnPanelHide(mode);
}
// An on-off item: shown by a user's action, hidden at once.
void OnItemVis(PageAnimator* animator, bool visible) {
    if (visible)
        Show(animator, FadeMode::Interaction);
    else
        Hide(animator, FadeMode::Force);
}

}  // namespace

GUI_MainMenu* GUI_MainMenu::instance() {
    if (_instance == nullptr) _instance = engine::World::Instance().FindObjectOfType<GUI_MainMenu>();
    return _instance;
}

void GUI_MainMenu::Awake() { _instance = this; }

void GUI_MainMenu::OnDestroy() {
    // The listener and the delayed call both capture this, so they must be gone before the object
    // is.
    stopListeningToCoins();
    disposable_DelayedMainMenuInitCall.Dispose();
    GUI_Base::OnDestroy();
    if (_instance == this) _instance = nullptr;
}

// Null when no manager is running; callers test the result, and the log gets the warning once
// however often a button is tapped.
GameManager* GUI_MainMenu::game() {
    auto* manager = GameManager::Running();
    if (manager == nullptr)
        engine::Log::WarningOnce(engine::LogChannel::Game,
                                 "GUI_MainMenu: no game manager; no run is started");
    return manager;
}

PlayerBase* GUI_MainMenu::player() {
    PlayerBase* found = QORPersistent::PlayerManager::Default();
    if (found == nullptr)
        engine::Log::WarningOnce(engine::LogChannel::Game, "GUI_MainMenu: no default player record");
    return found;
}

// ---- showing and hiding ----------------------------------------------------------------------------

void GUI_MainMenu::RestoreVisibility() {
    // Comes first because onCoinsChangedCallback below returns early unless the panel is visible.
    GUI_Base::RestoreVisibility();
    PlayerBase* record = player();
    if (record != nullptr) {
        Player_Helixor& game = record->Games().Helixor();
        // A stored name that is not a known level is replaced by the rush level.
        // OnClickLeaderboard later looks up level data by this name, so it has to be valid.
        if (!LevelSetups::IsLevel(game.LastPlayedLevelRefName()))
            game.LastPlayedLevelRefName(LevelSetups::RushModeLevelName);
    }
    // The listener reports later changes only, so the shop button is brought up to date once by
    // hand.
    onCoinsChangedCallback();
    configMakeVisible(false);
    // Uses the UTC clock, as the stored date does; mixing in local time would move the day
    // boundary.
    checkDailyBonus(ScreenClock::NowUTC());
    QORAudio::AudioManager::Helixor_ChangeMusic_Mainmenu();

    float delay = kShowDelaySeconds;
    // The first showing of this object notes the start date and waits 2 seconds; later ones wait
    // 0.3 seconds.
    if (firstInitialEntertoMainMenu) {
        if (record != nullptr) record->GameStartLastDate(ScreenClock::NowUTC());
        delay = kFirstShowDelaySeconds;
        firstInitialEntertoMainMenu = false;
    }
    // Drops a call still waiting from an earlier showing, so that the delayed step runs once per
    // showing.
    disposable_DelayedMainMenuInitCall.Dispose();
    disposable_DelayedMainMenuInitCall =
        QORCore::QORThreading::InvokeSecondsDelayed(delay, [this] { delayedCallbackAllMenuUIInit(); });

    // The panel can be shown again without having been hidden. A second registration would
    // overwrite the only stored token, and the first listener could then no longer be removed.
    if (!hasCoinCallback) {
        coinListener_ = QORPersistent::PlayerDataPersistent::onCoinsValueChanged.Add(
            [this] { onCoinsChangedCallback(); });
        hasCoinCallback = true;
    }
}

void GUI_MainMenu::HidePanel() {
    GUI_Base::HidePanel();
    stopListeningToCoins();
    configMakeVisible(false);
    // Without this, a menu left within the delay would still bring up its social buttons or the
    // rating request over the next panel.
    disposable_DelayedMainMenuInitCall.Dispose();
}

void GUI_MainMenu::stopListeningToCoins() {
    // Makes the call harmless when nothing is registered, as when OnDestroy follows HidePanel.
    if (!hasCoinCallback) return;
    QORPersistent::PlayerDataPersistent::onCoinsValueChanged.Remove(coinListener_);
    coinListener_ = 0;
    hasCoinCallback = false;
}

// ---- the checks ------------------------------------------------------------------------------------

void GUI_MainMenu::onCoinsChangedCallback() {
    // Changes made while the menu is hidden can be ignored, because RestoreVisibility calls this
    // again on the next showing.
    if (!IsVisible()) return;
    OnItemVis(animCoinShop, GUI_ShopCoins::HasEnoughCoins2BuyAnything());
}

GUI_MainMenu::DailyBonusOffer GUI_MainMenu::DailyBonusFor(const DateStamp& lastAccepted,
                                                          const DateStamp& now) {
    // Year 0 marks a date that was never stored.
    if (lastAccepted.year == 0) return DailyBonusOffer::FirstDay;
    // A clock set back to an earlier date also ends here, so it brings no bonus.
    if (!now.IsNewerDateThan(lastAccepted)) return DailyBonusOffer::NotYet;
    // Works on a copy because AddTime changes the stamp in place. Only dates are compared: with a
    // bonus accepted on 10 May at 20:00, 11 May at 00:05 is ConsecutiveDay, 10 May at 23:00 is
    // NotYet and 13 May is LaterDay.
    DateStamp dayAfter = lastAccepted;
    dayAfter.AddTime(24, 0);
    return dayAfter.IsSameDate(now) ? DailyBonusOffer::ConsecutiveDay : DailyBonusOffer::LaterDay;
}

void GUI_MainMenu::checkDailyBonus(const DateStamp& now) {
    PlayerBase* record = player();
    if (record == nullptr) return;
    switch (DailyBonusFor(record->DailyStartBonusLastAcceptedDate(), now)) {
        // The first visit only starts the count: today is stored without a popup, so the first
        // bonus can come on a later date.
        case DailyBonusOffer::FirstDay:
            record->DailyStartBonusLastAcceptedDate(now);
            record->DailyConsecutiveCount(0);
            break;
        case DailyBonusOffer::NotYet:
            break;
        // The stored date is left alone in this case and the next. It moves when the player
        // collects in GUI_Overlay, so a bonus that was not collected is offered again on the next
        // showing.
        case DailyBonusOffer::ConsecutiveDay:
            GUI_Overlay::ShowDailyBonus(true);
            break;
        case DailyBonusOffer::LaterDay:
            GUI_Overlay::ShowDailyBonus(false);
            break;
    }
}

void GUI_MainMenu::delayedCallbackAllMenuUIInit() {
    if (PlayerBase* record = player()) {
        const int started = record->Games().Helixor().GamesStartedCount();
        // The order must match kSocialThresholds, as both are read with the same index. With 7
        // games started, the buttons for 3 and 6 appear and those for 10 and 14 do not.
        PageAnimator* const buttons[4] = {socialTwitter, socialFacebook, socialInstagram, socialYoutube};
        for (int i = 0; i < 4; ++i)
            if (started >= kSocialThresholds[i]) Show(buttons[i], FadeMode::PanelChange);
    }
    checkForAppRater();
}

void GUI_MainMenu::checkForAppRater() {
    GameManager* manager = game();
    PlayerBase* record = player();
    if (manager == nullptr || record == nullptr) return;
    // GUI_Overlay stores -1 for a refusal and 1 for consent, and both end the requests for good.
    // "Ask Later" stores 0, which lets the request come back.
    const int answer = record->AppRaterPopupResult();
    // Asks only a player who is doing well: at least two games started and two finished with
    // success in this session, and ten successes overall.
    const bool due = manager->gamesStartedOnThisSession >= 2 &&
                     manager->appRater_gamesFinishedSuccessOnThisSession >= 2 && answer != -1 &&
                     answer != 1 && record->Games().Helixor().GamesFinishedSuccessCount() >= 10 &&
                     !IsComingFromBlackout();
    // IsAboutTime adds the minimum pause since the request was last seen.
    if (due && GUI_Overlay::IsAboutTime()) GUI_Overlay::TryShowAppRater();
}

// ---- music and sound toggles -----------------------------------------------------------------------

void GUI_MainMenu::configMakeVisible(bool vis) {
    // Stored first, because configUpdateMuteIcons reads it below and the config button's toggle
    // inverts it on the next tap.
    lastConfigButtonsVisibility = vis;
    if (vis) {
        Show(animFX, FadeMode::Interaction);
        Show(animMusic, FadeMode::Interaction);
        Show(animMore, FadeMode::Interaction);
    } else {
        Hide(animFX, FadeMode::Force);
        Hide(animMusic, FadeMode::Force);
        Hide(animMore, FadeMode::Force);
    }
    configUpdateMuteIcons();
}

void GUI_MainMenu::configUpdateMuteIcons() {
    // The mute marks belong to buttons that are now folded away, so they go too, whatever the
    // volumes are.
    if (!lastConfigButtonsVisibility) {
        Hide(animMusicMute, FadeMode::Force);
        Hide(animFXMute, FadeMode::Force);
        return;
    }
    const auto& settings = QORPersistent::ConfigPersistent::saved();
    // The comparison is strict: a volume of 0.05 shows the mark, one of exactly kVolumeOff does
    // not.
    OnItemVis(animMusicMute, settings.musicVolume() < kVolumeOff);
    OnItemVis(animFXMute, settings.sfxVolume() < kVolumeOff);
}

void GUI_MainMenu::OnClickConfig_Music() {
    auto& settings = QORPersistent::ConfigPersistent::saved();
    // A two-way switch that forgets the old level: 0.05 counts as off and becomes 1.0, while 0.4
    // becomes 0.0 and returns as 1.0 on the next tap.
    settings.musicVolume(settings.musicVolume() < kVolumeOff ? 1.0f : 0.0f);
    // Music may be playing already, so the new volume is handed to the audio manager at once.
    QORAudio::AudioManager::ChangeMusicVolume(settings.musicVolume());
    configUpdateMuteIcons();
}

void GUI_MainMenu::OnClickConfig_FX() {
    auto& settings = QORPersistent::ConfigPersistent::saved();
    settings.sfxVolume(settings.sfxVolume() < kVolumeOff ? 1.0f : 0.0f);
    configUpdateMuteIcons();
}

void GUI_MainMenu::OnClickConfig_More() {
    PanelManager::ShowView_Stacked(PanelManager::common_Config, PanelManager::TransitionType::Continuing);
}

// ---- starting runs and switching -------------------------------------------------------------------

void GUI_MainMenu::startGame() {
    GameManager* manager = game();
    if (manager == nullptr) return;
    // True means an advert was shown and the callback starts the run afterwards; false means the
    // run starts here. Just one of the two may call InitNewGame. The lambda captures the manager
    // because this method is static.
    if (!manager->CheckForForcedAD_ShowIfAvailable([manager] { manager->InitNewGame(); }))
        manager->InitNewGame();
}

void GUI_MainMenu::OnClickStartGame_Rush() {
    // A tap while the switch is refused is dropped before the record is touched, so the last
    // played level stays as it was.
    if (!PanelManager::CanSwitchToPanel(PanelManager::common_StageSelector)) return;
    // A missing record does not stop the run; only the level choice goes unrecorded.
    if (PlayerBase* record = player())
        record->Games().Helixor().LastPlayedLevelRefName(LevelSetups::RushModeLevelName);
    startGame();
}

void GUI_MainMenu::OnClickStartGame_Stages() {
    PlayerBase* record = player();
    if (record == nullptr) return;
    Player_Helixor& game = record->Games().Helixor();
    // This is a local copy: the change of stage below has no effect until SetPersistentLevelData
    // writes it back.
    Player_Helixor::LevelData stages = game.GetPersistentLevelData(LevelSetups::StageRunLevelName);
    // Stages count from 0 and a negative value means none cleared. A player who has cleared stage
    // 0 already gets the map, while a new one goes straight into the first stage.
    if (stages.MaxStageCleared() >= 0) {
        openMap();
        return;
    }
    game.LastPlayedLevelRefName(LevelSetups::StageRunLevelName);
    stages.CurSelectedStageNum(0);
    game.SetPersistentLevelData(LevelSetups::StageRunLevelName, stages);
    startGame();
}

void GUI_MainMenu::openMap() {
    // Static and guarded by itself, because it is reached from several places and not just from
    // the map button.
    if (!PanelManager::CanSwitchToPanel(PanelManager::common_StageSelector)) return;
    if (PlayerBase* record = player())
        record->Games().Helixor().LastPlayedLevelRefName(LevelSetups::StageRunLevelName);
    PanelManager::ShowView_Stacked(PanelManager::common_StageSelector,
                                   PanelManager::TransitionType::Continuing);
}

void GUI_MainMenu::OnClickCoin2ShieldsShop() {
    if (!PanelManager::CanSwitchToPanel(PanelManager::common_CoinsShop)) return;
    PanelManager::ShowView_Stacked(PanelManager::common_CoinsShop, PanelManager::TransitionType::Continuing);
}

// ---- the coin gift ---------------------------------------------------------------------------------

int GUI_MainMenu::GiftCoins(int coinsEarnedEver) {
    // Integer division, then the floor: 5000 coins earned give 5000 / 20 = 250, while 1000 give 50
    // and are raised to 100. The divisor can be changed at run time and must not become 0.
    return std::max(kGiftMinimumCoins, coinsEarnedEver / giftPercentage4CurrentCreditsAmount);
}

void GUI_MainMenu::OnClickGiftCredits() {
    // A black-out already running has its own callback, which a second tap must not replace.
    if (GUI_BlackOut::IsBlackout()) return;
    GUI_BlackOut* blackOut = GUI_BlackOut::instance();
    if (blackOut == nullptr) {
        engine::Log::WarningOnce(engine::LogChannel::Ui, "GUI_MainMenu: no black-out screen; no gift video");
        return;
    }
    // Both steps of the gift are static functions, so they do not depend on this screen still
    // existing when they are called.
    blackOut->SetOnBlackCallback(onReachedBlack_GiftBonus, true);
    GUI_BlackOut::ShowNow();
}

void GUI_MainMenu::onReachedBlack_GiftBonus() {
    // Readiness is asked only now, when the screen is black; with no video ready, no gift is
    // given.
    if (!QORCore::QORAds::ADsManager::IsVideoReady()) return;
    QORCore::QORAds::ADsManager::ShowRewardVideo(onAdsFinished_Gift);
}

void GUI_MainMenu::onAdsFinished_Gift(bool rewarded) {
    if (rewarded) {
        if (PlayerBase* record = player()) {
            // The gift is worked out from the total earned before this payment, since the argument
            // is evaluated before Coins stores the new balance.
            record->Coins(record->Coins() + GiftCoins(record->CoinsEarnedEver()));
            QORAudio::AudioManager::PlaySound(AudioStore::AudioID(AudioTypes::insertCoin));
        }
    }
    // Runs for an abandoned video as well, so that the black-out is lifted with or without a
    // reward.
    GUI_BlackOut::CloseNow();
}

// ---- games service and links -----------------------------------------------------------------------

void GUI_MainMenu::OnClickAchievements() { QORCore::QORSocial::SocialAPI::ShowAchievementsUI(); }

void GUI_MainMenu::OnClickLeaderboard() {
    PlayerBase* record = player();
    // Without a record the rush level's board is opened.
    const std::string& level = record != nullptr ? record->Games().Helixor().LastPlayedLevelRefName()
                                                 : LevelSetups::RushModeLevelName;
    // The games service knows its boards by other names than the level names, hence the mapping.
    QORCore::QORSocial::SocialAPI::ShowLeaderboardUI(
        LevelSetups::GetLevelStaticData(level)->GetMappedScoreboardName());
}

void GUI_MainMenu::OpenExternalURL(std::function<void()> onBlackCallback, bool needsInternet) {
    // The cheap refusals come first, so nothing goes black for a link that would not be opened.
    if (needsInternet && !QORCore::DeviceInfo::IsConnected()) return;
    if (!PanelManager::CanSwitchPanel() || GUI_BlackOut::IsBlackout()) return;
    GUI_BlackOut* blackOut = GUI_BlackOut::instance();
    if (blackOut == nullptr) {
        engine::Log::WarningOnce(engine::LogChannel::Ui, "GUI_MainMenu: no black-out screen; no link opened");
        return;
    }
    // The link opens from this callback, once the screen is black, and not during the tap.
    blackOut->SetOnBlackCallback(std::move(onBlackCallback), true);
    GUI_BlackOut::ShowNow();
}

void GUI_MainMenu::OnClickOtherGames() {
    OpenExternalURL(QORCore::QORURL::Open::callbackOpenOtherGames, false);
}
// Like the button above, these links pass false: the connection is not checked and the black-out
// starts even when the device is offline.
void GUI_MainMenu::OnClickFacebook() { OpenExternalURL(QORCore::QORURL::Open::callbackFacebook, false); }
void GUI_MainMenu::OnClickTwitter() { OpenExternalURL(QORCore::QORURL::Open::callbackTwitter, false); }
void GUI_MainMenu::OnClickInstagram() { OpenExternalURL(QORCore::QORURL::Open::callbackInstagram, false); }
void GUI_MainMenu::OnClickYoutube() { OpenExternalURL(QORCore::QORURL::Open::callbackYoutube, false); }
void GUI_MainMenu::OnClickTumblr() { OpenExternalURL(QORCore::QORURL::Open::callbackTumblr, false); }
void GUI_MainMenu::OnClickWebsite() { OpenExternalURL(QORCore::QORURL::Open::callbackWebsite, false); }

}  // namespace Helixor
