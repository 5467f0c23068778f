/*
 * Runs one shared popup for the daily bonus, the rating request and the follow gift. Each show
 * method fills the labels, puts its actions into the callback slots, picks the visible buttons and
 * calls showPopup last. A tap goes through runAndClose, which runs the slot and then lets
 * hidePopupsAndClear reset the slots and flags and save. In the two gift popups a rewarded video
 * sets commonADWatched4Reward, which doubles the amount both in the text and on collecting, so
 * that flag has to outlive the collecting callback.
 */
#include "gui/screens/gui_overlay.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "app/persistent/player_base.h"
#include "app/persistent/player_manager.h"
#include "app/services/ads_manager.h"
#include "app/services/open_links.h"
#include "audio/audio_manager.h"
#include "audio/audio_store.h"
#include "core/tick.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "game/game_manager.h"
#include "gui/panels/gui_blackout.h"
#include "gui/panels/page_elements.h"
#include "gui/panels/panel_manager.h"
#include "gui/screens/screen_clock.h"
#include "uikit/text/extensions_text.h"
#include "uikit/text/text.h"

namespace Helixor {

using QORCore::QORAds::ADsManager;
using QORPersistent::PlayerDataPersistent::PlayerBase;

namespace {

// The two popups whose text holds a number stay far inside the buffer, whatever the number.
constexpr std::string_view kDailyText = "Thank you for coming back!\nHere is your gift!\n+";
constexpr std::string_view kDailyTextEnd = " Shields";
constexpr std::string_view kFollowText = "Here is ";
constexpr std::string_view kFollowTextEnd = " Coins for you";
// The lowest 32-bit int written with dots between thousands: one sign, ten digits and three dots.
constexpr std::size_t kLongestNumber = 14;  // "-2.147.483.648"
// Checked when compiling, so a longer text or a smaller buffer fails the build. The daily text
// needs 47 + 14 + 8 = 69 characters, the follow text 8 + 14 + 14 = 36.
static_assert(kDailyText.size() + kLongestNumber + kDailyTextEnd.size() <= GUI_Overlay::kTextCapacity);
static_assert(kFollowText.size() + kLongestNumber + kFollowTextEnd.size() <= GUI_Overlay::kTextCapacity);

// Used where something is to be written to the record. The methods that only read ask
// PlayerManager directly and fall back quietly.
PlayerBase* DefaultPlayer() {
    PlayerBase* found = QORPersistent::PlayerManager::Default();
    if (found == nullptr)
        engine::Log::WarningOnce(engine::LogChannel::Game, "GUI_Overlay: no default player record");
    return found;
}

// Switches without a fade, so a button left over from the previous popup is gone before the next
// one appears.
void Force(PageAnimator* animator, bool visible) {
    if (animator == nullptr) return;
    if (visible)
        animator->OnPanelShow(FadeMode::Force);
    else
        animator->OnPanelHide(FadeMode::Force);
}

void Write(QORUI::Text* label, std::string_view text) {
    if (label != nullptr) QORUI::ExtensionsText::Text(*label, text);
}

QORUI::Text* LabelUnder(engine::RectTransform* root) {
    return root != nullptr ? root->gameObject().GetComponentInChildren<QORUI::Text>(true) : nullptr;
}

PageAnimator* AnimatorOf(engine::RectTransform* root) {
    return root != nullptr ? root->gameObject().GetComponentInChildren<PageAnimator>(true) : nullptr;
}

void PlayCoinSound() { QORAudio::AudioManager::PlaySound(AudioStore::AudioID(AudioTypes::insertCoin)); }

}  // namespace

GUI_Overlay* GUI_Overlay::instance() {
    if (_instance == nullptr) _instance = engine::World::Instance().FindObjectOfType<GUI_Overlay>();
    return _instance;
}

void GUI_Overlay::Awake() {
    _instance = this;
    // Parts already assigned are kept; only empty ones are looked up under their root, and a
    // missing root leaves them null. The later writes and fades skip null parts.
    if (labelTitle == nullptr) labelTitle = LabelUnder(elementTitle);
    if (labelText == nullptr) labelText = LabelUnder(elementText);
    // Reserved before any popup writes its text; the checks at the top of the file count on this
    // size.
    if (labelText != nullptr) labelText->SetBufferCapacity(kTextCapacity);
    if (fadeCancel == nullptr) fadeCancel = AnimatorOf(buttonCancel);
    if (labelCancel == nullptr) labelCancel = LabelUnder(buttonCancel);
    if (fadeMaybe == nullptr) fadeMaybe = AnimatorOf(buttonMaybe);
    if (labelMaybe == nullptr) labelMaybe = LabelUnder(buttonMaybe);
    if (fadeOK == nullptr) fadeOK = AnimatorOf(buttonOK);
    if (labelOk == nullptr) labelOk = LabelUnder(buttonOK);
    if (buttonWatchAd == nullptr) buttonWatchAd = AnimatorOf(rootWatchAd);
    if (buttonAdLabel == nullptr) buttonAdLabel = LabelUnder(rootWatchAd);
    if (listOfDailies != nullptr) listOfDailies->SetActive(false);
}

void GUI_Overlay::OnEnable() {
    GUI_Base::OnEnable();
    // Starts closed with empty slots. This runs on every enabling, so a popup does not survive the
    // object being switched off and on, and each time it also triggers a save.
    hidePopupsAndClear();
}

void GUI_Overlay::OnDestroy() {
    GUI_Base::OnDestroy();
    if (_instance == this) _instance = nullptr;
}

void GUI_Overlay::OnLateUpdate() { OnUpdateTick(QORCore::Tick::fDeltaUnpausedTick()); }

void GUI_Overlay::OnUpdateTick(float guiTick) {
    GUI_Base::OnUpdateTick(guiTick);
    // Asked on every tick, because a video can become ready, or stop being so, while the popup is
    // open.
    checkVideoAd_Visibility();
}

bool GUI_Overlay::ImOpen() {
    const GUI_Overlay* overlay = instance();
    return overlay != nullptr && overlay->IsVisible();
}

// ---- closing -----------------------------------------------------------------------------------------

void GUI_Overlay::hidePopupsAndClear() {
    // Hiding comes before checkVideoAd_Visibility, which takes the video button away once the
    // panel is no longer visible.
    GUI_Base::HidePanel();
    tryShowAdIfAvailable = false;
    commonADWatched4Reward = false;
    clearCallbacks();
    checkVideoAd_Visibility();
    // runAndClose runs the button's action before it gets here, so this save includes what the
    // action changed.
    GameManager::DoPersistentSaveNOW();
}

// Emptying callbackWhenADFinishes also serves as the signal to onReachedBlack_StartAD that the
// popup has been closed.
void GUI_Overlay::clearCallbacks() {
    onLocalCallbackCancel = nullptr;
    onLocalCallbackMaybe = nullptr;
    onLocalCallbackOK = nullptr;
    callbackWhenADFinishes = nullptr;
}

void GUI_Overlay::checkVideoAd_Visibility() {
    // The button needs all three: an open popup, a gift that can still be doubled and a video
    // ready to play.
    Force(buttonWatchAd, IsVisible() && tryShowAdIfAvailable && ADsManager::IsVideoReady());
}

void GUI_Overlay::runAndClose(std::function<void()>& callback) {
    // The callback may open another popup or clear the slot: run a copy taken out first.
    std::function<void()> run = std::move(callback);
    // A moved-from std::function is left in an unspecified state, so the slot is emptied
    // explicitly.
    callback = nullptr;
    // Must run before the clearing below: the collecting actions read commonADWatched4Reward, and
    // a reset flag would pay half of the amount shown. An empty slot just closes the popup.
    if (run) run();
    if (GUI_Overlay* overlay = instance()) overlay->hidePopupsAndClear();
}

void GUI_Overlay::OnClickCancel() { runAndClose(onLocalCallbackCancel); }
void GUI_Overlay::OnClickMaybe() { runAndClose(onLocalCallbackMaybe); }
void GUI_Overlay::OnClickOK() { runAndClose(onLocalCallbackOK); }

void GUI_Overlay::showPopup() { GUI_Base::RestoreVisibility(); }

void GUI_Overlay::SetText(std::string_view text) {
    // Text beyond kTextCapacity bytes is cut off.
    Write(labelText, text.substr(0, std::min<std::size_t>(text.size(), kTextCapacity)));
}

// ---- the doubling video ------------------------------------------------------------------------------

void GUI_Overlay::OnUserClickADFromGUI() {
    // The second condition allows one doubling per popup; the flag is cleared when a gift popup
    // opens or closes.
    if (GUI_BlackOut::IsBlackout() || commonADWatched4Reward) return;
    GUI_BlackOut* blackOut = GUI_BlackOut::instance();
    if (blackOut == nullptr) {
        engine::Log::WarningOnce(engine::LogChannel::Ui, "GUI_Overlay: no black-out screen; no video");
        return;
    }
    blackOut->SetOnBlackCallback(onReachedBlack_StartAD, true);
    GUI_BlackOut::ShowNow();
}

void GUI_Overlay::onReachedBlack_StartAD() {
    // A popup closed while the screen went black has no gift left to double (the black-out closes itself).
    if (!callbackWhenADFinishes) return;
    // The slot holds the doubler of the popup that is open, so this one method serves both gifts.
    ADsManager::ShowRewardVideo(callbackWhenADFinishes);
}

// ---- the daily bonus ---------------------------------------------------------------------------------

void GUI_Overlay::ShowDailyBonus(bool wasConsecutiveDay) {
    if (GUI_Overlay* overlay = instance())
        overlay->showDailyBonus(wasConsecutiveDay);
    else
        engine::Log::WarningOnce(engine::LogChannel::Ui,
                                 "GUI_Overlay: no popup screen; no daily bonus shown");
}

int GUI_Overlay::CalcFinalDailyBonus() {
    const PlayerBase* player = QORPersistent::PlayerManager::Default();
    // Grows by one with each bonus collected: after 3 of them it is kDailyBonusBase + 3, and twice
    // that once the video was watched. Without a player the base alone is used.
    const int bonus = (player != nullptr ? player->DailyBonusesCollected() : 0) + kDailyBonusBase;
    return commonADWatched4Reward ? bonus * 2 : bonus;
}

// Reads the amount anew on each call, so the video's callback only has to call it again to show
// the doubled number.
void GUI_Overlay::writeDailyText() {
    if (labelText != nullptr)
        QORUI::ExtensionsText::Text(*labelText, kDailyText, CalcFinalDailyBonus(), kDailyTextEnd);
}

void GUI_Overlay::showDailyBonus(bool wasConsecutiveDay) {
    // Kept until the player collects, when onAcceptDailyBonus uses it to continue or reset the run
    // of days.
    thisConcecutiveDaily = wasConsecutiveDay;
    Write(labelTitle, "Daily bonus!");
    tryShowAdIfAvailable = true;
    // Has to be cleared before writeDailyText, which would otherwise print a doubled amount.
    commonADWatched4Reward = false;
    writeDailyText();
    Write(labelMaybe, "Collect!");
    onLocalCallbackCancel = nullptr;
    onLocalCallbackMaybe = onAcceptDailyBonus;
    // The OK button is hidden here, but its slot collects the bonus just as "Collect!" does.
    onLocalCallbackOK = onAcceptDailyBonus;
    Force(fadeCancel, false);
    Force(fadeOK, false);
    Force(fadeMaybe, true);
    callbackWhenADFinishes = onAdsFinished_DailyDoubler;
    showPopup();
}

void GUI_Overlay::onAcceptDailyBonus() {
    PlayerBase* player = DefaultPlayer();
    // Without a record nothing is paid or counted, though runAndClose still closes the popup.
    if (player == nullptr) return;
    // Taken before the counter below goes up; afterwards it would be higher than the number the
    // popup showed.
    const int amount = CalcFinalDailyBonus();
    PlayCoinSound();
    auto& game = player->Games().Helixor();
    game.ShieldStorage(game.ShieldStorage() + amount);
    player->DailyBonusesCollected(player->DailyBonusesCollected() + 1);
    // A consecutive day turns 4 into 5; a day reached after a gap sets the count back to 0.
    player->DailyConsecutiveCount(thisConcecutiveDaily ? player->DailyConsecutiveCount() + 1 : 0);
    // Three hours back within the day: tomorrow's bonus comes with tomorrow's date however late today is.
    QORPersistent::DateStamp accepted = ScreenClock::NowUTC();
    // Collected at 23:30, the stamp reads 20:30 of the same day; at 01:00 the clamp keeps it from
    // slipping into yesterday, which would make a second bonus due today.
    accepted.SubtractHours_Clamp2SameDay(3);
    player->DailyStartBonusLastAcceptedDate(accepted);
    GameManager::DoPersistentSaveNOW();
}

void GUI_Overlay::onAdsFinished_DailyDoubler(bool rewarded) {
    if (rewarded) {
        // Withdraws the video button on the next check. An abandoned video changes neither flag,
        // so the player may try again.
        tryShowAdIfAvailable = false;
        commonADWatched4Reward = true;
        // The flag is already set, so the rewritten text shows twice the amount.
        if (GUI_Overlay* overlay = instance()) overlay->writeDailyText();
    }
    GUI_BlackOut::CloseNow();
}

// ---- the rating request ------------------------------------------------------------------------------

bool GUI_Overlay::IsAboutTime() {
    const PlayerBase* player = QORPersistent::PlayerManager::Default();
    // No record means no request, as there is no date to measure from.
    if (player == nullptr) return false;
    return player->AppRaterLastSeenDate().HasEnoughTimePassed(nextAppRaterTimeHours, 0,
                                                              ScreenClock::NowUTC());
}

void GUI_Overlay::TryShowAppRater() {
    if (GUI_Overlay* overlay = instance())
        overlay->ShowRateMyApp();
    else
        engine::Log::WarningOnce(engine::LogChannel::Ui,
                                 "GUI_Overlay: no popup screen; no rating request shown");
}

void GUI_Overlay::ShowRateMyApp() {
    Write(labelTitle, "Having Fun?");
    SetText("Do you like the game?\nPlease Rate it!");
    Write(labelCancel, "No Thanks");
    Write(labelMaybe, "Ask Later");
    Write(labelOk, "Yes!");
    // The three answers are the values checkForAppRater tests: -1 and 1 end the requests, 0 leaves
    // them open.
    onLocalCallbackCancel = [] {
        if (PlayerBase* player = DefaultPlayer()) player->AppRaterPopupResult(-1);
    };
    onLocalCallbackMaybe = [] {
        if (PlayerBase* player = DefaultPlayer()) player->AppRaterPopupResult(0);
    };
    onLocalCallbackOK = [] {
        // Stored before the black-out is asked for, so the answer counts even if the rating page
        // cannot be opened.
        if (PlayerBase* player = DefaultPlayer()) player->AppRaterPopupResult(1);
        if (GUI_BlackOut* blackOut = GUI_BlackOut::instance()) {
            // A static function, because this popup closes and clears its slots right after the
            // tap, before the screen is black.
            blackOut->SetOnBlackCallback(openRatingURL, true);
            GUI_BlackOut::ShowNow();
        }
    };
    Force(fadeCancel, true);
    Force(fadeMaybe, true);
    Force(fadeOK, true);
    showPopup();
    // Dated when shown, not when answered, so the pause until the next request runs from here
    // whichever button is tapped.
    if (PlayerBase* player = DefaultPlayer()) player->AppRaterLastSeenDate(ScreenClock::NowUTC());
}

void GUI_Overlay::openRatingURL() { QORCore::QORURL::Open::callbackRateApp(); }

// ---- the follow gift ---------------------------------------------------------------------------------

int GUI_Overlay::CalcFinalFollowGift() {
    // A fixed reward: unlike the daily bonus, it does not grow with the number collected.
    return commonADWatched4Reward ? SOCIAL_FOLLOW_REWARD_COINS * 2 : SOCIAL_FOLLOW_REWARD_COINS;
}

void GUI_Overlay::writeFollowText() {
    if (labelText != nullptr)
        QORUI::ExtensionsText::Text(*labelText, kFollowText, CalcFinalFollowGift(), kFollowTextEnd);
}

void GUI_Overlay::ShowSocialFollowerPopup() {
    Write(labelTitle, "Thank you!");
    tryShowAdIfAvailable = true;
    // Cleared before the text is written, for the same reason as in the daily popup.
    commonADWatched4Reward = false;
    writeFollowText();
    Write(labelMaybe, "Collect!");
    onLocalCallbackCancel = nullptr;
    onLocalCallbackMaybe = onAcceptGift;
    // Unlike in the daily popup, OK has no action here and would only close the popup without
    // paying.
    onLocalCallbackOK = nullptr;
    Force(fadeCancel, false);
    Force(fadeOK, false);
    Force(fadeMaybe, true);
    callbackWhenADFinishes = onAdsFinished_SocialDoubler;
    showPopup();
}

void GUI_Overlay::onAcceptGift() {
    PlayerBase* player = DefaultPlayer();
    if (player == nullptr) return;
    PlayCoinSound();
    // Reads the doubled or single amount while the video flag is still set; runAndClose clears it
    // just afterwards.
    player->Coins(player->Coins() + CalcFinalFollowGift());
    // Only a tally; the size of the next gift does not depend on it.
    player->FollowMeBonusesCollected(player->FollowMeBonusesCollected() + 1);
}

void GUI_Overlay::onAdsFinished_SocialDoubler(bool rewarded) {
    // Same pattern as the daily doubler, but it rewrites the follow text; the black-out is closed
    // with or without a reward.
    if (rewarded) {
        tryShowAdIfAvailable = false;
        commonADWatched4Reward = true;
        if (GUI_Overlay* overlay = instance()) overlay->writeFollowText();
    }
    GUI_BlackOut::CloseNow();
}

}  // namespace Helixor
