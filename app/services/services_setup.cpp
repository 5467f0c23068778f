#include "app/services/services_setup.h"

#include "app/persistent/player_manager.h"
#include "app/services/ads_manager.h"
#include "app/services/lumo_analytics.h"
#include "app/services/service_settings.h"
#include "app/services/social_api.h"
#include "core/game_hooks.h"

namespace QORCore {

QORSocial::LocalGamesService& ServicesSetup::gamesService() {
    static QORSocial::LocalGamesService service;
    return service;
}

engine::LocalRewardedAds& ServicesSetup::advertService() {
    static engine::LocalRewardedAds service;
    return service;
}

void ServicesSetup::Install() {
    engine::LocalRewardedAds& adverts = advertService();
    adverts.ready = ServiceSettings::advertReady;
    adverts.lengthSeconds = ServiceSettings::advertSeconds;
    Install(gamesService(), adverts);
}

void ServicesSetup::Install(engine::GamesService& games, engine::RewardedAdService& adverts) {
    engine::GamesService::SetActive(&games);
    engine::RewardedAdService::SetActive(&adverts);
    QORSocial::SocialAPI::Install();
    GameHooks::IsADsCurrentlyShowing = &QORAds::ADsManager::IsADsCurrentlyShowing;
    GameHooks::OnReturnedToApp = &LumoAnalytics::OnReturnedToApp;
}

void ServicesSetup::Uninstall() {
    engine::GamesService::SetActive(nullptr);
    engine::RewardedAdService::SetActive(nullptr);
    QORPersistent::PlayerManager::SetReportService(nullptr);
    GameHooks::IsADsCurrentlyShowing = [] { return false; };
    GameHooks::OnReturnedToApp = [] {};
}

}  // namespace QORCore
