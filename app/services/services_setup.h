#pragma once
// ServicesSetup: installs the online services once at start-up: the local games service and the
// local advert as the platform's active services and SocialAPI as the player manager's report service
// (the game clock's advert pause and the return-to-app notice are answered in scenes/startup_seams.cpp).
// The start-up chain calls Install; tests call it and Uninstall around each case. Main thread.
#include "app/services/local_games_service.h"
#include "engine/platform/local_rewarded_ads.h"

namespace QORCore {

class ServicesSetup {
public:
    // The local games service (with the game's achievements and boards registered, by service id and
    // title) and the local advert (with the service settings applied).
    static void Install();
    // The same seams with other services (tests, or a real platform's services).
    static void Install(engine::GamesService& games, engine::RewardedAdService& adverts);
    // Puts every seam back to its default (tests).
    static void Uninstall();
    static QORSocial::LocalGamesService& gamesService();
    static engine::LocalRewardedAds& advertService();
};

}  // namespace QORCore
