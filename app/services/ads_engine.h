#pragma once
// ADsEngine: the rewarded adverts on the advertising service (engine::RewardedAdService::Active()):
// set-up with the game's identifier, readiness asked at most every 60 frames, the show and the
// service's result. A show that never gets its result is ended as failed, so input and the game
// clock never stay blocked: when the app gets its focus back (after a short grace, for a result
// still on its way) or after a time-out (ServiceSettings). A result that arrives for a show already
// ended that way is ignored. Main thread only.
#include <cstdint>
#include <string>

#include "engine/platform/rewarded_ads.h"

namespace QORCore::QORAds {

class ADsEngine {
public:
    static constexpr const char* placementID_RewardAd = "rewardedVideo";
    static constexpr const char* placementID_ForcedSkippableVideo = "video";  // not used
    static constexpr std::uint32_t hackCheckVideoAvailabilityPerFrame = 60;

    static inline std::string _currentPlatformAdsID = "0000000";
    static inline std::uint32_t hackLastVideoReadyCheckFrame = 0;
    static inline bool hackLastVideoResult = false;

    static void Initialize();
    static bool ShowRewardAdVideo();
    static bool isVideoReady2();
    // The service's result for the advert shown.
    static void onRewardFinished(engine::ShowResult result);
    static void onGameForceKilled() {}

    static void ResetForTests();
};

// The second backend: empty, nothing calls it.
class ADsGoogle {
public:
    static void LoadInterstitial() {}
    static void ShowAdVideo() {}
    static void clearInterstitial() {}
};

}  // namespace QORCore::QORAds
