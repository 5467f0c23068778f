#pragma once
// GUI_AdsPlayer: the screen of the panel "adsplayer": a video promoting another game of the maker, the
// game's name, a countdown from 8.9 seconds, an install button and, once the countdown is over, an exit
// button. The game flow's forced advert shows it in place of a rewarded video; leaving by the exit
// button finishes that advert (the run it held back then starts).
//
// The countdown counts in GUI ticks, so it stops while the panel manager ticks no screens. Install
// opens the promoted game's store page behind the black-out, and the video and the countdown go on
// under it; with a network the click is recorded, and when the store page takes the player away (the
// game is paused) the countdown is cut to at most 3 seconds for their return. A link that leaves the
// game running (a headless run records it) cuts nothing. The video fades with the screen: it plays on
// while the screen plays out and stops once the screen has gone. The promoted games are this game's
// list without the running game itself: "quarvel". A name outside that list opens nothing. Main
// thread only.
#include <functional>
#include <string>
#include <vector>

#include "engine/media/video_clip.h"
#include "gui/panels/gui_base.h"

namespace engine {
class GameObject;
class RawImage;
class RectTransform;
}  // namespace engine

namespace QORUI {
class Text;
}

namespace QORPersistent::PlayerDataPersistent {
class PlayerBase;
}

namespace QORCore::QORVideoPlayer {
class VPlayer;
}

namespace Helixor {

class PageAnimator;

class GUI_AdsPlayer : public GUI_Base {
public:
    struct AdsURLs {
        std::string gameName;  // reference name, lower case
        std::string vizName;   // the name shown
        std::string iosURL;    // never read on this platform
        std::string androidURL;
    };

    static constexpr float SHOW_TIMER = 8.9f;
    // An install click with a network leaves at most this much of the countdown.
    static constexpr float kTimerAfterInstall = 3.0f;

    // The promoted games (built once: the running game is left out) and their names.
    static const std::vector<AdsURLs>& adURLs();
    static const std::vector<std::string>& ValidAdNames();
    static inline const AdsURLs* nextVideoName = nullptr;  // the game promoted now
    static inline bool stillShowing = false;
    static inline float timer = SHOW_TIMER;

    // Set by the layout builder; animators and labels are found under their roots when not set.
    engine::VideoClipRef androidVideo;
    engine::VideoClipRef iosVideo;
    QORCore::QORVideoPlayer::VPlayer* vplayer = nullptr;
    engine::RectTransform* rootExitButton = nullptr;
    PageAnimator* animExitButton = nullptr;
    engine::RectTransform* rootTimerButton = nullptr;
    PageAnimator* animTimerButton = nullptr;
    QORUI::Text* labelTimer = nullptr;
    engine::RectTransform* rootLabelGameName = nullptr;
    QORUI::Text* labelGameName = nullptr;
    engine::RawImage* imageAndroid = nullptr;
    engine::GameObject* imageIOS = nullptr;  // destroyed at creation

    static GUI_AdsPlayer* instance();

    // A new save: every promoted game's advert counter is drawn from 2 to 3.
    static void initNewPersistentDefaults(QORPersistent::PlayerDataPersistent::PlayerBase& player);
    // Requests the panel and shows the game's name; false for a name the list lacks (the panel is still
    // requested).
    static bool StartNextAd(const std::string& adRefName);
    bool startNextAd(const std::string& adRefName);
    // The forced advert's road: a promoted game's video opens the panel; `closed(true)` runs once when
    // the exit button leaves it. A name outside ValidAdNames opens nothing and answers false.
    static bool StartPromotionalVideo(const std::string& adRefName, std::function<void(bool)> closed);

    void Awake() override;
    void OnDestroy() override;
    void RestoreVisibility() override;
    void HidePanel() override;
    void OnUpdateTick(float guiTick) override;

    void OnClickExit();
    void OnClickInstall();
    static void openGameInstallURL();
    // The game paused (true) or back (false): back from the store page an install opened, the
    // countdown is cut.
    void OnGamePaused(bool paused);

    // Back to the start state (tests): lists built again, nothing promoted, no exit callback.
    static void ResetForTests();

private:
    static const AdsURLs* getAdData(const std::string& name);
    static std::vector<AdsURLs>& adList();
    static std::vector<std::string>& nameList();
    static bool& listsBuilt();
    static void buildListsOnce();
    void showTimer();

    static inline GUI_AdsPlayer* _instance = nullptr;
    static inline std::function<void(bool)> onClosed_;
    // With a network, the store page was opened during this showing.
    static inline bool installOpened_ = false;
    // The video plays until the hidden screen has played out.
    bool stopVideoWhenGone_ = false;
    int pauseListener_ = 0;
};

}  // namespace Helixor
