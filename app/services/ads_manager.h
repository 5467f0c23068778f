#pragma once
// ADsManager: the rewarded adverts as the game sees them: readiness, a show with one reward
// listener, and the screen block that closes the touch module's advert gate, stops other adverts and
// pauses the game clock while an advert covers the screen. The default player's record gets the start
// and end dates and the running flag.
//
// The listener is answered once: true when the advert was watched to the end, false otherwise
// (skipped, failed, refused at once), and then forgotten. A refused show answers only its own
// listener: the listener of an advert still showing stays in place. Main thread only.
#include <functional>

namespace QORCore::QORAds {

class ADsManager {
public:
    using delegateRewardFinished = std::function<void(bool ok)>;

    static bool BlockScreenFromOtherAds() { return _blockOtherADs; }
    static void BlockScreenFromOtherAds(bool value);
    static bool IsADsCurrentlyShowing() { return BlockScreenFromOtherAds(); }
    static bool IsVideoReady();
    static void TryInitADs();
    // True when the advert started; otherwise onReward(false) has been called already.
    static bool ShowRewardVideo(delegateRewardFinished onReward);

    // How the advert ended: reward, cancelled, failed.
    static void onRewardFinished() { end(true); }
    static void onRewardCancel() { end(false); }
    static void onRewardFailed() { end(false); }

    static inline bool IDsIinitialized = false;
    static void initIDs() { IDsIinitialized = true; }
    static void onKillGame() {}

    static bool HasListener() { return static_cast<bool>(onRewardFinishedListener); }
    static void ResetForTests();

private:
    static void end(bool ok);
    static void updateLogs();

    static inline bool _blockOtherADs = false;
    static inline delegateRewardFinished onRewardFinishedListener;
};

}  // namespace QORCore::QORAds
