#pragma once
// GUI_MainMenu: the screen of the panel "mainmenu", over the tunnel's idle flight after the intro and
// after every run. It starts the endless level and the stage level, opens the stage selection, the
// coin shop and the settings, toggles music and sound, plays a rewarded video for a coin gift behind
// the black-out, opens the maker's links behind it, shows the games service's achievements and
// leaderboard, and on each showing checks the daily bonus; a moment later it shows the social buttons
// the player has earned and checks the rating request.
//
// The buttons' animators are set by the layout builder; a missing one is skipped. The game is reached
// through the installed game manager and the default player's record; without them the handlers that
// need them log once and do nothing. Main thread only.
#include <functional>
#include <string>

#include "app/persistent/date_stamp.h"
#include "core/signal.h"
#include "engine/scene/scheduler.h"
#include "gui/panels/gui_base.h"

namespace QORPersistent::PlayerDataPersistent {
class PlayerBase;
}

namespace Helixor {

class GameManager;
class PageAnimator;

class GUI_MainMenu : public GUI_Base {
public:
    // The coin gift is this share (1 / n) of the coins earned ever, at least kGiftMinimumCoins.
    static inline int giftPercentage4CurrentCreditsAmount = 20;
    static constexpr int kGiftMinimumCoins = 100;
    // Games started before each social button shows: Twitter, Facebook, Instagram, YouTube.
    static constexpr int kSocialThresholds[4] = {3, 6, 10, 14};
    // Below this a volume setting counts as off.
    static constexpr float kVolumeOff = 0.1f;
    static constexpr float kFirstShowDelaySeconds = 2.0f;
    static constexpr float kShowDelaySeconds = 0.3f;

    // Animators of the buttons (set by the layout builder).
    PageAnimator* animMusic = nullptr;
    PageAnimator* animMusicMute = nullptr;
    PageAnimator* animFX = nullptr;
    PageAnimator* animFXMute = nullptr;
    PageAnimator* animMore = nullptr;
    PageAnimator* socialTwitter = nullptr;
    PageAnimator* socialFacebook = nullptr;
    PageAnimator* socialInstagram = nullptr;
    PageAnimator* socialTumblr = nullptr;
    PageAnimator* socialYoutube = nullptr;
    PageAnimator* socialWebsite = nullptr;
    PageAnimator* animCoinShop = nullptr;
    PageAnimator* animADGiftButton = nullptr;

    bool firstInitialEntertoMainMenu = true;
    engine::ScheduleHandle disposable_DelayedMainMenuInitCall;
    bool hasCoinCallback = false;
    bool lastConfigButtonsVisibility = false;

    // The scene's screen: the one created last, else the first found.
    static GUI_MainMenu* instance();

    void Awake() override;
    void OnDestroy() override;
    void RestoreVisibility() override;
    void HidePanel() override;

    // --- buttons ---
    void OnClickStartGame_Rush();
    void OnClickStartGame_Stages();
    void OnClickMap() { openMap(); }
    void OnClickCoin2ShieldsShop();
    void OnClickGiftCredits();
    void OnClickConfig() { configMakeVisibleToggle(); }
    void configMakeVisibleToggle() { configMakeVisible(!lastConfigButtonsVisibility); }
    void OnClickConfig_Music();
    void OnClickConfig_FX();
    void OnClickConfig_More();
    void OnClickAchievements();
    void OnClickLeaderboard();
    void OnClickOtherGames();
    void OnClickFacebook();
    void OnClickTwitter();
    void OnClickInstagram();
    void OnClickYoutube();
    void OnClickTumblr();
    void OnClickWebsite();

    // To the stage selection (the score screen uses it too).
    static void openMap();
    // Opens a link behind the black-out: nothing when it needs the network and the device has none
    // (DeviceInfo::IsConnected), when a panel switch is pending, or when the black-out already runs.
    static void OpenExternalURL(std::function<void()> onBlackCallback, bool needsInternet);

    // --- the steps, public for the screen's tests ---
    void configMakeVisible(bool vis);
    void configUpdateMuteIcons();
    void onCoinsChangedCallback();
    // What the daily bonus offers, by the UTC calendar dates of the last accepted bonus and now: never
    // on the first day (no date stored yet), then once a later date has come, the day after or later.
    enum class DailyBonusOffer { FirstDay, NotYet, ConsecutiveDay, LaterDay };
    static DailyBonusOffer DailyBonusFor(const QORPersistent::DateStamp& lastAccepted,
                                         const QORPersistent::DateStamp& now);
    void checkDailyBonus(const QORPersistent::DateStamp& now);
    void delayedCallbackAllMenuUIInit();
    void checkForAppRater();
    static void onReachedBlack_GiftBonus();
    static void onAdsFinished_Gift(bool rewarded);
    // The gift for a player who earned that many coins ever.
    static int GiftCoins(int coinsEarnedEver);

private:
    static GameManager* game();
    static QORPersistent::PlayerDataPersistent::PlayerBase* player();
    // The forced advert first when one is due, then the run.
    static void startGame();
    void stopListeningToCoins();

    static inline GUI_MainMenu* _instance = nullptr;
    QORCore::Signal<>::Token coinListener_ = 0;
};

}  // namespace Helixor
