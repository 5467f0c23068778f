#pragma once
// LumoAnalytics: the game's analytics hooks. Events go out through the platform's analytics
// (engine::Analytics, a log sink here) as one custom event named "gameOver", whatever the caller's
// id; a failure to send is swallowed.
#include <string>

#include "engine/platform/analytics.h"

namespace QORCore {

class LumoAnalytics {
public:
    // Called whenever the clock starts a new run of the app; nothing to send.
    static void OnReturnedToApp() {}
    // With a default player: "coins" and "timePlayed" (the seconds the app has had focus).
    static void OnGameOver();
    static void OnEnterUpgradeShop();
    static void sendAnalytics(const std::string& id, const engine::AnalyticsValues& values);
};

}  // namespace QORCore
