#pragma once
// GUI_Overlay: the popup that lies over the current screen: a title, a text, up to three buttons
// (Cancel, Maybe, OK) and a watch-video button that doubles a gift. It serves the daily bonus
// (shields), the rating request and a coin gift for following the maker. It is no registered panel: it
// shows and hides itself through the screen base and ticks itself in the frame loop's Late phase, on
// the unpaused tick. One popup at a time: a popup shown while another is open replaces its texts and
// callbacks.
//
// A button runs its popup's callback, then closes the popup; closing clears the callbacks and video
// flags and saves the settings and the changed players at once. The overlay also closes (and saves)
// each time it is enabled, so it starts hidden. While a popup is open the panel manager keeps the coin
// strip hidden. The popup's text is written into an edit buffer of 200 characters: a longer text is cut
// there. Main thread only.
#include <functional>
#include <string_view>

#include "core/lumo_update_interfaces.h"
#include "gui/panels/gui_base.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace QORUI {
class Text;
}

namespace Helixor {

class PageAnimator;

class GUI_Overlay : public GUI_Base, public QORCore::ILumoUpdate_LateSingle {
public:
    static constexpr int nextAppRaterTimeHours = 24;
    static constexpr int SOCIAL_FOLLOW_REWARD_COINS = 200;
    static constexpr int kTextCapacity = 200;
    // The daily bonus: this many shields more than the bonuses collected so far.
    static constexpr int kDailyBonusBase = 2;

    // Set by the layout builder; the labels and animators are found under their roots when not set.
    engine::RectTransform* moverFrame = nullptr;
    engine::RectTransform* elementTitle = nullptr;
    QORUI::Text* labelTitle = nullptr;
    engine::RectTransform* elementText = nullptr;
    QORUI::Text* labelText = nullptr;
    engine::GameObject* listOfDailies = nullptr;  // deactivated at creation: no list of bonuses here
    engine::RectTransform* buttonCancel = nullptr;
    PageAnimator* fadeCancel = nullptr;
    QORUI::Text* labelCancel = nullptr;
    engine::RectTransform* buttonMaybe = nullptr;
    PageAnimator* fadeMaybe = nullptr;
    QORUI::Text* labelMaybe = nullptr;
    engine::RectTransform* buttonOK = nullptr;
    PageAnimator* fadeOK = nullptr;
    QORUI::Text* labelOk = nullptr;
    engine::RectTransform* rootWatchAd = nullptr;
    PageAnimator* buttonWatchAd = nullptr;
    QORUI::Text* buttonAdLabel = nullptr;

    // --- the popup shown now (one at a time) ---
    static inline bool commonADWatched4Reward = false;
    static inline bool tryShowAdIfAvailable = false;
    static inline bool thisConcecutiveDaily = false;

    static GUI_Overlay* instance();

    // The popups; without an overlay in the scene each logs once and shows nothing.
    static void ShowDailyBonus(bool wasConsecutiveDay);
    static void TryShowAppRater();
    // The rating request may be asked again: never seen, or more than 24 hours ago.
    static bool IsAboutTime();
    void ShowRateMyApp();
    void ShowSocialFollowerPopup();
    static bool ImOpen();
    static bool IsAnyPopupOpen() { return ImOpen(); }

    // The popup's text, cut at the label's edit buffer (200 characters): a longer one never grows it.
    void SetText(std::string_view text);

    void OnClickCancel();
    void OnClickMaybe();
    void OnClickOK();
    void OnUserClickADFromGUI();

    // The daily bonus in shields: the bonuses collected so far + 2, doubled after the video.
    static int CalcFinalDailyBonus();
    // The follow gift in coins: 200, doubled after the video.
    static int CalcFinalFollowGift();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnLateUpdate() override;
    void OnUpdateTick(float guiTick) override;

    // --- the steps, public for the screen's tests ---
    void hidePopupsAndClear();
    void checkVideoAd_Visibility();
    static void onAcceptDailyBonus();
    static void onAcceptGift();
    static void onAdsFinished_DailyDoubler(bool rewarded);
    static void onAdsFinished_SocialDoubler(bool rewarded);

private:
    void showDailyBonus(bool wasConsecutiveDay);
    void showPopup();
    void writeDailyText();
    void writeFollowText();
    static void clearCallbacks();
    static void runAndClose(std::function<void()>& callback);
    static void onReachedBlack_StartAD();
    static void openRatingURL();

    // The popup's own answers to its buttons and to the video, set when it is shown.
    static inline std::function<void()> onLocalCallbackCancel;
    static inline std::function<void()> onLocalCallbackMaybe;
    static inline std::function<void()> onLocalCallbackOK;
    static inline std::function<void(bool)> callbackWhenADFinishes;
    static inline GUI_Overlay* _instance = nullptr;
};

}  // namespace Helixor
